// The usage log against a real MariaDB server. scripts/test.sh starts one and
// describes it in CORVANE_TEST_LOG_* and CORVANE_TEST_DB_ADMIN_SOCKET; the
// tests hand it to the program as its CORVANE_LOG_* settings. Without a
// server these tests are skipped.
#include "core/usage_log.h"
#include "server_support.h"
#include "test_platform.h"
#include "usagelog/log_connection.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace cvn;
using cvn::testing::AdminConnection;
using cvn::testing::LoggingTestApp;
using cvn::testing::TestServer;

namespace {

using Row = std::vector<std::optional<QString>>;

const QString kPublished = QStringLiteral("2024/3");
// An odd starting count makes changes easy to read: one counted start gives 42, a second one 43,
// and a refused opening leaves 41.
constexpr qint64 kHitsBefore = 41;

// Two accounts work side by side: the application object uses its restricted one, while admin_
// prepares the tables and reads back what was written. The members are public so that the plain
// lambdas of the failure cases can reach them.
class UsageLogServer : public ::testing::Test {
public:
    void SetUp() override {
        server_ = TestServer::fromEnvironment();
        if (!server_) GTEST_SKIP() << TestServer::absentReason();
        // The lock taken below belongs to this session, and the server frees it when the session
        // ends. The connection must therefore live as long as the test, and a separate one could
        // not hold the lock for it.
        admin_ = std::make_unique<AdminConnection>(*server_);
        ASSERT_TRUE(admin_->connected()) << admin_->lastError().toStdString();
        // Tests of other processes may share the server: one at a time.
        ASSERT_EQ(admin_->value(QStringLiteral("SELECT GET_LOCK('corvane_usage_log_tests', 600)")),
                  QStringLiteral("1"));
        resetTables();
        // The program finds its server where it always does: in its
        // configuration, here the CORVANE_LOG_* environment settings.
        TestServer::exportLogSettings();
        // Made after the export, since the configuration is filled from the environment while the
        // object is built. In the other order the next check would find no server configured.
        t_ = std::make_unique<LoggingTestApp>();
        ASSERT_TRUE(t_->app.config.logConfigured());
    }

    void TearDown() override {
        TestServer::clearLogSettings();
        // TearDown also runs after a skip or a failed SetUp, when admin_ may be null or not
        // connected. The grant is given back here because a revoke stays on the server and would
        // reach later tests.
        if (admin_ && admin_->connected()) grantUpdate();
    }

    void resetTables() {
        ASSERT_TRUE(admin_->exec(QStringLiteral("DELETE FROM LogTable"))) << admin_->lastError().toStdString();
        ASSERT_TRUE(admin_->exec(QStringLiteral("DELETE FROM ProgTable")));
        // The second row is a control: an update without a condition on the program name would
        // change its 7 hits as well.
        ASSERT_TRUE(admin_->exec(QStringLiteral("INSERT INTO ProgTable (ProgName, ProgVers, ProgHits) VALUES "
                                                "('Corvane', '%1', %2), ('Other', '1999/9', 7)")
                                     .arg(kPublished)
                                     .arg(kHitsBefore)));
    }

    // The server knows an account by user and host together, so the host must be the same one for
    // which the rights were granted.
    QString account() const { return QStringLiteral("'%1'@'127.0.0.1'").arg(server_->user); }
    void revokeUpdate() {
        ASSERT_TRUE(admin_->exec(QStringLiteral("REVOKE UPDATE ON ProgTable FROM ") + account()))
            << admin_->lastError().toStdString();
    }
    // Granting a right that is already held does no harm, so this may be called whether or not a
    // test revoked it.
    void grantUpdate() { admin_->exec(QStringLiteral("GRANT UPDATE ON ProgTable TO ") + account()); }

    // A missing row gives -1, which cannot be mistaken for a real count. The failure test relies
    // on this after it has deleted the rows.
    qint64 hits(const char* program = "Corvane") {
        return admin_
            ->value(QStringLiteral("SELECT ProgHits FROM ProgTable WHERE ProgName = '%1'").arg(QLatin1String(program)))
            .value_or(QStringLiteral("-1"))
            .toLongLong();
    }

