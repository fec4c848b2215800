#include "core/config.h"

#include <QFile>
#include <QFileDevice>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace cvn {

namespace {

constexpr qint64 kMaxConfigBytes = 64 * 1024;

QHash<QString, QString> readKeyValues(QFile& file) {
    QHash<QString, QString> values;
    const QByteArray bytes = file.read(kMaxConfigBytes);
    const QStringList lines = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        values.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return values;
}

bool readableByOthers(const QFile& file) {
    const QFileDevice::Permissions perms = file.permissions();
    return perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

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
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QHash<QString, QString> values = readKeyValues(file);
        const bool holdsPassword = !values.value(QStringLiteral("log_password")).isEmpty();
        if (holdsPassword && readableByOthers(file)) {
            config.refusedNotice = QStringLiteral("The configuration file ") + path +
                                   QStringLiteral(" holds a password but other users can read it.") +
                                   QStringLiteral("\r\nIt is ignored, and the usage log stays off.");
        } else {
            apply(config, values);
        }
    }
    apply(config, environmentValues());
    if (!config.refusedNotice.isEmpty()) config.logHost.clear();
    return config;
}

}  // namespace cvn
