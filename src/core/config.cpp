/*
 * Builds the program's configuration in layers: built-in defaults, then the values of the
 * configuration file, then environment variables, each layer overwriting the one before. File and
 * environment are both reduced to a hash of lower-case keys and trimmed texts, so one routine
 * applies either. A file that is refused contributes nothing but a notice, and it also keeps the
 * usage log off whatever the environment says.
 */
#include "core/config.h"

#include "core/text_files.h"

#include <QHash>
#include <QRegularExpression>

#include <sys/stat.h>

namespace cvn {

namespace {

constexpr qint64 kMaxConfigBytes = 64 * 1024;

// Keys are lower-cased and the last of duplicate keys wins. Only the first "=" splits a line, so
// "Log_Password = a=b" gives "log_password" with the value "a=b".
QHash<QString, QString> keyValues(const QByteArray& bytes) {
    QHash<QString, QString> values;
    const QStringList lines = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        // Skips a line without "=" (-1) and one whose key is empty (0).
        if (eq <= 0) continue;
        values.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return values;
}

bool readableByOthers(unsigned permissions) { return (permissions & (S_IRGRP | S_IROTH)) != 0; }

// Keys absent from values leave their fields as they are, which is what lets the layers stack. A
// key present with an empty text does overwrite.
void apply(Config& config, const QHash<QString, QString>& values) {
    auto take = [&values](const char* key, QString& target) {
        const auto it = values.constFind(QString::fromLatin1(key));
        if (it != values.constEnd()) target = it.value();
    };
    take("admin", config.adminAccount);
    take("download_page", config.downloadPage);
    take("feedback_address", config.feedbackAddress);
    take("log_host", config.logHost);
    take("log_database", config.logDatabase);
    take("log_user", config.logUser);
    take("log_password", config.logPassword);
    take("log_ca", config.logCaFile);
    const auto port = values.constFind(QStringLiteral("log_port"));
    if (port != values.constEnd()) {
        bool ok = false;
        const int value = port.value().toInt(&ok);
        // A port that is not a number or lies outside 1 to 65535 is ignored, and the earlier value
        // stays.
        if (ok && value > 0 && value < 65536) config.logPort = value;
    }
}

QHash<QString, QString> environmentValues() {
    static const char* const kKeys[] = {"admin",    "download_page", "feedback_address",
                                        "log_host", "log_port",      "log_database",
                                        "log_user", "log_password",  "log_ca"};
    QHash<QString, QString> values;
    for (const char* key : kKeys) {
        const QByteArray name = "CORVANE_" + QByteArray(key).toUpper();
        // A variable that is set but empty still counts, so an empty CORVANE_LOG_HOST turns off a
        // log that the file configured.
        if (qEnvironmentVariableIsSet(name.constData())) {
            values.insert(QString::fromLatin1(key), qEnvironmentVariable(name.constData()).trimmed());
        }
    }
    return values;
}

}  // namespace

Config loadConfig(const QString& configFolder) {
    Config config;
    config.downloadPage = QStringLiteral("https://corvane.example.org/download");
    config.feedbackAddress = QStringLiteral("feedback@example.org");

    const QString path = configFolder + QStringLiteral("/Corvane/corvane.conf");
    // Read without waiting on whatever stands in the file's place; a file
    // that cannot be read counts as none. Its permissions are those of the
    // file read, not of whatever the name leads to a moment later.
    QByteArray bytes;
    QString reason;
    unsigned permissions = 0;
    if (readRegularFile(path, kMaxConfigBytes, bytes, reason, &permissions) == FileRead::Read) {
        const QHash<QString, QString> values = keyValues(bytes);
        const bool holdsPassword = !values.value(QStringLiteral("log_password")).isEmpty();
        // An empty password does not cause a refusal, whatever the permissions.
        if (holdsPassword && readableByOthers(permissions)) {
            config.refusedNotice = QStringLiteral("The configuration file ") + path +
                                   QStringLiteral(" holds a password but other users can read it.") +
                                   QStringLiteral("\r\nIt is ignored, and the usage log stays off.");
        } else {
            apply(config, values);
        }
    }
    apply(config, environmentValues());
    // Must follow the environment step, which could otherwise set the host again.
    if (!config.refusedNotice.isEmpty()) config.logHost.clear();
    return config;
}

}  // namespace cvn
