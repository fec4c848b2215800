/*
 * Runs one parameterised statement at a time on a MariaDB session and hands back at most the first
 * row as pairs of column name and text. connect() has to succeed first; each statement then goes
 * through prepare, bind and execute, and a select also fetches, on a handle that is closed before
 * the call returns. The helpers return an error number, 0 for success, which the connection stores
 * in error_, so a caller can tell an empty result from a failed one. Once closed_ is set,
 * connect() refuses, so the session stays ended.
 */
#include "usagelog/log_connection.h"

#include "core/texts.h"

#include <errmsg.h>
#include <mysql.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace cvn {

namespace {

// A server may send columns of any length; the log reads short texts only.
constexpr unsigned long kMaxColumnBytes = 64 * 1024;

void initLibraryOnce() {
    // Library initialisation is not thread-safe, and connections may be opened on different
    // threads, so the flag makes later callers wait for the first.
    static std::once_flag once;
    std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

// Called after a call has failed. A zero from the library would pass for success further up, so it
// becomes CR_UNKNOWN_ERROR.
unsigned errorOf(MYSQL_STMT* stmt) {
    const unsigned error = mysql_stmt_errno(stmt);
    return error != 0 ? error : CR_UNKNOWN_ERROR;
}

// Owns the statement, so each early return in the callers still closes it. stmt is null when the
// library could not create one; callers check that before use.
struct StatementHandle {
    explicit StatementHandle(MYSQL* mysql) : stmt(mysql_stmt_init(mysql)) {}
    ~StatementHandle() {
        if (stmt) mysql_stmt_close(stmt);
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;
    MYSQL_STMT* stmt;
};

// The metadata is a separate allocation that closing the statement does not free. result is null
// for a statement that yields no columns.
struct ResultMetadata {
    explicit ResultMetadata(MYSQL_STMT* stmt) : result(mysql_stmt_result_metadata(stmt)) {}
    ~ResultMetadata() {
        if (result) mysql_free_result(result);
    }
    ResultMetadata(const ResultMetadata&) = delete;
    ResultMetadata& operator=(const ResultMetadata&) = delete;
    MYSQL_RES* result;
};

// The bound values of one execution, with storage that outlives it.
class Parameters {
public:
    // All four vectors get their final size up front, because each bind keeps raw addresses into
    // the other three; growing one later would leave those dangling. A value uses the slot of its
    // own position: for {5, "abc"}, numbers_[0] holds 5 and texts_[1] holds the three bytes.
    explicit Parameters(std::initializer_list<SqlValue> values)
        : texts_(values.size()), numbers_(values.size()), lengths_(values.size()), binds_(values.size()) {
        std::size_t i = 0;
        for (const SqlValue& value : values) {
            MYSQL_BIND& bind = binds_[i];
            // Zeroed fields mean not NULL and signed, which is what a qint64 needs.
            std::memset(&bind, 0, sizeof bind);
            if (const QString* text = std::get_if<QString>(&value)) {
                texts_[i] = text->toUtf8();
                // The length counts UTF-8 bytes, not characters: "é" gives 2.
                lengths_[i] = static_cast<unsigned long>(texts_[i].size());
                bind.buffer_type = MYSQL_TYPE_STRING;
                bind.buffer = texts_[i].data();
                bind.buffer_length = lengths_[i];
                bind.length = &lengths_[i];
            } else {
                numbers_[i] = std::get<qint64>(value);
                bind.buffer_type = MYSQL_TYPE_LONGLONG;
                bind.buffer = &numbers_[i];
            }
            ++i;
        }
    }
    std::size_t count() const { return binds_.size(); }
    MYSQL_BIND* binds() { return binds_.data(); }

private:
    std::vector<QByteArray> texts_;
    std::vector<long long> numbers_;
    std::vector<unsigned long> lengths_;
    std::vector<MYSQL_BIND> binds_;
};

// Prepares the fixed statement text, binds the values and executes it.
unsigned prepareAndExecute(MYSQL_STMT* stmt, SqlText sql, std::initializer_list<SqlValue> values) {
    if (mysql_stmt_prepare(stmt, sql.text(), static_cast<unsigned long>(std::strlen(sql.text()))) != 0) {
        return errorOf(stmt);
    }
    // The library reads one bind per placeholder, so with fewer values than placeholders it would
    // run past the end of the array.
    if (mysql_stmt_param_count(stmt) != values.size()) return CR_INVALID_PARAMETER_NO;
    // Execution reads the values through the bound addresses, so this object has to live until
    // mysql_stmt_execute returns.
    Parameters parameters(values);
    if (parameters.count() > 0 && mysql_stmt_bind_param(stmt, parameters.binds()) != 0) return errorOf(stmt);
    if (mysql_stmt_execute(stmt) != 0) return errorOf(stmt);
    return 0;
}

// One column of the fetched row as text, at most kMaxColumnBytes long.
unsigned fetchText(MYSQL_STMT* stmt, unsigned column, unsigned long length, QString& text) {
    // A length of 100000 gives a buffer of 65536 bytes, and the rest of the column is dropped
    // without an error. A length of 0 skips the fetch and yields empty text.
    QByteArray bytes(static_cast<qsizetype>(std::min(length, kMaxColumnBytes)), '\0');
    if (!bytes.isEmpty()) {
        MYSQL_BIND bind;
        std::memset(&bind, 0, sizeof bind);
        unsigned long fetched = 0;
        my_bool isNull = 0;
        my_bool truncated = 0;
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = bytes.data();
        bind.buffer_length = static_cast<unsigned long>(bytes.size());
        bind.length = &fetched;
        bind.is_null = &isNull;
        bind.error = &truncated;
        if (mysql_stmt_fetch_column(stmt, &bind, column, 0) != 0) return errorOf(stmt);
    }
    text = QString::fromUtf8(bytes);
    return 0;
}

// The first row of an executed statement. Each column is first fetched with
// no room, which tells its length, then read into a buffer of that size.
unsigned fetchFirstRow(MYSQL_STMT* stmt, std::optional<SqlRow>& row) {
    const ResultMetadata metadata(stmt);
    if (!metadata.result) return errorOf(stmt);
    // Buffers the whole result in the client, so reading just one row leaves no unread rows
    // pending on the connection.
    if (mysql_stmt_store_result(stmt) != 0) return errorOf(stmt);
    const unsigned count = mysql_num_fields(metadata.result);
    const MYSQL_FIELD* fields = mysql_fetch_fields(metadata.result);
    std::vector<MYSQL_BIND> binds(count);
    std::vector<unsigned long> lengths(count, 0);
    std::vector<my_bool> nulls(count, 0);
    std::vector<my_bool> truncated(count, 0);
    // The columns can share this one byte because a buffer length of 0 lets nothing be written to
    // it.
    char noRoom[1] = {0};
    for (unsigned i = 0; i < count; ++i) {
        std::memset(&binds[i], 0, sizeof binds[i]);
        binds[i].buffer_type = MYSQL_TYPE_STRING;
        binds[i].buffer = noRoom;
        binds[i].buffer_length = 0;
        binds[i].length = &lengths[i];
        binds[i].is_null = &nulls[i];
        binds[i].error = &truncated[i];
    }
    if (count > 0 && mysql_stmt_bind_result(stmt, binds.data()) != 0) return errorOf(stmt);
    const int fetched = mysql_stmt_fetch(stmt);
    // No row is a success: row stays empty and the error is 0.
    if (fetched == MYSQL_NO_DATA) return 0;
    // Truncation is the expected outcome here, since any column with content overflows a buffer of
    // size 0.
    if (fetched != 0 && fetched != MYSQL_DATA_TRUNCATED) return errorOf(stmt);

    SqlRow result;
    for (unsigned i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(fields[i].name, static_cast<qsizetype>(fields[i].name_length));
        // A NULL column is still added under its name, so has() finds it while text() and
        // integer() report no value.
        if (nulls[i]) {
            result.add(name, std::nullopt);
            continue;
        }
        QString text;
        if (const unsigned error = fetchText(stmt, i, lengths[i], text)) return error;
        result.add(name, text);
    }
    // Assigned after the last column has been read, so a failure midway never hands out a partial
    // row.
    row = std::move(result);
    return 0;
}

}  // namespace

// With duplicate column names the first one wins. The pointer refers into columns_ and is valid
// until the next add().
const std::optional<QString>* SqlRow::find(const QString& name) const {
    for (const auto& [columnName, value] : columns_) {
        if (textEq(columnName, name)) return &value;
    }
    return nullptr;
}

QString SqlRow::text(const QString& name) const {
    const std::optional<QString>* value = find(name);
    return value && *value ? **value : QString();
}

// Spaces around the digits are accepted: " 42 " gives 42. "12.5" and numbers beyond the 64-bit
// range give nothing.
std::optional<qint64> SqlRow::integer(const QString& name) const {
    const std::optional<QString>* value = find(name);
    if (!value || !*value) return std::nullopt;
    bool ok = false;
    const qint64 number = (*value)->trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return number;
}

LogConnection::LogConnection(Settings settings) : settings_(std::move(settings)) {}

LogConnection::~LogConnection() { endSession(); }

// Returns false so that callers can record the error and leave in one statement.
bool LogConnection::fail(unsigned error) {
    error_ = error;
    return false;
}

void LogConnection::endSession() {
    if (mysql_) mysql_close(mysql_);
    // Clearing the pointer lets close() and the destructor both come through here without closing
    // the session twice.
    mysql_ = nullptr;
}

bool LogConnection::connect() {
    if (closed_) return fail(kNotOpen);
    // Ending the old session first means that after any failure below mysql_ is null, and
    // statements report kNotOpen.
    endSession();
    // Without a host the client library would fall back to a local default;
    // the log talks to the configured server or to nobody.
    if (settings_.host.isEmpty()) return fail(CR_UNKNOWN_HOST);

    initLibraryOnce();
    MYSQL* mysql = mysql_init(nullptr);
    if (!mysql) return fail(CR_OUT_OF_MEMORY);
    // Options take effect only if set before mysql_real_connect. A run that ThreadLog has detached
    // relies on these time-outs to come to an end.
    unsigned timeout = settings_.timeoutSeconds;
    mysql_options(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_options(mysql, MYSQL_OPT_READ_TIMEOUT, &timeout);
    mysql_options(mysql, MYSQL_OPT_WRITE_TIMEOUT, &timeout);
    // Without this, the host name "localhost" would select a local socket on Unix, and the port
    // would be ignored.
    unsigned protocol = MYSQL_PROTOCOL_TCP;
    mysql_options(mysql, MYSQL_OPT_PROTOCOL, &protocol);
    // A server must never be able to ask for a local file.
    unsigned localInfile = 0;
    mysql_options(mysql, MYSQL_OPT_LOCAL_INFILE, &localInfile);
    mysql_options(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const QByteArray caFile = settings_.caFile.toLocal8Bit();
    // Naming a CA file makes TLS mandatory and has the server certificate checked; with an empty
    // path these three options keep the library's defaults.
    if (!caFile.isEmpty()) {
        my_bool on = 1;
        mysql_options(mysql, MYSQL_OPT_SSL_CA, caFile.constData());
        mysql_options(mysql, MYSQL_OPT_SSL_ENFORCE, &on);
        mysql_options(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
    }

    const QByteArray host = settings_.host.toUtf8();
    const QByteArray user = settings_.user.toUtf8();
    QByteArray password = settings_.password.toUtf8();
    const QByteArray database = settings_.database.toUtf8();
    MYSQL* connected =
        mysql_real_connect(mysql, host.constData(), user.constData(), password.constData(),
                           database.isEmpty() ? nullptr : database.constData(),
                           static_cast<unsigned>(settings_.port), nullptr, 0);
    // Wipes this UTF-8 copy. settings_ keeps the password, because closeUsageLog connects again
    // with it.
    password.fill('\0');
    if (!connected) {
        // The error number lives in the handle, so it is read before mysql_close frees it.
        const unsigned error = mysql_errno(mysql);
        mysql_close(mysql);
        return fail(error != 0 ? error : CR_UNKNOWN_ERROR);
    }
    mysql_ = mysql;
    error_ = 0;
    return true;
}

std::optional<SqlRow> LogConnection::selectFirstRow(SqlText sql, std::initializer_list<SqlValue> values) {
    if (!mysql_) {
        fail(kNotOpen);
        return std::nullopt;
    }
    const StatementHandle handle(mysql_);
    if (!handle.stmt) {
        fail(CR_OUT_OF_MEMORY);
        return std::nullopt;
    }
    std::optional<SqlRow> row;
    error_ = prepareAndExecute(handle.stmt, sql, values);
    // Fetching after a failed execute would replace the first error with a follow-up one.
    if (error_ == 0) error_ = fetchFirstRow(handle.stmt, row);
    if (error_ != 0) return std::nullopt;
    return row;
}

bool LogConnection::execute(SqlText sql, std::initializer_list<SqlValue> values) {
    if (!mysql_) return fail(kNotOpen);
    const StatementHandle handle(mysql_);
    if (!handle.stmt) return fail(CR_OUT_OF_MEMORY);
    error_ = prepareAndExecute(handle.stmt, sql, values);
    return error_ == 0;
}

void LogConnection::close() {
    endSession();
    closed_ = true;
}

}  // namespace cvn
