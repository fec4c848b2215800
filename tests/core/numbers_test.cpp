/*
 * Pins how doubles become text or integers, how integers are parsed and how texts are compared,
 * searched and padded. Bad input is met in two ways: rounding throws a CorvaneError when no 64-bit
 * integer fits, while parseSaturatedInt clamps a number that is too large and returns false for
 * text that is not a number.
 */
#include "core/errors.h"
#include "core/numbers.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cvn;

// The text has the fewest digits that read back as the same double, never an exponent: 1e-7
// becomes "0.0000001". 0.30000000000000004 needs all its digits because 0.3 is a different double,
// and negative zero keeps its sign.
TEST(NumberText, ShortestPlainDecimal) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},       {-0.0, "-0"},           {3.0, "3"},           {2.5, "2.5"},
        {-0.09, "-0.09"}, {1e-7, "0.0000001"},    {1.5e20, "150000000000000000000"},
        {0.1, "0.1"},     {87.38751, "87.38751"}, {-1284.0, "-1284"},   {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(Rounding, HalvesGoAwayFromZero) {
    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(roundHalfAway(-2.5), -3);
    EXPECT_EQ(roundHalfAway(2.4999), 2);
    // floorToInt goes down and truncToInt goes towards zero, so they differ on negative fractions:
    // -0.5 gives -1 and 0.
    EXPECT_EQ(floorToInt(-0.5), -1);
    EXPECT_EQ(truncToInt(-0.5), 0);
}

TEST(Rounding, NonFiniteAndHugeValuesAreErrors) {
    // 1e19 is finite but above the 64-bit limit of about 9.22e18. Converting such a double
    // directly would be undefined behaviour, so the range has to be tested first.
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity(), 1e19, -1e19}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(roundHalfAway(value), CorvaneError);
        EXPECT_THROW(floorToInt(value), CorvaneError);
    }
}

TEST(ParseSaturatedInt, SaturatesInsteadOfOverflowing) {
    qint64 value = 0;
    EXPECT_TRUE(parseSaturatedInt(QStringLiteral("42"), value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(parseSaturatedInt(QStringLiteral("-17"), value));
    EXPECT_EQ(value, -17);
    EXPECT_TRUE(parseSaturatedInt(QStringLiteral("99999999999999999999999"), value));
    EXPECT_EQ(value, std::numeric_limits<qint64>::max());
    EXPECT_TRUE(parseSaturatedInt(QStringLiteral("-99999999999999999999999"), value));
    EXPECT_EQ(value, std::numeric_limits<qint64>::min());
    // A trailing letter, an empty text and a lone sign are refused. What value holds afterwards is
    // not checked.
    EXPECT_FALSE(parseSaturatedInt(QStringLiteral("12a"), value));
    EXPECT_FALSE(parseSaturatedInt(QStringLiteral(""), value));
    EXPECT_FALSE(parseSaturatedInt(QStringLiteral("-"), value));
}

TEST(Texts, ComparisonsIgnoreLetterCase) {
    EXPECT_TRUE(textEq(QStringLiteral("LSZH"), QStringLiteral("lszh")));
    // Positions count from 1, which leaves 0 free to mean "not found".
    EXPECT_EQ(textPos(QStringLiteral("4614.0N"), QStringLiteral("n")), 7);
    // The search starts at position 3, so the match at 2 is passed over and the one at 5 is found.
    EXPECT_EQ(textPos(QStringLiteral("abcabc"), QStringLiteral("B"), 3), 5);
    EXPECT_EQ(textPos(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(textReplaceAll(QStringLiteral("a\r\nB"), QStringLiteral("b"), QStringLiteral("c")),
              QStringLiteral("a\r\nc"));
    EXPECT_EQ(padLeftZeros(QStringLiteral("7"), 3), QStringLiteral("007"));
}

// textEq turns down texts of different lengths before it compares: that must
// agree with Qt's case-insensitive comparison, also where a letter's other
// case is written with more or fewer units.
TEST(Texts, LengthShortcutAgreesWithQtComparison) {
    const QString texts[][2] = {
        {QStringLiteral("take-off"), QStringLiteral("TAKE-OFF")},
        {QStringLiteral("climb"), QStringLiteral("Climb ")},
        {QStringLiteral("cruise"), QStringLiteral("cruis")},
        {QString(), QString()},
        {QStringLiteral("stra\u00dfe"), QStringLiteral("STRASSE")},
        {QStringLiteral("\ufb00"), QStringLiteral("ff")},
        {QStringLiteral("\u0130"), QStringLiteral("i\u0307")},
        {QStringLiteral("\U0001d400"), QStringLiteral("\U0001d400")},
        {QStringLiteral("\u00c9T\u00c9"), QStringLiteral("\u00e9t\u00e9")},
    };
    for (const auto& pair : texts) {
        SCOPED_TRACE(pair[0].toStdString() + " / " + pair[1].toStdString());
        // Qt's own answer is the expected value, and both orders are tried because a shortcut
        // might treat its arguments differently.
        EXPECT_EQ(textEq(pair[0], pair[1]), pair[0].compare(pair[1], Qt::CaseInsensitive) == 0);
        EXPECT_EQ(textEq(pair[1], pair[0]), pair[1].compare(pair[0], Qt::CaseInsensitive) == 0);
    }
    // The loop would also pass if both comparisons said "different"; this settles that accented
    // letters match across case.
    EXPECT_TRUE(textEq(QStringLiteral("\u00c9T\u00c9"), QStringLiteral("\u00e9t\u00e9")));
}
