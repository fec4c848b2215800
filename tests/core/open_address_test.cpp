/*
 * Checks which addresses the application agrees to open and what it shows when it declines. Both
 * tests run a table of cases with a fresh TestApp for each, so the recorded addresses and message
 * boxes belong to one case alone. The first calls openAddress directly; the second gets there
 * through verifyVersion, after setting the application's fields and queueing an answer.
 */
#include "test_platform.h"

#include <gtest/gtest.h>

using cvn::testing::TestApp;

namespace {

TEST(OpenAddress, OnlySecureWebAddressesAndMailLinksAreOpened) {
    struct Case {
        const char* address;
        const char* opened;  // null: refused with a notice
    };
    // The scheme alone does not decide: an https address without a host, one with a space in it
    // and a mail link without a recipient are refused as well. The HTTPS row is opened with its
    // scheme in lower case, so the result has its own column.
    const Case cases[] = {
        {"https://corvane.example.org/download", "https://corvane.example.org/download"},
        {"HTTPS://corvane.example.org/download", "https://corvane.example.org/download"},
        {"mailto:feedback@example.org?subject=Corvane%20Feedback", "mailto:feedback@example.org?subject=Corvane%20Feedback"},
        {"http://corvane.example.org/download", nullptr},
        {"https:///download", nullptr},
        {"https://corvane.example.org/a b", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"corvane.example.org/download", nullptr},
        {"mailto:?subject=x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        TestApp t;
        const QString address = QString::fromLatin1(c.address);
        const bool opened = t.app.openAddress(address, QStringLiteral("The download page"));
        EXPECT_EQ(opened, c.opened != nullptr);
        if (c.opened != nullptr) {
            ASSERT_EQ(t.platform.openedUrls.size(), 1u);
            EXPECT_EQ(t.platform.openedUrls[0], QString::fromLatin1(c.opened));
            EXPECT_TRUE(t.platform.boxes.empty());
        } else {
            EXPECT_TRUE(t.platform.openedUrls.empty());
            // The notice repeats the address as it was given, so the empty address leaves two
            // spaces in a row.
            EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{QStringLiteral("The download page ") + address +
                                                                   QStringLiteral(" is not a secure (https) web address.")});
            EXPECT_FALSE(t.platform.exitCode);
        }
    }
}

// The yearly reminder once opened whatever the configuration named.
TEST(OpenAddress, TheYearlyReminderOpensOnlyASecureDownloadPage) {
    struct Case {
        const char* page;
        bool opened;
    };
    const Case cases[] = {{"https://corvane.example.org/download", true},
                          {"http://corvane.example.org/download", false},
                          {"file:///home/someone/run.sh", false},
                          {"javascript:alert(1)!", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        TestApp t;
        t.app.pUpgrade = false;
        t.app.pLast = QStringLiteral("3.1.2025, 10:00");
        t.app.itsite = QString::fromLatin1(c.page);
        // The answer has to be queued before verifyVersion asks its question. With Yes given in
        // each case, only the address decides whether a page is opened.
        t.platform.boxAnswers.push_back(cvn::kButtonYes);
        t.app.verifyVersion();
        EXPECT_EQ(t.platform.openedUrls.size(), c.opened ? 1u : 0u);
        // The question, and for a refused page the notice, which ends nothing.
        EXPECT_EQ(t.platform.boxes.size(), c.opened ? 1u : 2u);
        EXPECT_FALSE(t.platform.exitCode);
    }
}

}  // namespace
