#pragma once

#include <QByteArray>
#include <QString>

namespace cvn {

// Windows version names by major and minor version ("Windows" for any
// pair not in the table).
QString windowsVersionName(quint32 major, quint32 minor);

// Decodes a Windows version-information record: 276 bytes with a UTF-16
// service-pack text, or 148 bytes with an 8-bit one. Gives the version name,
// " Build ", the build number, a blank and the trimmed service-pack text.
QString decodeVersionRecord(const QByteArray& record);

// The name of a Linux system: the distribution's pretty name from the text
// of /etc/os-release, " Build 0 " and the kernel version.
QString linuxOsName(const QString& osReleaseText, const QString& kernelVersion);

}  // namespace cvn
