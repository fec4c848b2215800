#pragma once

#include "core/usage_log.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

struct st_mysql;

namespace cvn {

// Statement text for the usage-log server. It can only be made from a string
// literal, so no value can ever be pasted into a statement: values travel as
// bound parameters.
class SqlText {
public:
    template <std::size_t N>
    consteval SqlText(const char (&text)[N]) : text_(text) {}  // NOLINT: implicit on purpose
    const char* text() const { return text_; }

private:
    const char* text_;
};

// A value bound to a statement parameter.
using SqlValue = std::variant<QString, qint64>;

// The first row of a result, its columns found by name (ignoring letter case).
class SqlRow {
public:
    void add(QString name, std::optional<QString> value) { columns_.emplace_back(std::move(name), std::move(value)); }
    bool has(const QString& name) const { return find(name) != nullptr; }
    // The column as text; empty for NULL or a missing column.
    QString text(const QString& name) const;
    // The column as an integer; nothing for NULL, a missing column or a
    // value that is not a whole number.
    std::optional<qint64> integer(const QString& name) const;

private:
    const std::optional<QString>* find(const QString& name) const;
    std::vector<std::pair<QString, std::optional<QString>>> columns_;
};

// One connection to the usage-log server over MariaDB Connector/C.
//
// Every operation reports success and leaves its error number (0 after a
// success) for errorNumber(). After close() the connection is closed for
// good: a later connect or statement fails cleanly and touches nothing.
// An object is used by one thread at a time; the log thread hands it over to
// the user-interface thread only through its guarded result.
class LogConnection {
public:
    using Settings = LogConnectionSettings;

    // The error number of operations on a connection that is not open.
    static constexpr unsigned kNotOpen = 2006;

    explicit LogConnection(Settings settings);
    ~LogConnection();
    LogConnection(const LogConnection&) = delete;
    LogConnection& operator=(const LogConnection&) = delete;

    // Opens a new session; an open session is ended first.
    bool connect();
    // Runs a statement that returns rows; the first row, or nothing when there
    // is none or the statement failed (then errorNumber() is not 0).
    std::optional<SqlRow> selectFirstRow(SqlText sql, std::initializer_list<SqlValue> values);
    // Runs a statement without result rows.
    bool execute(SqlText sql, std::initializer_list<SqlValue> values = {});
    // Ends the session and marks the connection closed for good. Harmless on
    // a connection that is already closed.
    void close();

    unsigned errorNumber() const { return error_; }
    bool isOpen() const { return mysql_ != nullptr; }
    bool isClosed() const { return closed_; }

private:
    void endSession();
    bool fail(unsigned error);

    Settings settings_;
    st_mysql* mysql_ = nullptr;
    bool closed_ = false;
    unsigned error_ = 0;
};

}  // namespace cvn
