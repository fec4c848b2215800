#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace cvn {

// Writes the bytes to a temporary file beside the path and renames it over
// the path, so that a failed write leaves the old file as it was. The
// temporary file is hidden and its name ends in the program's own ending,
// so that it is never taken for a file of the user's; it is readable by its
// owner alone until the bytes are written, and then takes the permissions
// of the file it replaces, or those of any new file. A symbolic link in the
// path's place is followed: the file it leads to is replaced. The temporary
// file is made and renamed inside its folder, so a name that only just fits
// the system's longest path is written like any other. False, with the
// reason in the system's words, when the write failed; the temporary file is
// then gone.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString& reason);

// Removes the temporary files that writeFileAtomically left beside the file
// at the path, or beside the file a link there leads to, when it was cut
// short (a kill between the write and the rename): plain files named as its
// temporaries are, last changed more than an hour before now, so that a
// write under way in another copy of the program keeps its own. Anything
// else, links and folders included, stays.
void removeStaleTemporaries(const QString& path, const QDateTime& now);

// Creates the folder and every missing folder above it. False, with the
// reason naming the folder that could not be made, when one of them fails.
bool makeFolders(const QString& folder, QString& reason);

enum class Renamed { Done, NameTaken, Failed };

// Renames a file without ever replacing what already bears the new name.
// On failure, reason gives the system's words.
Renamed renameWithoutReplacing(const QString& from, const QString& to, QString& reason);

}  // namespace cvn
