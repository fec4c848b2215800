#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

#include <functional>

namespace cvn::testing {

// What the message path adds below every fatal text.
inline const QString kFatalTail = QStringLiteral(
    "\r\n\r\nPlease report this unexpected error, thanks.\r\nThe program must unfortunately quit...");

inline QString utf8(const char* text) { return QString::fromUtf8(text); }

// Runs the action on a fresh application object and expects it to show
// exactly this fatal text as its only box and to end the program with -1.
inline void expectFatalText(const std::function<void(Corvane&)>& action, const QString& message) {
    TestApp t;
    EXPECT_EQ(exitCodeOf([&] { action(t.app); }), -1);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, message + kFatalTail);
}

}  // namespace cvn::testing
