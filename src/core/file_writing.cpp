#include "core/file_writing.h"

#include "core/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cvn {

namespace {

constexpr int kRandomLength = 6;
constexpr char kRandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Ends the name of every temporary file, so that no file of the user's is
// taken for one.
constexpr char kTemporaryEnd[] = ".corvane-tmp";
constexpr qsizetype kTemporaryEndLength = qsizetype(sizeof kTemporaryEnd - 1);
// A temporary file this much older than a start cannot belong to a write
// still under way.
constexpr qint64 kStaleAfterMSecs = 3600 * 1000;

// The longest name a file may have in the open folder, in bytes.
long longestName(int folder) {
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// How the names of a file's temporaries begin: hidden, then the file's name
// and a point. A name too long to leave room for the rest is cut, at the
// start of a character.
QByteArray temporaryStem(const QByteArray& name, long longest) {
    const qsizetype room = qsizetype(longest) - 2 - kRandomLength - kTemporaryEndLength;
    qsizetype keep = std::clamp<qsizetype>(room, 0, name.size());
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return QByteArray(".") + name.left(keep) + QByteArray(".");
}

QByteArray temporaryName(const QByteArray& stem) {
    QByteArray text = stem;
    for (int i = 0; i < kRandomLength; ++i) {
        text += kRandomCharacters[QRandomGenerator::global()->bounded(int(sizeof kRandomCharacters - 1))];
    }
    return text + kTemporaryEnd;
}

bool isTemporaryName(QByteArrayView entry, const QByteArray& stem) {
    if (entry.size() != stem.size() + kRandomLength + kTemporaryEndLength || !entry.startsWith(stem) ||
        !entry.endsWith(kTemporaryEnd)) {
        return false;
    }
    for (const char c : entry.sliced(stem.size(), kRandomLength)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// The process's file creation mask, read without setting it: setting it to
// learn it would loosen, for a moment, what every other thread creates.
// Where the system does not tell, the strictest mask keeps a new file private.
mode_t creationMask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:")) continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return static_cast<mode_t>(mask & 0777);
        }
    }
    return 077;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The file a link in the path's place leads to, however many links deep; the
// path itself when it is no link, or a link that leads nowhere.
QString followedPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Removes the stale temporaries of the file: plain files by the name of its
// temporaries, last changed before the limit (milliseconds since the epoch).
void removeStaleTemporariesBeside(const QFileInfo& file, qint64 limit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(file.absolutePath()).constData()),
                                                  ::closedir);
    if (!dir) return;
    const int fd = ::dirfd(dir.get());
    const QByteArray stem = temporaryStem(QFile::encodeName(file.fileName()), longestName(fd));
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!isTemporaryName(QByteArrayView(entry->d_name), stem)) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000 >= limit) continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString& reason) {
    const QFileInfo target(followedPath(path));
    const QByteArray name = QFile::encodeName(target.fileName());
    const FileDescriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        reason = systemReason(errno);
        return false;
    }
    struct stat existing {};
    const bool exists = ::fstatat(folder.get(), name.constData(), &existing, 0) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        reason = systemReason(EISDIR);
        return false;
    }
    if (exists && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0) {
        reason = systemReason(errno);
        return false;
    }

    const QByteArray stem = temporaryStem(name, longestName(folder.get()));
    QByteArray temporary;
    FileDescriptor file;
    for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
        temporary = temporaryName(stem);
        // Private while it is written: the bytes may be meant for fewer
        // eyes than a new file's default permissions allow.
        file.reset(::openat(folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                            0600));
        if (file.get() < 0 && errno != EEXIST) break;
    }
    if (file.get() < 0) {
        reason = systemReason(errno);
        return false;
    }
    // Once written, the new file takes the permissions of the one it
    // replaces, or those any new file gets.
    const mode_t mode = exists ? (existing.st_mode & 0777) : (0666 & ~creationMask());
    const bool written = writeAll(file.get(), bytes) && ::fchmod(file.get(), mode) == 0 && ::fsync(file.get()) == 0 &&
                         file.close() &&
                         ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) == 0;
    if (!written) {
        reason = systemReason(errno);
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return false;
    }
    ::fsync(folder.get());
    return true;
}

void removeStaleTemporaries(const QString& path, const QDateTime& now) {
    const qint64 limit = now.toMSecsSinceEpoch() - kStaleAfterMSecs;
    const QFileInfo file(path);
    removeStaleTemporariesBeside(file, limit);
    const QFileInfo target(followedPath(path));
    if (target.absoluteFilePath() != file.absoluteFilePath()) removeStaleTemporariesBeside(target, limit);
}

bool makeFolders(const QString& folder, QString& reason) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    qsizetype at = 0;
    while (at < path.size()) {
        qsizetype end = path.indexOf(u'/', at + 1);
        if (end < 0) end = path.size();
        const QString step = path.left(end);
        at = end;
        if (step.isEmpty()) continue;
        const QByteArray local = QFile::encodeName(step);
        if (::mkdir(local.constData(), 0777) == 0) continue;
        int error = errno;
        if (error == EEXIST) {
            struct stat info {};
            if (::stat(local.constData(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
            error = ENOTDIR;
        }
        reason = QStringLiteral("the folder ") + QDir::toNativeSeparators(step) +
                 QStringLiteral(" cannot be created: ") + systemReason(error);
        return false;
    }
    return true;
}

Renamed renameWithoutReplacing(const QString& from, const QString& to, QString& reason) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        return Renamed::Done;
    }
    int error = errno;
    // A file system that cannot rename without replacing: look first.
    if (error == EINVAL || error == ENOSYS) {
        struct stat info {};
        if (::lstat(target.constData(), &info) == 0) {
            error = EEXIST;
        } else if (::rename(source.constData(), target.constData()) == 0) {
            return Renamed::Done;
        } else {
            error = errno;
        }
    }
    reason = systemReason(error);
    return error == EEXIST ? Renamed::NameTaken : Renamed::Failed;
}

}  // namespace cvn
