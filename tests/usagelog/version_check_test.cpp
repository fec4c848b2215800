/*
 * Checks how a version text becomes a comparable number and what verifyVersion does with it. With
 * pUpgrade on, the text in logProgVers is compared with the application's own version, which sets
 * fNewVers, the label colour and possibly a notice. With pUpgrade off, the year in pLast decides
 * whether a yearly question is asked instead. Inputs are set on a TestApp before the call, and
 * effects are read back from its recorded boxes, opened URLs and view changes.
 */
#include "core/version_check.h"
#include "test_platform.h"

#include <gtest/gtest.h>

using namespace cvn;
using cvn::testing::TestApp;

TEST(VersionNumber, YearTimesHundredPlusReleaseNumerically) {
    struct Case {
        const char* text;
        double number;
    };
    // 2024/10 gives 2024 * 100 + 10 = 202410. A part that is not a number counts as 0, so beta/3
    // gives 3 and 2025/x gives 202500, and a fraction in the release is dropped.
    const Case cases[] = {
        {"2024/1", 202401}, {"2024/9", 202409}, {"2024/10", 202410}, {"2024/12", 202412},
        {"", 0},            {"beta/3", 3},      {"2025/x", 202500},  {"2024/1.5", 202401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(versionNumber(QString::fromLatin1(c.text)), c.number);
    }
    // As plain text 2024/10 would sort before 2024/9, because the character 1 comes before 9.
    EXPECT_GT(versionNumber(QStringLiteral("2024/10")), versionNumber(QStringLiteral("2024/9")));
}

TEST(VerifyVersion, ComparesThePublishedVersionWithTheOwn) {
    struct Case {
        const char* published;
        bool newer;
    };
    // The expected results place the own version at 202401 or just above: an equal number is not
    // newer, while 2025/0 (202500) is, despite its lower release. An empty text counts as 0 and so
    // never raises a notice.
    const Case cases[] = {{"2024/2", true},  {"2024/10", true}, {"2025/0", true}, {"2024/1", false},
                          {"2023/9", false}, {"", false},       {"2024/0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.published);
        // A fresh application for each case keeps the box and URL counts from adding up over the
        // loop.
        TestApp t;
        t.app.pUpgrade = true;
        t.app.logProgVers = QString::fromLatin1(c.published);
        // The result of an earlier check must not stick.
        t.app.fNewVers = !c.newer;
        t.app.mainWin.versionLabelColour = c.newer ? t.app.colblack : t.app.coldarkred;

        t.app.verifyVersion();

        EXPECT_EQ(t.app.fNewVers, c.newer);
        EXPECT_EQ(t.app.newVersionPublished(), c.newer);
        // The colours are spelled out here, so a wrong value in colblack or coldarkred fails as
        // well.
        EXPECT_EQ(t.app.mainWin.versionLabelColour, c.newer ? Colour(0xC00000) : Colour(0x000000));
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(t.platform.viewChanges.empty());
        EXPECT_EQ(t.platform.viewChanges.back().first, ViewChange::VersionLabel);
        if (c.newer) {
            ASSERT_EQ(t.platform.boxes.size(), 1u);
            EXPECT_EQ(t.platform.boxes[0].text,
                      QStringLiteral("The new Corvane version ") + QString::fromLatin1(c.published) +
                          QStringLiteral(" is available!\r\nSimply select the menu 'Help / Upgrade...' to get to "
                                         "the download website..."));
            EXPECT_EQ(t.platform.boxes[0].buttons, MsgButtons::Ok);
            EXPECT_FALSE(t.platform.exitCode);
        } else {
            EXPECT_TRUE(t.platform.boxes.empty());
        }
        EXPECT_TRUE(t.platform.openedUrls.empty());
    }
}

TEST(VerifyVersion, ServerTextEndingInAnExclamationMarkIsStillOnlyANotice) {
    TestApp t;
    t.app.pUpgrade = true;
    // The year alone makes this newer, so the notice must appear, with the text shown unaltered.
    t.app.logProgVers = QStringLiteral("2099/1 <b>now</b>!");
    t.app.verifyVersion();
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.contains(QStringLiteral("2099/1 <b>now</b>!")));
    EXPECT_FALSE(t.platform.exitCode);
}

TEST(VerifyVersion, YearlyReminderWhenTheOptionIsOff) {
    const QString question = QStringLiteral(
        "Corvane is constantly being improved.\r\nUnfortunately, you have deselected the option to look up a new "
        "version...\r\nWould you like to check this right now?");
    struct Case {
        const char* last;
        int answer;
        bool asked;
        bool opened;
    };
    // The current year is 2026 (the test platform's clock).
    const Case cases[] = {
        {"3.1.2025, 10:00", kButtonYes, true, true},
        {"3.1.2025, 10:00", kButtonNo, true, false},
        {"31.12.1999, 23:59", 0, true, false},  // closed without an answer
        {"17.12.2026, 09:15", kButtonYes, false, false},
        {"1.1.2027, 00:00", kButtonYes, false, false},
        {"2025-01-03 10:00:00", kButtonYes, false, false},  // the start-up default has no comma
        {"", kButtonYes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        TestApp t;
        t.app.pUpgrade = false;
        t.app.pLast = QString::fromLatin1(c.last);
        // Newer than the own version, so a comparison made by mistake would set fNewVers and be
        // noticed below.
        t.app.logProgVers = QStringLiteral("2030/1");
        // An answer is queued even where no question is expected, so a box shown wrongly would
        // also open the page. For 0 the queue stays empty.
        if (c.answer != 0) t.platform.boxAnswers.push_back(c.answer);

        t.app.verifyVersion();

        if (c.asked) {
            ASSERT_EQ(t.platform.boxes.size(), 1u);
            EXPECT_EQ(t.platform.boxes[0].text, question);
            EXPECT_EQ(t.platform.boxes[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(t.platform.boxes[0].icon, MsgIcon::Question);
            // Neither Yes nor No is taken by a stray Return.
            EXPECT_EQ(t.platform.boxes[0].defaultButton, kNoDefaultButton);
            EXPECT_EQ(t.platform.boxes[0].title, QStringLiteral("Corvane"));
        } else {
            EXPECT_TRUE(t.platform.boxes.empty());
        }
        if (c.opened) {
            ASSERT_EQ(t.platform.openedUrls.size(), 1u);
            EXPECT_EQ(t.platform.openedUrls[0], t.app.itsite);
        } else {
            EXPECT_TRUE(t.platform.openedUrls.empty());
        }
        // The reminder neither compares nor changes a setting.
        EXPECT_FALSE(t.app.fNewVers);
        EXPECT_EQ(t.app.pLast, QString::fromLatin1(c.last));
    }
}
