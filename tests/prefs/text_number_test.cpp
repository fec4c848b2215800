/*
 * Checks how numberOfText and integerOfText read the number a text begins with, as a double and as
 * a qint64. One table feeds the same QString to both functions, then digit strings of 400
 * characters go beyond what a double can hold.
 */
#include "prefs/text_number.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cvn;

TEST(TextNumber, TheNumberATextBeginsWith) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const struct {
        const char* text;
        double real;
        // The whole number drops the fraction toward zero, so -7.9 gives -7, and it stops at kMax
        // or kMin where the double still gives 1e20 or -1e20.
        qint64 whole;
    } cases[] = {
        {"45", 45, 45},
        {"45.9", 45.9, 45},
        {"-7.9", -7.9, -7},
        {"-0.5", -0.5, 0},
        {"+12", 12, 12},
        {".5", 0.5, 0},
        {"120KT", 120, 120},
        {"  42", 42, 42},
        {"1E3", 1, 1},
        {"700.00", 700, 700},
        {"", 0, 0},
        {"?", 0, 0},
        {"FL350", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"- 5", 0, 0},
        {"00-5", 0, 0},
        {"99999999999999999999", 1e20, kMax},
        {"-99999999999999999999", -1e20, kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(numberOfText(text), c.real);
        EXPECT_EQ(integerOfText(text), c.whole);
    }
}

TEST(TextNumber, ANumberBeyondDoublesIsInfinite) {
    const QString huge = QString(400, u'9');
    EXPECT_EQ(numberOfText(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numberOfText(QStringLiteral("-") + huge), -std::numeric_limits<double>::infinity());
    // With 400 zeros after the point the value lies far below the smallest double, so it comes out
    // as zero.
    EXPECT_EQ(numberOfText(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")), 0.0);
    EXPECT_EQ(integerOfText(huge), std::numeric_limits<qint64>::max());
}
