/*
 * Tests the checks behind the numeric settings fields one at a time, without opening the window. A
 * check reads its text from prefsWin and returns 0, or a negative code that tells the failed rule;
 * on failure it also shows a notice, beeps and puts the stored setting back into the field. Most
 * range tests go through runCases, which starts from the state set by storeSettings. The
 * look-ahead and speed checks also depend on stored values, so those must be set before the call.
 */
#include "test_platform.h"

#include <gtest/gtest.h>

using namespace cvn;
using cvn::testing::exitCodeOf;
using cvn::testing::TestApp;

namespace {

// Stored settings that differ from anything typed below, so that a test
// sees which value a failing check puts back.
void storeSettings(Corvane& app) {
    app.pTurn = 25;
    app.pLvlch = 800;
    app.pAhead = 10;
    app.pAside = 4;
    // pSpeed and simspeed differ on purpose: the speed field falls back to the first, while the
    // look-ahead is measured against the second.
    app.pSpeed = 45;
    app.simspeed = 60;
}

// The message is compared only when the code is not 0, so passing cases leave it empty.
struct FieldCase {
    const char* typed;
    qint64 code;
    const char* message;  // the notice of a failing check
};

// Runs one check on every case: the code, the notice, the beep and the text
// the field is left with.
void runCases(QString Corvane::PrefsWindowData::*field, qint64 (Corvane::*check)(), const QString& stored,
              std::initializer_list<FieldCase> cases) {
    // The member pointers let one loop serve different fields and checks. A new TestApp for each
    // case starts with no boxes and no beeps, so the exact counts below hold.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TestApp t;
        storeSettings(t.app);
        const QString typed = QString::fromUtf8(c.typed);
        t.app.prefsWin.*field = typed;
        std::optional<int> exit;
        qint64 code = 0;
        // An empty result means that the check came back normally instead of ending the program.
        exit = exitCodeOf([&] { code = (t.app.*check)(); });
        EXPECT_EQ(exit, std::nullopt);
        EXPECT_EQ(code, c.code);
        if (c.code == 0) {
            EXPECT_TRUE(t.platform.boxes.empty());
            EXPECT_EQ(t.platform.beeps, 0);
            // An accepted text stays exactly as typed; 30.5, for instance, is neither rounded nor
            // reformatted.
            EXPECT_EQ(t.app.prefsWin.*field, typed);
        } else {
            ASSERT_EQ(t.platform.boxes.size(), 1u);
            EXPECT_EQ(t.platform.boxes[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(t.platform.beeps, 1);
            EXPECT_EQ(t.app.prefsWin.*field, stored);
        }
        // A check never changes a setting.
        EXPECT_EQ(t.app.pTurn, 25);
        EXPECT_EQ(t.app.pLvlch, 800);
        EXPECT_EQ(t.app.pAhead, 10);
        EXPECT_EQ(t.app.pAside, 4);
        EXPECT_EQ(t.app.pSpeed, 45);
        EXPECT_EQ(t.app.simspeed, 60);
    }
}

}  // namespace

// Both limits are included, and fractions count: 4.9 is too small and 60.5 too large. Empty or
// non-numeric text gets the notice for too small a value, not one of its own.
TEST(SettingsFieldChecks, TurnOff) {
    runCases(&Corvane::PrefsWindowData::FieldTurn, &Corvane::plausiPrefTurn, QStringLiteral("25"),
             {
                 {"5", 0, ""},
                 {"60", 0, ""},
                 {"30.5", 0, ""},
                 {"4.9", -10, "Sorry - turn-off less then 5\u00b0! "},
                 {"", -10, "Sorry - turn-off less then 5\u00b0! "},
                 {"abc", -10, "Sorry - turn-off less then 5\u00b0! "},
                 {"60.5", -11, "Sorry - turn-off more than 60\u00b0! "},
             });
}

// The hundreds rule comes first and goes by how the text ends, not by its value. So 50 fails as
// not whole hundreds although it is also below 500, and "1000 " fails for its trailing blank.
// 700.00 passes, and x00 gets as far as the minimum rule.
TEST(SettingsFieldChecks, LevelChange) {
    runCases(&Corvane::PrefsWindowData::FieldLvlch, &Corvane::plausiPrefLvlch, QStringLiteral("800"),
             {
                 {"500", 0, ""},
                 {"700", 0, ""},
                 {"1000", 0, ""},
                 {"700.00", 0, ""},
                 {"50", -12, "Sorry - level change not whole hundreds! "},
                 {"0", -12, "Sorry - level change not whole hundreds! "},
                 {"", -12, "Sorry - level change not whole hundreds! "},
                 {"1000 ", -12, "Sorry - level change not whole hundreds! "},
                 {"750", -12, "Sorry - level change not whole hundreds! "},
                 {"400", -13, "Sorry - level change step minimum is 500ft! "},
                 {"x00", -13, "Sorry - level change step minimum is 500ft! "},
                 {"1100", -14, "Sorry - level change step maximum is 1'000ft! "},
             });
}

// The field's own range is tested before the speed: 0.5 gives -15, while 1 is in range and gives
// -17. No rounding helps 1.99, which is 119.4 s against the 120 s needed.
TEST(SettingsFieldChecks, LookAheadAgainstTheRunningSpeed) {
    // simspeed is 60: two cycles fly 120 s, so the look-ahead needs 2 minutes.
    runCases(&Corvane::PrefsWindowData::FieldAhead, &Corvane::plausiPrefAhead, QStringLiteral("10"),
             {
                 {"2", 0, ""},
                 {"10", 0, ""},
                 {"0.5", -15, "Sorry - hotzone ahead less than 1 min! "},
                 {"", -15, "Sorry - hotzone ahead less than 1 min! "},
                 {"11", -16, "Sorry - hotzone ahead more than 10 min! "},
                 {"1", -17, "Sorry - hotzone ahead is less than double the simulation speed! "},
                 {"1.99", -17, "Sorry - hotzone ahead is less than double the simulation speed! "},
             });
}

// At 301, two cycles fly 602 s, more than the 600 s of the largest look-ahead, so no value can
// pass. At 300 they fly exactly 600 s, and 10 minutes is accepted.
TEST(SettingsFieldChecks, LookAheadFailsAtEveryValueAboveSpeed300) {
    TestApp t;
    storeSettings(t.app);
    for (const qint64 speed : {301, 999}) {
        t.app.simspeed = speed;
        for (int ahead = 1; ahead <= 10; ++ahead) {
            SCOPED_TRACE(speed * 100 + ahead);
            // The field has to be set anew in each pass, because the failing check before it has
            // put the stored value back.
            t.app.prefsWin.FieldAhead = QString::number(ahead);
            EXPECT_EQ(t.app.plausiPrefAhead(), -17);
        }
    }
    t.app.simspeed = 300;
    t.app.prefsWin.FieldAhead = QStringLiteral("10");
    EXPECT_EQ(t.app.plausiPrefAhead(), 0);
}

// The limits 1 and 10 both pass, and no other setting takes part in this check.
TEST(SettingsFieldChecks, HalfWidth) {
    runCases(&Corvane::PrefsWindowData::FieldAside, &Corvane::plausiPrefAside, QStringLiteral("4"),
             {
                 {"1", 0, ""},
                 {"10", 0, ""},
                 {"0.5", -18, "Sorry - hotzone side less than 1NM! "},
                 {"11", -19, "Sorry - hotzone side more than 10NM! "},
             });
}

// The upper limit of 999 is tested before the look-ahead: 1000 gives -21, whereas 999 is in range
// and fails only against pAhead with -22. The first speed to fail that way is 301, with 602 s
// against 600 s.
TEST(SettingsFieldChecks, SpeedAgainstTheStoredLookAhead) {
    // pAhead is 10: one cycle may fly at most 300 s.
    runCases(&Corvane::PrefsWindowData::FieldSpeed, &Corvane::plausiPrefSpeed, QStringLiteral("45"),
             {
                 {"1", 0, ""},
                 {"1.5", 0, ""},
                 {"300", 0, ""},
                 {"0.5", -20, "Sorry - speed is less than 1! "},
                 {"", -20, "Sorry - speed is less than 1! "},
                 {"1000", -21, "Sorry - speed is more than 999! "},
                 {"301", -22, "Sorry - interval distance with this speed is more than half of hotzone ahead distance! "},
                 {"999", -22, "Sorry - interval distance with this speed is more than half of hotzone ahead distance! "},
             });
}

// Each cross rule takes its other side from the stored state, not from the
// other field: the look-ahead from the running speed, the speed from pAhead.
TEST(SettingsFieldChecks, CrossRulesUseTheStoredOtherSide) {
    TestApp t;
    storeSettings(t.app);  // pAhead 10, simspeed 60, pSpeed 45
    // Taken together these two would clash, 200 s against 120 s. Each passes alone: 2 minutes
    // cover two cycles at simspeed 60, and 200 s fit into the stored 10 minutes. Only Save weighs
    // the typed pair.
    t.app.prefsWin.FieldAhead = QStringLiteral("2");
    t.app.prefsWin.FieldSpeed = QStringLiteral("100");
    EXPECT_EQ(t.app.plausiPrefAhead(), 0);
    EXPECT_EQ(t.app.plausiPrefSpeed(), 0);

    // pSpeed does not take part in the look-ahead test.
    t.app.pSpeed = 999;
    // If pSpeed counted, two cycles at 999 would need 1998 s and this look-ahead would be refused.
    t.app.prefsWin.FieldAhead = QStringLiteral("2");
    EXPECT_EQ(t.app.plausiPrefAhead(), 0);

    // A smaller stored look-ahead tightens the speed; equality passes.
    t.app.pAhead = 2;
    // Two cycles at 60 fly 120 s, equal to the 2 minutes stored. At 60.5 they fly 121 s and fail,
    // so the fraction is kept for the comparison.
    t.app.prefsWin.FieldSpeed = QStringLiteral("60");
    EXPECT_EQ(t.app.plausiPrefSpeed(), 0);
    t.app.prefsWin.FieldSpeed = QStringLiteral("60.5");
    EXPECT_EQ(t.app.plausiPrefSpeed(), -22);
    // The stored value goes back untested: 999 would itself fail against a look-ahead of 2
    // minutes.
    EXPECT_EQ(t.app.prefsWin.FieldSpeed, QStringLiteral("999"));  // the stored pSpeed, not simspeed
}

// The speed is cut to whole seconds for the label, so 1.5 reads like 1. A part that is zero is
// left out, as with 60 and 120, and a one takes the singular: 121 gives 2 minutes and 1 second.
TEST(SettingsFieldChecks, AnAcceptedSpeedExplainsItselfInTheLabel) {
    const struct {
        const char* typed;
        const char* thirdLine;
    } cases[] = {
        {"1", "1 flight second)"},
        {"1.5", "1 flight second)"},
        {"2", "2 flight seconds)"},
        {"59", "59 flight seconds)"},
        {"60", "1 flight minute)"},
        {"61", "1 flight minute and 1 second)"},
        {"90", "1 flight minute and 30 seconds)"},
        {"120", "2 flight minutes)"},
        {"121", "2 flight minutes and 1 second)"},
        {"299", "4 flight minutes and 59 seconds)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestApp t;
        storeSettings(t.app);
        t.app.prefsWin.FieldSpeed = QString::fromLatin1(c.typed);
        // The label is written only for an accepted speed, so the test stops here if the check
        // fails.
        ASSERT_EQ(t.app.plausiPrefSpeed(), 0);
        EXPECT_EQ(t.app.prefsWin.LabelSimSpeed,
                  QStringLiteral("times\r\n(1 simulated second =\r\n") + QString::fromLatin1(c.thirdLine));
    }
}

// Calls the text function directly, since even the longest look-ahead of 10 minutes keeps the
// check from accepting more than 300. The split is by 60: 999 is 16 times 60 plus 39.
TEST(SettingsFieldChecks, FlightTimeTextUpToTheLargestSpeed) {
    TestApp t;
    EXPECT_EQ(t.app.flightTimeText(999), QStringLiteral("16 flight minutes and 39 seconds)"));
    EXPECT_EQ(t.app.flightTimeText(150), QStringLiteral("2 flight minutes and 30 seconds)"));
}

TEST(SettingsFieldChecks, AFailedSpeedLeavesTheLabelAlone) {
    TestApp t;
    storeSettings(t.app);
    // This text has blanks where an accepted speed would write line breaks, so any rewriting of
    // the label would show.
    t.app.prefsWin.LabelSimSpeed = QStringLiteral("times  (1 simulated second = 1 flight minute)");
    t.app.prefsWin.FieldSpeed = QStringLiteral("301");
    EXPECT_EQ(t.app.plausiPrefSpeed(), -22);
    EXPECT_EQ(t.app.prefsWin.LabelSimSpeed, QStringLiteral("times  (1 simulated second = 1 flight minute)"));
}
