#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace cvn {

// Writes the bytes to a temporary file beside the path (its name followed by
// "." and six letters or digits) and renames it over the path, so that a
// failed write leaves the old file as it was. A symbolic link in the path's
// place is followed: the file it leads to is replaced. The temporary file is
// made and renamed inside its folder, so a name that only just fits the
// system's longest path is written like any other. False, with the reason in
// the system's words, when the write failed; the temporary file is then gone.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString& reason);

// Removes the temporary files that writeFileAtomically left beside the file
// of this name in the folder when it was cut short (a kill between the write
// and the rename): plain files of that name pattern last changed before the
// given time. Anything else, links and folders included, stays.
void removeStaleTemporaries(const QString& folder, const QString& name, const QDateTime& before);

// Creates the folder and every missing folder above it. False, with the
// reason naming the folder that could not be made, when one of them fails.
bool makeFolders(const QString& folder, QString& reason);

enum class Renamed { Done, NameTaken, Failed };

// Renames a file without ever replacing what already bears the new name.
// On failure, reason gives the system's words.
Renamed renameWithoutReplacing(const QString& from, const QString& to, QString& reason);

}  // namespace cvn
