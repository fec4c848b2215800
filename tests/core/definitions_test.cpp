/*
 * Checks the texts, constants and colours that a TestApp's Corvane is set up with, and the values
 * it derives from its surroundings, such as the preferences path, the administrator flag and the
 * system name. The flag is settled while the TestApp is built, so CORVANE_ADMIN has to be set
 * before that and each setting needs a new instance.
 */
#include "test_platform.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

using namespace cvn;
using cvn::testing::TestApp;
using cvn::testing::TestPlatform;

TEST(Definitions, TextsAndConstants) {
    TestApp t;
    Corvane& app = t.app;
    EXPECT_EQ(app.longvers, QStringLiteral("Version 2024 Release 1"));
    EXPECT_EQ(app.lf, QStringLiteral("\r\n"));
    // The line break is two characters, so the sum is 1 + 2 + 1 = 4.
    EXPECT_EQ((QStringLiteral("a") + app.lf + QStringLiteral("b")).size(), 4);
    EXPECT_EQ(app.cr, QString(QChar(13)));
    EXPECT_EQ(app.tb, QString(QChar(9)));
    EXPECT_EQ(app.esc, QString(QChar(27)));
    EXPECT_EQ(app.arrowleft, QString(QChar(28)));
    EXPECT_EQ(app.arrowright, QString(QChar(29)));
    EXPECT_EQ(app.arrowup, QString(QChar(30)));
    EXPECT_EQ(app.arrowdown, QString(QChar(31)));
    EXPECT_EQ(app.zeros, QStringLiteral("000000000000000000"));
    EXPECT_EQ(app.spaces.size(), 18);
    EXPECT_EQ(app.spaces.trimmed(), QString());
    // Padding works by prefixing the zeros and cutting from the right: eighteen zeros and "7" give
    // "07" at width 2.
    EXPECT_EQ((app.zeros + QStringLiteral("7")).right(2), QStringLiteral("07"));
    // Degrees in one radian, 180 / pi, compared exactly and not within a tolerance.
    EXPECT_EQ(app.rad, 57.29577951308232);
    EXPECT_EQ(app.routemax, 9);
    EXPECT_EQ(app.solmax, 32);
    EXPECT_EQ(app.prefsname, QStringLiteral("Corvane Prefs"));
    EXPECT_EQ(app.prefsfile, t.platform.preferencesFolder() + QStringLiteral("/Corvane Prefs"));
    EXPECT_EQ(app.dt, t.platform.now);
}

TEST(Definitions, Palette) {
    TestApp t;
    Corvane& app = t.app;
    const struct {
        Colour value;
        Colour expected;
        // Named in the trace, since a mismatch would otherwise show two bare numbers.
        const char* name;
    } cases[] = {
        {app.colwhite, 0xFFFFFF, "colwhite"},       {app.colblack, 0x000000, "colblack"},
        {app.colred, 0xFF0000, "colred"},           {app.colblue, 0x0000FF, "colblue"},
        {app.colmagenta, 0xFF00FF, "colmagenta"},   {app.collila, 0x00FFFF, "collila"},
        {app.colorange, 0xFF8000, "colorange"},     {app.colgrey, 0x323232, "colgrey"},
        {app.colgreenish, 0xE0F0E8, "colgreenish"}, {app.colbluish, 0xE0E8F0, "colbluish"},
        {app.colredish, 0xF0E0E0, "colredish"},     {app.coldarkgrey, 0x808080, "coldarkgrey"},
        {app.coldarkred, 0xC00000, "coldarkred"},   {app.coldarkgreen, 0x006000, "coldarkgreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST(Definitions, FeedbackLinkIsAnEncodedMailLink) {
    TestApp t;
    // Blanks in the subject must appear as %20, because a link cannot hold them as they are.
    EXPECT_EQ(t.app.emailaddr,
              QStringLiteral("mailto:feedback@example.org?subject=Corvane%20Version%202024%20Release%201%20Feedback"));
    EXPECT_TRUE(t.app.itsite.startsWith(QStringLiteral("https://")));
}

class AdminModeTest : public ::testing::Test {
protected:
    void TearDown() override { unsetenv("CORVANE_ADMIN"); }
};

TEST_F(AdminModeTest, OnlyForTheConfiguredAccount) {
    // The effective user is looked up. getpwuid returns storage that a later call may overwrite,
    // so the name is copied at once.
    const QString me = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    {
        TestApp t;
        EXPECT_EQ(t.app.osUser, me);
        EXPECT_FALSE(t.app.fAdmin) << "no administrator account is configured by default";
    }
    setenv("CORVANE_ADMIN", me.toLocal8Bit().constData(), 1);
    {
        TestApp t;
        EXPECT_TRUE(t.app.fAdmin);
    }
    // Some configured name is not enough; it has to match the account running the program.
    setenv("CORVANE_ADMIN", "someoneelse", 1);
    {
        TestApp t;
        EXPECT_FALSE(t.app.fAdmin);
    }
}

TEST(Definitions, OsNameIsTheDistributionAndKernel) {
    TestApp t;
    // Distribution and kernel differ between machines, so just the fixed middle part is checked,
    // and the whole name is printed on failure.
    EXPECT_TRUE(t.app.osName.contains(QStringLiteral(" Build 0 "))) << t.app.osName.toStdString();
}
