/*
 * Builds the text that names an operating system, in two independent ways. decodeVersionRecord
 * reads a binary Windows record field by field and looks the version up in windowsVersionName.
 * Corvane::getOSversion gathers the os-release text and the kernel release from the running system
 * and leaves the wording to linuxOsName, whose result depends on its arguments alone.
 */
#include "core/os_name.h"

#include "core/corvane.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <sys/utsname.h>

#include <cstring>

namespace cvn {

namespace {

constexpr int kWideRecordSize = 276;
constexpr int kServicePackOffset = 20;

// Assembles the number low byte first, whatever the machine's own order: the bytes 28 0A 00 00
// (hex) give 2600. A record too short for the field gives 0.
quint32 readUint32(const QByteArray& record, int offset) {
    if (record.size() < offset + 4) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(record.constData() + offset);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

QString readServicePack(const QByteArray& record) {
    QString text;
    if (record.size() >= kWideRecordSize) {
        // Ends at a zero unit or the record's end; testing i + 1 keeps an odd last byte from being
        // read as half a unit.
        for (int i = kServicePackOffset; i + 1 < record.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(record[i]);
            const auto hi = static_cast<unsigned char>(record[i + 1]);
            const char16_t unit = static_cast<char16_t>(lo | (hi << 8));
            if (unit == 0) break;
            text.append(QChar(unit));
        }
    } else {
        QByteArray bytes;
        for (int i = kServicePackOffset; i < record.size() && record[i] != '\0'; ++i) bytes.append(record[i]);
        text = QString::fromLatin1(bytes);
    }
    return text.trimmed();
}

}  // namespace

QString windowsVersionName(quint32 major, quint32 minor) {
    switch (major) {
    case 3:
        return QStringLiteral("Windows NT 3.51");
    case 4:
        switch (minor) {
        case 0: return QStringLiteral("Windows 95/NT 4.0");
        case 10: return QStringLiteral("Windows 98");
        case 90: return QStringLiteral("Windows Me");
        default: break;
        }
        // Without this break, an unlisted minor would run on into the next major's table: 4.1
        // would be named Windows XP.
        break;
    case 5:
        switch (minor) {
        case 0: return QStringLiteral("Windows 2000");
        case 1: return QStringLiteral("Windows XP");
        case 2: return QStringLiteral("Windows Server 2003");
        default: break;
        }
        break;
    case 6:
        switch (minor) {
        case 0: return QStringLiteral("Windows Vista");
        case 1: return QStringLiteral("Windows 7");
        case 2: return QStringLiteral("Windows 8?");
        case 3: return QStringLiteral("Windows 9?");
        case 4: return QStringLiteral("Windows 10?");
        case 5: return QStringLiteral("Windows 11?");
        case 6: return QStringLiteral("Windows 12?");
        default: break;
        }
        break;
    default:
        break;
    }
    return QStringLiteral("Windows");
}

// Version 5.1, build 2600 and "Service Pack 3" give "Windows XP Build 2600 Service Pack 3". An
// empty record gives "Windows Build 0 ", trailing blank included.
QString decodeVersionRecord(const QByteArray& record) {
    const quint32 major = readUint32(record, 4);
    const quint32 minor = readUint32(record, 8);
    const quint32 build = readUint32(record, 12);
    return windowsVersionName(major, minor) + QStringLiteral(" Build ") + QString::number(build) +
           QStringLiteral(" ") + readServicePack(record);
}

QString linuxOsName(const QString& osReleaseText, const QString& kernelVersion) {
    QString pretty = QStringLiteral("Linux");
    static const QRegularExpression kLineEnds(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : osReleaseText.split(kLineEnds)) {
        if (!line.startsWith(QStringLiteral("PRETTY_NAME="))) continue;
        QString value = line.mid(12).trimmed();
        // Strips only a matching pair of quotes; the size test keeps a lone quote from counting as
        // both ends.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        if (!value.isEmpty()) pretty = value;
        // The first such line decides, even when its value is empty and the name stays "Linux".
        break;
    }
    return pretty + QStringLiteral(" Build 0 ") + kernelVersion.trimmed();
}

QString Corvane::getOSversion() const {
    CVN_METHOD("Corvane.getOSversion");
    QString osRelease;
    QFile file(QStringLiteral("/etc/os-release"));
    // A file that cannot be opened leaves the text empty, which gives "Linux"; at most 16 KB are
    // read.
    if (file.open(QIODevice::ReadOnly)) osRelease = QString::fromUtf8(file.read(16 * 1024));
    struct utsname names;
    QString kernel;
    if (uname(&names) == 0) kernel = QString::fromLocal8Bit(names.release);
    return linuxOsName(osRelease, kernel);
}

}  // namespace cvn
