/*
 * Checks the reading of latitude and longitude texts at two levels: the static parsers, which
 * return ok, value, reason and code, and the application's convert functions, which return a
 * number or end in a fatal message. The tables go through both levels, which keeps the two in
 * agreement. Refused latitudes are fatal in the convert function, whereas longitudes have two
 * kinds of refusal: malformed texts come back as negative codes and out-of-range ones are fatal.
 * The last test feeds the display form back into the parsers.
 */
#include "fatal_text.h"

using namespace cvn;
using cvn::testing::expectFatalText;
using cvn::testing::TestApp;

namespace {

// The degree sign takes two bytes in UTF-8, so the inputs must not be decoded as Latin-1.
QString text(const char* utf8) { return cvn::testing::utf8(utf8); }

// The expected value is in signed decimal degrees, with south and west negative.
struct Accepted {
    const char* input;
    double expected;
};

struct Refused {
    const char* input;
    const char* message;  // the fatal text, with its "!"
};

}  // namespace

TEST(ConvertLatTextNum, AcceptedForms) {
    // Compact texts hold two digits of degrees and two of minutes, and the digit after the point
    // counts tenths of a minute: 4614.7n is 46 + 14/60 + 7/600. With only two digits before the
    // point the text is decimal degrees, as in 47.689N. A single minute digit counts as units, so
    // 461 is 46°01', and the fifth digit of 46145 is dropped. In 46°14'30ss the first s marks the
    // seconds and the second means south.
    const Accepted cases[] = {
        {"", 0},
        {"?", 0},
        {"4614.0N", 46 + 14.0 / 60},
        {"4614.7n", 46 + 14.0 / 60 + 7.0 / 600},
        {"5100S", -51},
        {"6200.0S", -62},
        {"47.689N", 47.689},
        {"-46.5", -46.5},
        {"S46.5", -46.5},
        {"+46.5", 46.5},
        {"46.5 N", 46.5},
        {"46.5n", 46.5},
        {"46,5", 46.5},
        // A lone s after a degree mark, with no double-quote character, is
        // the seconds mark, so these are north.
        {"46°S", 46},
        {"46°30'S", 46.5},
        {"S46°14.5'", -(46 + 14.5 / 60)},
        {"4614", 46 + 14.0 / 60},
        {"461", 46 + 1.0 / 60},
        {"46145", 46 + 14.0 / 60},
        {"46°14'30s5", 46 + 14.0 / 60 + 30.0 / 3600},
        {"30'", 0.5},
        {"46d30m", 46.5},
        {"46g30m15s", 46 + 30.0 / 60 + 15.0 / 3600},
        {"46°30", 46.5},
        {"46°30'15", 46 + 30.0 / 60 + 15.0 / 3600},
        {"12.", 12},
        {"90°00'00.0\"N", 90},
        {"46°14'30.5\"N", 46 + 14.0 / 60 + 30.5 / 3600},
        {"46°14'30.5\"S", -(46 + 14.0 / 60 + 30.5 / 3600)},
        {"46°14'30ss", -(46 + 14.0 / 60 + 30.0 / 3600)},
        {"s46°14'30s", -(46 + 14.0 / 60 + 30.0 / 3600)},
        // Further decimals of a compact text are ignored; without a digit
        // after the point the tenths are 0.
        {"4614.25N", 46 + 14.0 / 60 + 2.0 / 600},
        {"4614.N", 46 + 14.0 / 60},
    };
    TestApp t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseLatitude(text(c.input));
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_TRUE(result.reason.isEmpty());
        EXPECT_EQ(result.code, 0);
        // Allows a few units in the last place, since the parser may add up the parts in another
        // order than the table does.
        EXPECT_DOUBLE_EQ(result.value, c.expected);
        EXPECT_DOUBLE_EQ(t.app.convertLatTextNum(text(c.input)), c.expected);
    }
    // One application serves the whole table, so this covers the boxes of all cases.
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(ConvertLatTextNum, RefusedTextsAreFatalInTheWrapperOnly) {
    // Only the last unit may have decimals, which is why 46.5°30' is refused. In 46°14.5'S the
    // lone S counts as a seconds mark, so the minutes are no longer last. 90 degrees is the limit
    // for the whole value: in 9000.5N each part is in range, but the half minute takes the sum
    // past it.
    const Refused cases[] = {
        {"46°14.5'S", "Latitude has decimals before minutes unit!"},
        {"91", "Latitude degree value is out of range!"},
        {"90°00'01s", "Latitude value is out of range!"},
        {"9000.5N", "Latitude value is out of range!"},
        {"46°75'", "Latitude minute value is out of range!"},
        {"5160.0N", "Latitude minute value is out of range!"},
        {"46°10'60\"", "Latitude second value is out of range!"},
        {"nnn46", "Latitude has more then two 's' or 'n'  in it!"},
        {"46x", "Latitude has wrong characters in it!"},
        {"46sss", "Latitude has wrong characters in it!"},
        {"n", "Latitude has wrong characters in it!"},
        {"46-5", "Latitude has wrong characters in it!"},
        {"46.5°30'", "Latitude has decimals before seconds unit!"},
        {"46°°", "Latitude has more then one ° in it!"},
        {"46''", "Latitude has more then one ' in it!"},
        {"46°\"\"", "Latitude has more then one \" in it!"},
        {"4.6.5", "Latitude has more then one . in it!"},
        {"30'46°", "Latitude has minutes before degrees in it!"},
        {"46°30\"15'", "Latitude has seconds before minutes in it!"},
        {"30\"46°", "Latitude has seconds before degrees in it!"},
        {"46°30'15\".5", "Latitude has decimals after the seconds unit!"},
        {"46.5°30'15\"", "Latitude has decimals before degrees unit!"},
        {"--46", "Latitude degree value is out of range!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseLatitude(text(c.input));
        EXPECT_FALSE(result.ok);
        // The value of a refusal is 0, which is also a valid latitude, so ok has to be looked at
        // first.
        EXPECT_EQ(result.value, 0);
        EXPECT_EQ(result.code, 0);
        // The core's reason is the program's wording without the "!", so it
        // is never fatal by itself.
        EXPECT_EQ(result.reason + QStringLiteral("!"), text(c.message));

        expectFatalText([&](Corvane& app) { app.convertLatTextNum(text(c.input)); }, text(c.message));
    }
}

TEST(ConvertLongTextNum, AcceptedForms) {
    // Five compact digits are three of degrees and two of minutes, four are two and two: 00607 and
    // 0607 both give 6°07'. Three digits are degrees alone, so 006 is 6, unlike the latitude 461.
    // The direction letter may stand at either end or even between digits, as in 1w2, which is
    // -12.
    const Accepted cases[] = {
        {"", 0},
        {"?", 0},
        {"00607.0E", 6 + 7.0 / 60},
        {"00607.3e", 6 + 7.0 / 60 + 3.0 / 600},
        {"09500.0W", -95},
        {"15000.0E", 150},
        {"4614.0E", 46 + 14.0 / 60},
        {"8.437E", 8.437},
        {"0607", 6 + 7.0 / 60},
        {"006", 6},
        {"00607", 6 + 7.0 / 60},
        {"12.", 12},
        {"12d30m15s", 12 + 30.0 / 60 + 15.0 / 3600},
        {"-12e", -12},
        {"1w2", -12},
        {"12e ", 12},
        {"O12", 12},
        {"W12°30'", -12.5},
        {"12,5", 12.5},
        {"180", 180},
        {"006°07'00.0\"E", 6 + 7.0 / 60},
        {"095°00'00.0\"W", -95},
        {"179°59'59.9\"W", -(179 + 59.0 / 60 + 59.9 / 3600)},
    };
    TestApp t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseLongitude(text(c.input));
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_EQ(result.code, 0);
        EXPECT_DOUBLE_EQ(result.value, c.expected);
        EXPECT_DOUBLE_EQ(t.app.convertLongTextNum(text(c.input)), c.expected);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(ConvertLongTextNum, MalformedTextsGiveTheirCodesWithoutAMessage) {
    // The codes fall into groups: -1010 to -1014 for something given twice, -1020 to -1022 for
    // units in the wrong order, -1023 to -1025 for misplaced decimals or letters. With decimals
    // the letter has to come last: 8.437E is accepted above, while a blank after the letter in
    // "12.5e " gives -1024.
    const struct {
        const char* input;
        qint64 code;
    } cases[] = {
        {"12x", -1000},      {"000607", -1000},    {"12°30'°", -1010},    {"12°30''", -1011},
        {"12s30s", -1012},   {"1.2.5", -1013},     {"12EW", -1014},       {"e12e", -1014},
        {"30'12°", -1020},   {"12°30s15'", -1021}, {"15s12°", -1022},     {"12°30'15s.5", -1023},
        {"12.5e ", -1024},   {"1o2.5", -1024},     {"1w2.5", -1025},
    };
    TestApp t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseLongitude(text(c.input));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.code, c.code);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_FALSE(result.reason.endsWith(u'!'));
        // The wrapper returns the code in place of a longitude. All codes here are -1000 or lower,
        // far outside -180 to 180, so a caller can tell them apart.
        EXPECT_EQ(t.app.convertLongTextNum(text(c.input)), static_cast<double>(c.code));
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(ConvertLongTextNum, OutOfRangeIsFatalInTheWrapperOnly) {
    // 180 limits the whole value, not just the degrees: 180°30' and 18000.5W have each part in
    // range and fail only on the sum.
    const Refused cases[] = {
        {"181", "Longitude degree is wrong!"},
        {"18100.0E", "Longitude degree is wrong!"},
        {"12°60'", "Longitude minutes is wrong!"},
        {"12°30'60\"", "Longitude seconds is wrong!"},
        {"180°30'", "Longitude rounding is wrong!"},
        {"18000.5W", "Longitude rounding is wrong!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseLongitude(text(c.input));
        EXPECT_FALSE(result.ok);
        // Code 0 together with a false ok marks a value out of range; a malformed text has a
        // negative code.
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(result.reason + QStringLiteral("!"), text(c.message));

        expectFatalText([&](Corvane& app) { app.convertLongTextNum(text(c.input)); }, text(c.message));
    }
}

// What the display form writes, the parsers read back to the tenth of a
// second.
TEST(CoordinateTexts, DisplayFormReadsBack) {
    TestApp t;
    // The odd step yields values with uneven seconds. Doubling v for the longitude stretches the
    // same loop from -179.98 to nearly 180.
    for (double v = -89.99; v <= 90; v += 0.8137) {
        SCOPED_TRACE(v);
        const auto lat = Corvane::parseLatitude(t.app.convertLatNumText(v));
        ASSERT_TRUE(lat.ok);
        // Rounding to a tenth of a second is off by at most half of that, 0.05/3600 degrees; 1e-12
        // covers the floating-point error.
        EXPECT_NEAR(lat.value, v, 0.05 / 3600 + 1e-12);
        const auto lon = Corvane::parseLongitude(t.app.convertLongNumText(2 * v));
        ASSERT_TRUE(lon.ok);
        EXPECT_NEAR(lon.value, 2 * v, 0.05 / 3600 + 1e-12);
    }
}
