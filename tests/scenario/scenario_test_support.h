#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

namespace cvn::testing {

// Every column of each scenario table has the same number of rows.
inline void expectTablesConsistent(Corvane& app) {
    auto sameCount = [](qint64 expected) {
        return [expected](const auto& column) { EXPECT_EQ(column.count(), expected); };
    };
    app.forEachAdColumn(sameCount(app.adname.count()));
    app.forEachAcColumn(sameCount(app.actype.count()));
    app.forEachNavColumn(sameCount(app.navid.count()));
    app.forEachFlightScenarioColumn(sameCount(app.flightname.count()));
    app.forEachFlightTypeColumn(sameCount(app.flightname.count()));
}

// The first fatal or plain message text shown, without the fatal tail.
inline QString firstLineOfLastBox(const TestPlatform& platform) {
    if (platform.boxes.empty()) return QString();
    return platform.boxes.back().text.section(QStringLiteral("\r\n"), 0, 0);
}

}  // namespace cvn::testing
