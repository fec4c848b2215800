#include "core/file_writing.h"

#include "core/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cvn {

namespace {

constexpr int kSuffixLength = 6;
constexpr char kSuffixCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString temporaryName(const QString& name) {
    QString text = name + QStringLiteral(".");
    for (int i = 0; i < kSuffixLength; ++i) {
        const int pick = QRandomGenerator::global()->bounded(int(sizeof kSuffixCharacters - 1));
        text += QLatin1Char(kSuffixCharacters[pick]);
    }
    return text;
}

bool isTemporaryName(const QString& entry, const QString& name) {
    if (entry.size() != name.size() + 1 + kSuffixLength || !entry.startsWith(name + QStringLiteral("."))) {
        return false;
    }
    for (qsizetype i = name.size() + 1; i < entry.size(); ++i) {
        const char16_t c = entry[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    }
    return true;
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

    QByteArray temporary;
    FileDescriptor file;
    for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
        temporary = QFile::encodeName(temporaryName(target.fileName()));
        file.reset(::openat(folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                            0666));
        if (file.get() < 0 && errno != EEXIST) break;
    }
    if (file.get() < 0) {
        reason = systemReason(errno);
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    const bool written = (!exists || ::fchmod(file.get(), existing.st_mode & 0777) == 0) &&
                         writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close() &&
                         ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) == 0;
    if (!written) {
        reason = systemReason(errno);
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return false;
    }
    ::fsync(folder.get());
    return true;
}

void removeStaleTemporaries(const QString& folder, const QString& name, const QDateTime& before) {
    const FileDescriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return;
    const QStringList entries =
        QDir(folder).entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    const qint64 limit = before.toSecsSinceEpoch();
    for (const QString& entry : entries) {
        if (!isTemporaryName(entry, name)) continue;
        const QByteArray local = QFile::encodeName(entry);
        struct stat info {};
        if (::fstatat(dir.get(), local.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_mtim.tv_sec >= limit) continue;
        ::unlinkat(dir.get(), local.constData(), 0);
    }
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
