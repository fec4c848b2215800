#pragma once

#include <QString>

namespace cvn {

// Values that are not part of the code or the preferences file: they come
// from "Corvane/corvane.conf" (key = value lines) in the configuration
// folder, each overridable by an environment variable CORVANE_<KEY>.
struct Config {
    QString adminAccount;     // admin
    QString downloadPage;     // download_page
    QString feedbackAddress;  // feedback_address
    QString logHost;          // log_host; empty: the usage log is off
    int logPort = 3306;       // log_port
    QString logDatabase;      // log_database
    QString logUser;          // log_user
    QString logPassword;      // log_password, never shown or logged
    QString logCaFile;        // log_ca: verify the server with this CA

    // Non-empty when the file was refused; the caller shows it as a notice.
    QString refusedNotice;

    bool logConfigured() const { return !logHost.isEmpty(); }
};

Config loadConfig(const QString& configFolder);

}  // namespace cvn
