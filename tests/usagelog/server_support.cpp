/*
 * Supplies the usage log tests with their server side: settings for a real MariaDB server taken
 * from the environment, an administrator's connection to inspect it, and local ports that accept,
 * hang up or refuse. fromEnvironment decides whether a test server is there at all, and
 * exportLogSettings copies its settings to the CORVANE_LOG_ variables until clearLogSettings
 * removes them. For failure cases, pointLogAt aims the application's configuration at the port of
 * a CountingListener or at closedPort.
 */
#include "server_support.h"

#include <mysql.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace cvn::testing {

namespace {

// Binds a TCP socket to a free loopback port and stores its number in port. The caller owns the
// returned descriptor; on failure the result is -1 and port is unchanged.
int boundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

namespace {

// The endings shared by the CORVANE_TEST_LOG_ and CORVANE_LOG_ variables, so checking, copying and
// clearing cover the same set.
const char* const kLogKeys[] = {"HOST", "PORT", "DATABASE", "USER", "PASSWORD"};

}  // namespace

// Gives a server only if all five log variables and the admin socket are set; an empty value
// counts as missing.
std::optional<TestServer> TestServer::fromEnvironment() {
    for (const char* key : kLogKeys) {
        if (qEnvironmentVariable((QByteArray("CORVANE_TEST_LOG_") + key).constData()).isEmpty()) return std::nullopt;
    }
    TestServer server;
    server.adminSocket = qEnvironmentVariable("CORVANE_TEST_DB_ADMIN_SOCKET");
    server.database = qEnvironmentVariable("CORVANE_TEST_LOG_DATABASE");
    server.user = qEnvironmentVariable("CORVANE_TEST_LOG_USER");
    if (server.adminSocket.isEmpty()) return std::nullopt;
    return server;
}

const char* TestServer::absentReason() {
    return "no MariaDB test server: CORVANE_TEST_LOG_HOST, _PORT, _DATABASE, _USER, _PASSWORD and "
           "CORVANE_TEST_DB_ADMIN_SOCKET are not all set (scripts/test.sh starts a server and sets them)";
}

void TestServer::exportLogSettings() {
    for (const char* key : kLogKeys) {
        const QByteArray value = qgetenv((QByteArray("CORVANE_TEST_LOG_") + key).constData());
        qputenv((QByteArray("CORVANE_LOG_") + key).constData(), value);
    }
}

void TestServer::clearLogSettings() {
    for (const char* key : kLogKeys) qunsetenv((QByteArray("CORVANE_LOG_") + key).constData());
}

// mysql_ is set only once the connection stands. After a failure it stays null, and the other
// methods then return an empty result, false or "not connected".
AdminConnection::AdminConnection(const TestServer& server) {
    MYSQL* mysql = mysql_init(nullptr);
    if (!mysql) return;
    const QByteArray socket = server.adminSocket.toLocal8Bit();
    const QByteArray database = server.database.toUtf8();
    mysql_options(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // For the host localhost the client library uses the Unix socket given here, not TCP, so the
    // port is 0.
    if (!mysql_real_connect(mysql, "localhost", "root", "", database.constData(), 0, socket.constData(), 0)) {
        // The handle from mysql_init must be freed even when connecting failed.
        mysql_close(mysql);
        return;
    }
    mysql_ = mysql;
}

AdminConnection::~AdminConnection() {
    if (mysql_) mysql_close(mysql_);
}

QString AdminConnection::lastError() const {
    return mysql_ ? QString::fromUtf8(mysql_error(mysql_)) : QStringLiteral("not connected");
}

bool AdminConnection::exec(const QString& sql) {
    if (!mysql_) return false;
    const QByteArray text = sql.toUtf8();
    if (mysql_real_query(mysql_, text.constData(), static_cast<unsigned long>(text.size())) != 0) return false;
    // A result set has to be fetched before the connection accepts another statement. Null means
    // either a statement without rows or a failed fetch, and the error number tells which.
    if (MYSQL_RES* result = mysql_store_result(mysql_)) mysql_free_result(result);
    return mysql_errno(mysql_) == 0;
}

// Returns the whole result as text, with SQL NULL as nullopt and so distinct from an empty string.
// A failed query gives an empty table, just like one without rows.
std::vector<std::vector<std::optional<QString>>> AdminConnection::rows(const QString& sql) {
    std::vector<std::vector<std::optional<QString>>> table;
    if (!mysql_) return table;
    const QByteArray text = sql.toUtf8();
    if (mysql_real_query(mysql_, text.constData(), static_cast<unsigned long>(text.size())) != 0) return table;
    MYSQL_RES* result = mysql_store_result(mysql_);
    if (!result) return table;
    const unsigned columns = mysql_num_fields(result);
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        // The lengths belong to the row just fetched. Using them keeps values that contain zero
        // bytes whole.
        const unsigned long* lengths = mysql_fetch_lengths(result);
        std::vector<std::optional<QString>> values;
        for (unsigned i = 0; i < columns; ++i) {
            if (row[i]) {
                values.emplace_back(QString::fromUtf8(row[i], static_cast<qsizetype>(lengths[i])));
            } else {
                values.emplace_back(std::nullopt);
            }
        }
        table.push_back(std::move(values));
    }
    mysql_free_result(result);
    return table;
}

// No value comes back for a failed query, for no rows and for a first field that is NULL.
std::optional<QString> AdminConnection::value(const QString& sql) {
    const auto table = rows(sql);
    if (table.empty() || table.front().empty()) return std::nullopt;
    return table.front().front();
}

CountingListener::CountingListener(Mode mode) : mode_(mode) {
    fd_ = boundSocket(port_);
    if (fd_ < 0 || ::listen(fd_, 16) != 0) return;
    // The thread starts last, when the socket already listens. If binding or listening failed
    // there is no thread and the count stays 0.
    thread_ = std::thread([this] { serve(); });
}

CountingListener::~CountingListener() {
    stop_ = true;
    // Joining comes before closing: the thread polls fd_ and appends to held_ without a lock, so
    // both may be touched only after it ends.
    if (thread_.joinable()) thread_.join();
    for (const int fd : held_) ::close(fd);
    if (fd_ >= 0) ::close(fd_);
}

void CountingListener::serve() {
    while (!stop_) {
        pollfd waiting{fd_, POLLIN, 0};
        // The 50 ms limit makes the loop look at stop_ regularly, so the destructor does not wait
        // for another client.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) continue;
        ++count_;
        if (mode_ == Mode::HangUp) {
            ::close(client);
        } else {
            // The connection stays open but nothing is ever sent on it, so a client waiting for
            // the server's greeting gets no answer.
            held_.push_back(client);
        }
    }
}

// Returns the count reached, which is below n after a timeout and may be above it, so callers must
// compare it themselves.
int CountingListener::waitForConnections(int n, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (count_.load() < n && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return count_.load();
}

// The port was bound but never listened on, so connecting to it is refused as long as no other
// process takes it. The result is 0 if no socket could be bound.
int closedPort() {
    int port = 0;
    const int fd = boundSocket(port);
    if (fd >= 0) ::close(fd);
    return port;
}

void pointLogAt(Corvane& app, int port) {
    app.config.logHost = QStringLiteral("127.0.0.1");
    app.config.logPort = port;
    app.config.logDatabase = QStringLiteral("corvane_log");
    app.config.logUser = QStringLiteral("corvane_log");
    app.config.logPassword = QStringLiteral("pw");
    app.config.logCaFile.clear();
}

ServerUsageLog& installServerLog(Corvane& app, std::shared_ptr<LogConnection> logDB) {
    auto log = std::make_unique<ServerUsageLog>(std::move(logDB));
    // Taken before the move, which hands over the pointer and leaves the object where it is. The
    // reference is good only while app.logThread holds this log.
    ServerUsageLog& installed = *log;
    app.logThread = std::move(log);
    return installed;
}

}  // namespace cvn::testing
