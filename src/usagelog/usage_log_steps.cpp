#include "usagelog/usage_log_steps.h"

#include "usagelog/log_connection.h"

#include <limits>

namespace cvn {

namespace {

const QString kProgName = QStringLiteral("Corvane");

}  // namespace

LogStepResult openUsageLog(LogConnection& db) {
    LogStepResult result;
    result.logOK = QStringLiteral("X");
    if (!db.connect() || db.errorNumber() != 0) return result;

    const std::optional<SqlRow> row =
        db.selectFirstRow("SELECT * FROM ProgTable WHERE ProgName = ?", {kProgName});
    if (db.errorNumber() != 0 || !row) return result;
    // A row without these columns is not a row this program can count in.
    if (!row->has(QStringLiteral("ProgVers")) || !row->has(QStringLiteral("ProgHits"))) return result;
    result.logProgVers = row->text(QStringLiteral("ProgVers"));
    const qint64 hits = row->integer(QStringLiteral("ProgHits")).value_or(0);

    // The new count is the value read plus one, written back.
    const qint64 counted = hits < std::numeric_limits<qint64>::max() ? hits + 1 : hits;
    db.execute("UPDATE ProgTable SET ProgHits = ? WHERE ProgName = ?", {counted, kProgName});
    if (db.errorNumber() != 0) return result;
    db.execute("COMMIT");
    result.logOK = QStringLiteral("Y");
    return result;
}

LogStepResult closeUsageLog(LogConnection& db, const LogClosingRecord& record) {
    // A fresh session first, so that a session the server has long dropped
    // does not swallow the record. A failed connect leaves everything as it
    // is; on a connection closed before, it always fails.
    if (!db.connect()) return {};

    const QString when = record.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (record.withLog) {
        db.execute("INSERT INTO LogTable (LogProg, LogUser, LogOS, LogDateTime, Log, logData) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {record.prog, record.user, record.os, when, record.log, record.data});
    } else {
        db.execute("INSERT INTO LogTable (LogProg, LogUser, LogOS, LogDateTime, logData) VALUES (?, ?, ?, ?, ?)",
                   {record.prog, record.user, record.os, when, record.data});
    }
    if (db.errorNumber() == 0) db.execute("COMMIT");
    db.close();
    return {};
}

}  // namespace cvn
