/*
 * Runs loadConfig on a temporary folder and checks its defaults, the parsing of keys, the
 * environment's precedence over the file and the cases where the file is refused or passed over.
 * Most tests place Corvane/corvane.conf with writeConfig and then load it. File permissions come
 * into play when the file holds a password: such a file, readable by others, yields a notice and
 * no log settings.
 */
#include "core/config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cvn;

namespace {

void writeConfig(const QString& folder, const QByteArray& text, QFileDevice::Permissions permissions) {
    QDir().mkpath(folder + QStringLiteral("/Corvane"));
    QFile file(folder + QStringLiteral("/Corvane/corvane.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // Set explicitly after writing, so that the process's creation mask has no say in the mode
    // loadConfig sees.
    ASSERT_TRUE(file.setPermissions(permissions));
}

class ConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The variables belong to the whole process, so one left set would override the file in
        // later tests.
        for (const char* name : {"CORVANE_LOG_HOST", "CORVANE_LOG_PORT", "CORVANE_ADMIN"}) unsetenv(name);
    }
    QTemporaryDir dir;
};

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

TEST_F(ConfigTest, DefaultsWithoutAFile) {
    const Config config = loadConfig(dir.path());
    EXPECT_TRUE(config.adminAccount.isEmpty());
    EXPECT_FALSE(config.logConfigured());
    EXPECT_TRUE(config.downloadPage.contains(QStringLiteral("example.org")));
    EXPECT_TRUE(config.feedbackAddress.endsWith(QStringLiteral("example.org")));
    EXPECT_TRUE(config.refusedNotice.isEmpty());
}

TEST_F(ConfigTest, ReadsKeysAndEnvironmentOverrides) {
    writeConfig(dir.path(),
                "# usage log\nadmin = pilot1\nlog_host = db.example.org\nlog_port = 3307\n"
                "log_database = cvn\nlog_user = writer\nlog_password = s3cret\n",
                kOwnerOnly);
    // The last argument replaces a value already set. The variable wins over db.example.org, while
    // log_port still comes from the file as 3307.
    setenv("CORVANE_LOG_HOST", "127.0.0.1", 1);
    const Config config = loadConfig(dir.path());
    EXPECT_EQ(config.adminAccount, QStringLiteral("pilot1"));
    EXPECT_EQ(config.logHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(config.logPort, 3307);
    EXPECT_EQ(config.logDatabase, QStringLiteral("cvn"));
    EXPECT_EQ(config.logPassword, QStringLiteral("s3cret"));
    EXPECT_TRUE(config.refusedNotice.isEmpty());
}

TEST_F(ConfigTest, RefusesAPasswordThatOthersCanRead) {
    writeConfig(dir.path(), "log_host = db.example.org\nlog_password = s3cret\n",
                kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const Config config = loadConfig(dir.path());
    EXPECT_FALSE(config.refusedNotice.isEmpty());
    EXPECT_FALSE(config.refusedNotice.contains(QStringLiteral("s3cret")));
    // errorMsg ends the program on a text whose last character is '!', so a notice must end in
    // something else.
    EXPECT_FALSE(config.refusedNotice.endsWith(u'!')) << "a refused file is a notice, not fatal";
    EXPECT_FALSE(config.logConfigured());
    EXPECT_TRUE(config.logPassword.isEmpty());
}

TEST_F(ConfigTest, ReadableFileWithoutPasswordIsAccepted) {
    // The mode is the same as in the refused case; what differs is that no password is present.
    writeConfig(dir.path(), "admin = pilot1\n", kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const Config config = loadConfig(dir.path());
    EXPECT_TRUE(config.refusedNotice.isEmpty());
    EXPECT_EQ(config.adminAccount, QStringLiteral("pilot1"));
}

// A FIFO in the file's place has no writer: opening it the usual way would
// wait for one for ever, and the program would never show a window.
TEST_F(ConfigTest, AFifoInTheFilesPlaceIsPassedOverWithoutWaiting) {
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Corvane")));
    const QByteArray fifo = QFile::encodeName(dir.path() + QStringLiteral("/Corvane/corvane.conf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Set before the thread starts, because setenv must not run alongside another thread's getenv.
    setenv("CORVANE_ADMIN", "pilot2", 1);

    // Shared with the detached thread, so the promise outlives whichever side finishes first.
    auto done = std::make_shared<std::promise<Config>>();
    std::future<Config> loaded = done->get_future();
    std::thread([folder = dir.path(), done] { done->set_value(loadConfig(folder)); }).detach();
    if (loaded.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Give the waiting reader a writer that leaves at once, so that it ends.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails when no reader is waiting, hence the check.
        if (writer >= 0) ::close(writer);
        // The thread must be done with the folder before the fixture deletes it.
        loaded.wait();
        FAIL() << "the configuration was read from the FIFO only once a writer came";
    }
    const Config config = loaded.get();
    EXPECT_TRUE(config.refusedNotice.isEmpty());
    EXPECT_EQ(config.adminAccount, QStringLiteral("pilot2")) << "the environment still counts";
    EXPECT_FALSE(config.logConfigured());
}
