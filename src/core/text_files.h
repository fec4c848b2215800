#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cvn {

// The lines of a text. A line ends at CR LF, LF or a lone CR; a line end
// after the last line does not start another line.
QStringList splitLines(const QString& text);

enum class FileRead { Read, Unreadable, TooLarge };

// Reads a regular file whole when it holds at most mostBytes bytes. A
// folder, FIFO, socket or device is refused as unreadable without waiting
// on it; a larger file is refused as too large. On refusal, reason says why
// in words for a notice. When permissions is given, it receives the file's
// permission bits (as chmod takes them), taken from the descriptor that was
// read, so they belong to the very file read.
FileRead readRegularFile(const QString& path, qint64 mostBytes, QByteArray& bytes, QString& reason,
                         unsigned* permissions = nullptr);

// The first bytes of a regular file, at most n of them. False for anything
// that is not a readable regular file.
bool readRegularFileStart(const QString& path, qint64 n, QByteArray& bytes);

}  // namespace cvn