    // The tests address the columns by position: 1 is the user, 3 the time as text, 4 the Log
    // column with ON, OFF or NULL, and 5 the scenarios text. The order by LogId is the order of
    // writing.
    std::vector<Row> records() {
        return admin_->rows(QStringLiteral(
            "SELECT LogProg, LogUser, LogOS, DATE_FORMAT(LogDateTime, '%Y-%m-%d %H:%i:%s'), Log, logData "
            "FROM LogTable ORDER BY LogId"));
    }

    // The log's work runs on its thread: wait for every step asked of it.
    static void settle(Corvane& a) { ASSERT_TRUE(a.LogThreadWait(15000)) << "the log thread did not finish"; }

    Corvane& app() { return t_->app; }
    // The connection of the last opening.
    const std::shared_ptr<LogConnection>& logDB() { return t_->log.connection(); }
    cvn::testing::TestPlatform& platform() { return t_->platform; }

    std::optional<TestServer> server_;
    std::unique_ptr<AdminConnection> admin_;
    // Declared last and so destroyed first: the application and its log are gone before the admin
    // session gives up the lock to the next test.
    std::unique_ptr<LoggingTestApp> t_;
};

}  // namespace

TEST_F(UsageLogServer, OpeningCountsTheStartAndReadsThePublishedVersion) {
    app().LogOpen();
    // LogOpen only hands the step to the log's thread. Without this wait the state would still be
    // X and the hits might not be counted yet.
    settle(app());
    EXPECT_EQ(app().logOK, QStringLiteral("Y"));
    EXPECT_EQ(app().logProgVers, kPublished);
    EXPECT_EQ(hits(), kHitsBefore + 1);
    EXPECT_EQ(hits("Other"), 7);  // only this program's row
    ASSERT_NE(logDB(), nullptr);
    EXPECT_TRUE(logDB()->isOpen());
    EXPECT_TRUE(platform().boxes.empty());

    // Opening again replaces the connection and counts once more.
    const std::shared_ptr<LogConnection> first = logDB();
    app().LogOpen();
    settle(app());
    EXPECT_EQ(hits(), kHitsBefore + 2);
    EXPECT_NE(logDB(), first);
    // The test's own pointer keeps the replaced connection alive, so it can be asked whether the
    // new opening closed it and left no session behind.
    EXPECT_TRUE(first->isClosed());
}

TEST_F(UsageLogServer, ARunFromStartToQuitThroughTheThreadAndTheTimer) {
    app().pUpgrade = true;
    app().LogThreadStart();
    // X stands for an opening under way as well as for one that failed; the wait below is what
    // turns it into Y here.
    EXPECT_EQ(app().logOK, QStringLiteral("X"));  // opening under way
    app().LogVersion();
    ASSERT_TRUE(app().LogThreadWait(15000));
    EXPECT_EQ(app().logOK, QStringLiteral("Y"));
    EXPECT_EQ(hits(), kHitsBefore + 1);

    // The tick sees the open log, stops and checks: 2024/3 is newer.
    app().TimerLog_Action();
    // The tick is called by hand because no event loop runs, so the timer's period plays no part
    // in this test.
    EXPECT_FALSE(platform().timers[TimerId::Log].running);
    EXPECT_TRUE(app().fNewVers);
    EXPECT_EQ(app().mainWin.versionLabelColour, app().coldarkred);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_TRUE(platform().boxes[0].text.contains(kPublished));

    app().logData = QStringLiteral("S/F/");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(app().LogQuit());
    // Quitting waits for the closing step for about 8 s at most; the limit adds a second for the
    // rest of the work.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(9));
    const std::vector<Row> rows = records();
    ASSERT_EQ(rows.size(), 1u);
    // The time comes from the test platform's clock, not from the server. The Log column is NULL
    // because the option was not changed during the run.
    const Row expected = {QStringLiteral("Corvane 2024/1"), app().osUser, app().osName,
                          QStringLiteral("2026-12-17 10:30:00"), std::nullopt, QStringLiteral("Scenarios: S/F.")};
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(app().logOK, QStringLiteral("Y"));
    EXPECT_EQ(app().dt, platform().now);
    // The closing record does not count as a start, so the hits stay at 42.
    EXPECT_EQ(hits(), kHitsBefore + 1);
}

