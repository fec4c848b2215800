/*
 * Numbers become coordinate and clock texts and clock texts become seconds, with exact results
 * checked against tables of cases. Accepted inputs run on a TestApp shared by the rows of a test,
 * and where its message boxes are looked at, there must be none. Refused inputs go through
 * expectFatalText, which makes a fresh application for each one because the call ends the program
 * with -1. parseTime and convertNumTimeDisplay are called on the class, without an application
 * object.
 */
#include "fatal_text.h"

#include <limits>

using namespace cvn;
using cvn::testing::expectFatalText;
using cvn::testing::TestApp;

namespace {

// The expected coordinates hold a degree sign, which takes two bytes in UTF-8, so the literals
// must be decoded as UTF-8 to give a single character.
QString text(const char* utf8) { return cvn::testing::utf8(utf8); }

}  // namespace

// Rounding to a tenth of a second has to carry: 59.94 s stays at 46°14'59.9", while 59.96 s
// becomes 60.0 and moves on to 46°15'00.0". The letter follows the sign before rounding, so
// -0.000000001 gives all zeros with S or W.
TEST(CoordinateDisplayText, FieldsAndCarries) {
    TestApp t;
    const struct {
        bool latitude;
        double value;
        const char* expected;
    } cases[] = {
        {true, 46 + 14.0 / 60, "46°14'00.0\"N"},
        {true, -62, "62°00'00.0\"S"},
        {true, 0, "00°00'00.0\"N"},
        {true, 90, "90°00'00.0\"N"},
        {true, -90, "90°00'00.0\"S"},
        {true, -0.000000001, "00°00'00.0\"S"},
        {true, 46 + 14.0 / 60 + 30.5 / 3600, "46°14'30.5\"N"},
        {true, 46 + 5.5 / 3600, "46°00'05.5\"N"},
        {true, 46 + 14.0 / 60 + 59.94 / 3600, "46°14'59.9\"N"},
        {true, 46 + 14.0 / 60 + 59.96 / 3600, "46°15'00.0\"N"},
        {true, 46.99999, "47°00'00.0\"N"},
        {true, 5 + 12.0 / 3600, "05°00'12.0\"N"},
        {false, 6 + 7.0 / 60, "006°07'00.0\"E"},
        {false, -95, "095°00'00.0\"W"},
        {false, 179.999999, "180°00'00.0\"E"},
        {false, 190, "190°00'00.0\"E"},
        {false, -0.000000001, "000°00'00.0\"W"},
        {false, -(8 + 26.0 / 60 + 13.2 / 3600), "008°26'13.2\"W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value);
        const QString written = c.latitude ? t.app.convertLatNumText(c.value) : t.app.convertLongNumText(c.value);
        EXPECT_EQ(written, text(c.expected));
        // A latitude has 2 degree digits, 2 minute digits, 4 characters of seconds, 3 unit signs
        // and a letter, 12 in all; a longitude has a third degree digit.
        EXPECT_EQ(written.size(), c.latitude ? 12 : 13);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(CoordinateDisplayText, LatitudeOutOfRangeIsFatal) {
    // The limits themselves are legal, as 90 and -90 above show. Longitude is not held to 180 in
    // the same way: 190 is written out.
    for (const double v : {90.0001, -90.0001}) {
        SCOPED_TRACE(v);
        expectFatalText([&](Corvane& app) { app.convertLatNumText(v); }, QStringLiteral("Latitude out of range!"));
    }
}

// A lone minute digit counts, so 12:3 is 12 * 3600 + 3 * 60 = 43380, but a lone seconds digit is
// dropped, so 12:30:4 gives the same 45000 as 12:30. Letters read as 0.
TEST(ConvertTimeNum, AcceptedTexts) {
    TestApp t;
    const struct {
        const char* input;
        qint64 expected;
    } cases[] = {
        {"00:02:20", 140}, {"23:59:59", 86399}, {"00:00:00", 0}, {"12:30", 45000},
        {"12:3", 43380},   {"12:30:4", 45000},  {"ab:cd:ef", 0}, {"07:05:09", 25509},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseTime(text(c.input));
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_EQ(result.seconds, c.expected);
        EXPECT_EQ(t.app.convertTimeNum(text(c.input)), c.expected);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(ConvertTimeNum, RefusedTexts) {
    const struct {
        const char* input;
        const char* message;
    } cases[] = {
        {"24:00:00", "Time hour is wrong!"},
        {"-1:00:00", "Time hour is wrong!"},
        {"12:60:00", "Time minutes is wrong!"},
        {"12:30:60", "Time seconds is wrong!"},
        {"12-30-00", "Time first delimeter is not ':'!"},
        {"12:30-00", "Time second delimeter is not ':'!"},
        {"", "Time first delimeter is not ':'!"},
        // The range checks come before the delimiter checks.
        {"25-30-00", "Time hour is wrong!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto result = Corvane::parseTime(text(c.input));
        EXPECT_FALSE(result.ok);
        // A refusal leaves 0 seconds, which is also midnight, so a caller has to look at ok and
        // not at the number.
        EXPECT_EQ(result.seconds, 0);
        EXPECT_EQ(result.reason + QStringLiteral("!"), text(c.message));

        expectFatalText([&](Corvane& app) { app.convertTimeNum(text(c.input)); }, text(c.message));
    }
}

TEST(ConvertNumTime, DayTimesAndRefusals) {
    TestApp t;
    const struct {
        qint64 seconds;
        const char* expected;
    } cases[] = {{140, "00:02:20"}, {86399, "23:59:59"}, {0, "00:00:00"}, {45000, "12:30:00"}, {3661, "01:01:01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(t.app.convertNumTime(c.seconds), text(c.expected));
        // Every time of day reads back.
        EXPECT_EQ(t.app.convertTimeNum(t.app.convertNumTime(c.seconds)), c.seconds);
    }
    // The accepted range is 0 to 86399; these are the nearest values outside it on either side.
    for (const qint64 bad : {qint64{86400}, qint64{-1}}) {
        SCOPED_TRACE(bad);
        expectFatalText([&](Corvane& app) { app.convertNumTime(bad); },
                        QStringLiteral("Numeric Time is wrong: ") + QString::number(bad) + QStringLiteral("!"));
    }
}

// Hours are not wrapped at a day, so 86700 s is 24:05:00, and a minus sign goes before the whole
// text. The smallest qint64 is there because its magnitude does not fit in a qint64, so simply
// negating it would overflow.
TEST(ConvertNumTimeDisplay, HoursGoOnPast23) {
    const struct {
        qint64 seconds;
        const char* expected;
    } cases[] = {
        {0, "00:00:00"},          {140, "00:02:20"},      {86399, "23:59:59"},
        {86400 + 300, "24:05:00"}, {360000, "100:00:00"}, {-5, "-00:00:05"},
        {std::numeric_limits<qint64>::min(), "-2562047788015215:30:08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Corvane::convertNumTimeDisplay(c.seconds), text(c.expected));
    }
}
