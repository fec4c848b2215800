/*
 * Prepares plain values for the usage log: the server settings copied out of the configuration,
 * and the scenarios text of the closing record.
 */
#include "core/config.h"
#include "core/usage_log.h"

namespace cvn {

LogConnectionSettings logConnectionSettings(const Config& config) {
    LogConnectionSettings settings;
    settings.host = config.logHost;
    settings.port = config.logPort;
    settings.database = config.logDatabase;
    settings.user = config.logUser;
    settings.password = config.logPassword;
    settings.caFile = config.logCaFile;
    settings.timeoutSeconds = 5;
    return settings;
}

QString closingLogData(const QString& logData) {
    QString entries = logData;
    entries.chop(1);  // the separator after the last entry
    // Without entries there is nothing to chop, and the text is "Scenario: .".
    return QStringLiteral("Scenario") + (logData.size() > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(": ") +
           entries + QStringLiteral(".");
}

}  // namespace cvn