TEST_F(UsageLogServer, ClosingRecordHasLogOnlyWhenTheOptionChanged) {
    struct Case {
        bool changed;
        bool option;
        const char* logData;
        std::optional<QString> log;
        const char* column;
    };
    // The first two cases differ in the option and still leave Log empty, so an unchanged option
    // is not recorded whatever its value. Once it has changed, the value itself decides between ON
    // and OFF.
    const Case cases[] = {
        {false, true, "S/", std::nullopt, "Scenarios: S."},
        {false, false, "B/", std::nullopt, "Scenarios: B."},
        {true, false, "S/F/", QStringLiteral("OFF"), "Scenarios: S/F."},
        {true, true, "R/S/T/", QStringLiteral("ON"), "Scenarios: R/S/T."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case expects exactly one record, so the one written by the case before must go
        // first.
        resetTables();
        LoggingTestApp t;
        // A time other than the platform's usual one shows that the record takes the clock as it
        // stands at the closing.
        t.platform.now = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7));
        t.app.LogOpen();
        settle(t.app);
        ASSERT_EQ(t.app.logOK, QStringLiteral("Y"));
        t.app.fUpgrade = c.changed;
        t.app.pUpgrade = c.option;
        t.app.logData = QString::fromLatin1(c.logData);
        t.app.LogClose();
        settle(t.app);

        const std::vector<Row> rows = records();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][3], QStringLiteral("2025-03-04 05:06:07"));
        EXPECT_EQ(rows[0][4], c.log);
        EXPECT_EQ(rows[0][5], QString::fromLatin1(c.column));
        EXPECT_EQ(t.app.logOK, QStringLiteral("Y"));
        // Writing the record also ends the connection, which is why a later close or quit adds no
        // second row.
        EXPECT_TRUE(t.log.connection()->isClosed());
    }
}

TEST_F(UsageLogServer, UserNamesAreStoredUnchanged) {
    // Pasted into the statement's text, the quotes would end the literal early and the second name
    // would carry a statement of its own. The third tries a backslash, double quotes and a letter
    // outside ASCII.
    const QString names[] = {QStringLiteral("O'Brien"), QStringLiteral("d'Artagnan'); DROP TABLE LogTable; --"),
                             QStringLiteral("Zo\u00eb \\ \"x\"")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        resetTables();
        LoggingTestApp t;
        t.app.osUser = name;
        t.app.LogOpen();
        t.app.LogClose();  // asked while the opening runs: it follows it
        settle(t.app);
        const std::vector<Row> rows = records();
        ASSERT_EQ(rows.size(), 1u);
        // Equality after the round trip shows that nothing was escaped twice, cut off or converted
        // on the way.
        EXPECT_EQ(rows[0][1], name);
    }
}

