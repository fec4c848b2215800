#pragma once

#include "core/corvane.h"
#include "test_platform.h"
#include "usagelog/server_usage_log.h"

#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

struct st_mysql;

namespace cvn::testing {

// The test server that scripts/test.sh starts, as it describes it in the
// environment: CORVANE_TEST_LOG_* for the program's account and
// CORVANE_TEST_DB_ADMIN_SOCKET for its administration.
struct TestServer {
    QString adminSocket;
    QString database;
    QString user;  // the program's least-privilege account

    // Nothing when the settings are absent.
    static std::optional<TestServer> fromEnvironment();
    static const char* absentReason();
    // Hands the server to the program as its CORVANE_LOG_* settings, or
    // takes them away again.
    static void exportLogSettings();
    static void clearLogSettings();
};

// The server's root account, through the private socket.
class AdminConnection {
public:
    explicit AdminConnection(const TestServer& server);
    ~AdminConnection();
    AdminConnection(const AdminConnection&) = delete;
    AdminConnection& operator=(const AdminConnection&) = delete;

    bool connected() const { return mysql_ != nullptr; }
    QString lastError() const;
    // Runs one statement; false with lastError() on failure.
    bool exec(const QString& sql);
    // All rows of a query, NULL as nothing.
    std::vector<std::vector<std::optional<QString>>> rows(const QString& sql);
    // The first column of the first row.
    std::optional<QString> value(const QString& sql);

private:
    st_mysql* mysql_ = nullptr;
};

// A TCP listener on 127.0.0.1 that counts the connections made to it. It
// hangs up on each at once, or keeps each open without a word.
class CountingListener {
public:
    enum class Mode { HangUp, Silent };
    explicit CountingListener(Mode mode);
    ~CountingListener();
    CountingListener(const CountingListener&) = delete;
    CountingListener& operator=(const CountingListener&) = delete;

    int port() const { return port_; }
    int connections() const { return count_.load(); }
    // Waits up to timeoutMs for at least n connections; the count then.
    int waitForConnections(int n, int timeoutMs) const;

private:
    void serve();

    Mode mode_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::vector<int> held_;
    std::thread thread_;
};

// A port on 127.0.0.1 on which nothing listens.
int closedPort();

// Points the log at a listener on 127.0.0.1, as a configured server would be.
void pointLogAt(Corvane& app, int port);

// Installs the usage log that talks to a server in the application object,
// as the program does; the log installed.
ServerUsageLog& installServerLog(Corvane& app, std::shared_ptr<LogConnection> logDB = nullptr);

// An application object on a test platform, with the log that talks to a
// server installed.
struct LoggingTestApp : TestApp {
    LoggingTestApp() : log(installServerLog(app)) {}
    ServerUsageLog& log;
};

}  // namespace cvn::testing