TEST_F(UsageLogServer, ClosingRecordSurvivesASessionTheServerDropped) {
    app().LogOpen();
    settle(app());
    ASSERT_EQ(app().logOK, QStringLiteral("Y"));
    // The session opened at start-up may be long gone when the run ends.
    const std::optional<QString> session = admin_->value(
        QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = '%1'").arg(server_->user));
    ASSERT_TRUE(session);
    // The server ends the session, but the client object notices this only when it next uses it.
    // Until then the log still takes its connection to be open.
    ASSERT_TRUE(admin_->exec(QStringLiteral("KILL ") + *session)) << admin_->lastError().toStdString();
    EXPECT_TRUE(app().LogQuit());
    // The killed session cannot carry a statement any more, so the row proves that the closing
    // step connected again.
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(UsageLogServer, ASecondCloseWritesNothingMore) {
    // The three calls are made without waiting between them. They run one after the other in this
    // order, so the second close finds the connection already closed by the first.
    app().LogOpen();
    app().LogClose();
    app().LogClose();
    settle(app());
    EXPECT_TRUE(app().LogQuit());  // the end of the run on the closed connection
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(app().logOK, QStringLiteral("Y"));
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(UsageLogServer, FailedOpeningsLeaveTheLogOffSilently) {
    struct Case {
        const char* name;
        std::function<void(UsageLogServer&, Corvane&)> arrange;
        bool versionRead;
        double maxSeconds;
    };
    // The refused update is the one case that still delivers the version: the row is read before
    // the hits are raised, so the version arrives although the opening as a whole fails.
    const Case cases[] = {
        {"no row for the program",
         [](UsageLogServer& f, Corvane&) { ASSERT_TRUE(f.admin_->exec(QStringLiteral("DELETE FROM ProgTable"))); },
         false, 6},
        {"update refused", [](UsageLogServer& f, Corvane&) { f.revokeUpdate(); }, true, 6},
        {"wrong password", [](UsageLogServer&, Corvane& a) { a.config.logPassword += QStringLiteral("x"); }, false, 6},
        {"closed port", [](UsageLogServer&, Corvane& a) { a.config.logPort = cvn::testing::closedPort(); }, false,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTables();
        // An earlier case may have revoked the right, and each case must start with the server in
        // working order.
        grantUpdate();
        LoggingTestApp t;
        t.app.pUpgrade = true;
        // A marker that no server sends: finding it afterwards shows that a failed opening left
        // the known version as it was.
        t.app.logProgVers = QStringLiteral("earlier");
        // Runs after the application is built, since some cases alter its configuration, and
        // before the opening that is to fail.
        c.arrange(*this, t.app);
        const auto start = std::chrono::steady_clock::now();
        t.app.LogThreadStart();
        ASSERT_TRUE(t.app.LogThreadWait(15000));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), c.maxSeconds);

        EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
        EXPECT_EQ(t.app.logProgVers, c.versionRead ? kPublished : QStringLiteral("earlier"));
        grantUpdate();
        const qint64 hitsAfter = hits();
        EXPECT_TRUE(hitsAfter == kHitsBefore || hitsAfter == -1) << hitsAfter;  // -1: no row

        // The tick stops without a check; the end of the run writes nothing.
        t.app.LogVersion();
        t.app.TimerLog_Action();
        EXPECT_FALSE(t.platform.timers[TimerId::Log].running);
        EXPECT_TRUE(t.app.LogQuit());
        EXPECT_TRUE(records().empty());
        EXPECT_TRUE(t.platform.boxes.empty());
        // No label change and no box: the user sees nothing of the failed opening, even with the
        // version check switched on.
        EXPECT_TRUE(t.platform.viewChanges.empty());
    }
}

// The login still succeeds here and the silence begins with the first statement. This tests the
// time limit for reading an answer, where the silent listener of the offline tests covers the one
// for connecting.
TEST_F(UsageLogServer, AServerThatStopsAnsweringIsGivenUpAfterAboutFiveSeconds) {
    // The table is locked, so the select waits on the server without a word.
    ASSERT_TRUE(admin_->exec(QStringLiteral("LOCK TABLES ProgTable WRITE"))) << admin_->lastError().toStdString();
    const auto start = std::chrono::steady_clock::now();
    app().LogThreadStart();
    const bool finished = app().LogThreadWait(20000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Unlocks before the result is checked, so that a failed wait does not leave the table locked,
    // and before hits() reads it.
    ASSERT_TRUE(admin_->exec(QStringLiteral("UNLOCK TABLES")));
    ASSERT_TRUE(finished) << "the read did not time out";
    EXPECT_GE(seconds, 4.0);
    EXPECT_LE(seconds, 9.0);
    EXPECT_EQ(app().logOK, QStringLiteral("X"));
    // The opening was given up at the select, before the update, so the start was not counted.
    EXPECT_EQ(hits(), kHitsBefore);
}

TEST_F(UsageLogServer, SaveWithTheOptionSwitchedOffWritesTheRecordAtOnce) {
    app().pUpgrade = true;
    app().LogOpen();
    settle(app());
    app().logData = QStringLiteral("S/");
    // The box is compared with the option as it stands, so this must come before pUpgrade is
    // changed. In the other order the two would agree and the Save would see no change.
    app().CheckUpdate_Action(false);
    app().pUpgrade = false;  // taken over from the check box
    app().LogAfterPrefsSave();
    settle(app());

    std::vector<Row> rows = records();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4], QStringLiteral("OFF"));
    EXPECT_TRUE(logDB()->isClosed());

    EXPECT_TRUE(app().LogQuit());
    // The quit finds the connection closed by the Save, so the run ends with the one record
    // already written.
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(UsageLogServer, SaveWithTheOptionSwitchedOnCountsAndChecksOnceTheOpeningAnswers) {
    app().pUpgrade = false;
    app().LogOpen();
    settle(app());
    ASSERT_EQ(hits(), kHitsBefore + 1);
    app().CheckUpdate_Action(true);
    app().pUpgrade = true;
    app().LogAfterPrefsSave();
    // The Save does not wait for the opening. It notes that a check is owed and leaves it to the
    // first tick that finds the log open.
    EXPECT_TRUE(app().logCheckOwed);
    EXPECT_FALSE(app().fNewVers) << "checked before the opening answered";
    // The restart's timer looks for the answer soon, not a period later.
    app().LogVersion();
    // While a check is owed the timer looks every 100 ms instead of every 3000, so the user soon
    // hears the answer to the Save.
    EXPECT_EQ(platform().timers[TimerId::Log].periodMs, 100);
    settle(app());
    EXPECT_EQ(app().logOK, QStringLiteral("Y"));
    EXPECT_EQ(hits(), kHitsBefore + 2);

    // This tick makes the owed check and starts the timer again at its usual period, whereas a
    // tick with nothing owed would stop it.
    app().TimerLog_Action();
    EXPECT_FALSE(app().logCheckOwed);
    EXPECT_TRUE(app().fNewVers);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_TRUE(platform().boxes[0].text.startsWith(QStringLiteral("The new Corvane version 2024/3")));
    // The timer's own check follows at the usual period.
    EXPECT_TRUE(platform().timers[TimerId::Log].running);
    EXPECT_EQ(platform().timers[TimerId::Log].periodMs, 3000);

    EXPECT_TRUE(app().LogQuit());
    const std::vector<Row> rows = records();
    ASSERT_EQ(rows.size(), 1u);
    // The change made before the Save is still marked at the end of the run, so the closing record
    // carries the new value.
    EXPECT_EQ(rows[0][4], QStringLiteral("ON"));
}

TEST_F(UsageLogServer, TlsWithTheServerVerifiedAgainstTheConfiguredCa) {
    const QString ca = qEnvironmentVariable("CORVANE_TEST_DB_TLS_CA");
    const QString otherCa = qEnvironmentVariable("CORVANE_TEST_DB_TLS_OTHER_CA");
    const QString user = qEnvironmentVariable("CORVANE_TEST_DB_TLS_USER");
    if (ca.isEmpty() || otherCa.isEmpty() || user.isEmpty()) {
        GTEST_SKIP() << "the test server has no TLS (CORVANE_TEST_DB_TLS_* are not set; scripts/test.sh sets them "
                        "when openssl is installed)";
    }
    struct Case {
        const char* name;
        QString caFile;
        const char* host;
        bool opens;
    };
    // The account accepts TLS connections only; the server's certificate
    // names 127.0.0.1.
    const Case cases[] = {{"the server's CA", ca, "127.0.0.1", true},
                          {"another CA", otherCa, "127.0.0.1", false},
                          {"no CA", QString(), "127.0.0.1", false},
                          {"the server's CA under another name", ca, "localhost", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTables();
        LoggingTestApp t;
        // Port and database stay as exported; only the host, the account and the CA file are
        // replaced, so the cases differ in nothing but the TLS conditions.
        t.app.config.logHost = QString::fromLatin1(c.host);
        t.app.config.logUser = user;
        t.app.config.logPassword = qEnvironmentVariable("CORVANE_TEST_DB_TLS_PASSWORD");
        t.app.config.logCaFile = c.caFile;
        t.app.LogOpen();
        settle(t.app);
        EXPECT_EQ(t.app.logOK, c.opens ? QStringLiteral("Y") : QStringLiteral("X"));
        // The count confirms from the server's side that a refused connection got no statement
        // through.
        EXPECT_EQ(hits(), c.opens ? kHitsBefore + 1 : kHitsBefore);
    }
}
