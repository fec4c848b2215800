#include "core/text_files.h"

#include "core/file_descriptor.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cvn {

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    bool open = false;  // characters seen since the last line end
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            lines.append(current);
            current.clear();
            open = false;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines.append(current);
    return lines;
}

namespace {

// An open descriptor of a regular file, closed when it goes. The file is
// opened without blocking, so that a FIFO or device put where a file was
// expected cannot stop the program, and its kind is taken from the open
// descriptor itself, not from the name, which may change meanwhile.
class RegularFile {
public:
    explicit RegularFile(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        fd_.reset(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd_.get() < 0) {
            reason_ = systemReason(errno);
            return;
        }
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0) {
            reason_ = systemReason(errno);
        } else if (!S_ISREG(info.st_mode)) {
            reason_ = QStringLiteral("not a regular file");
        } else {
            ok_ = true;
            permissions_ = static_cast<unsigned>(info.st_mode & 07777);
        }
    }
    bool ok() const { return ok_; }
    const QString& reason() const { return reason_; }
    unsigned permissions() const { return permissions_; }

    // Reads up to n bytes; false on a read error.
    bool read(qint64 n, QByteArray& bytes) {
        bytes.clear();
        char buffer[65536];
        while (bytes.size() < n) {
            const qint64 want = std::min<qint64>(static_cast<qint64>(sizeof buffer), n - bytes.size());
            const ssize_t got = ::read(fd_.get(), buffer, static_cast<size_t>(want));
            if (got < 0) {
                if (errno == EINTR) continue;
                reason_ = systemReason(errno);
                return false;
            }
            if (got == 0) break;
            bytes.append(buffer, static_cast<qsizetype>(got));
        }
        return true;
    }

private:
    FileDescriptor fd_;
    bool ok_ = false;
    unsigned permissions_ = 0;
    QString reason_;
};

}  // namespace

FileRead readRegularFile(const QString& path, qint64 mostBytes, QByteArray& bytes, QString& reason,
                         unsigned* permissions) {
    RegularFile file(path);
    if (permissions != nullptr) *permissions = file.permissions();
    if (!file.ok() || !file.read(mostBytes + 1, bytes)) {
        reason = file.reason();
        bytes.clear();
        return FileRead::Unreadable;
    }
    if (bytes.size() > mostBytes) {
        reason = QStringLiteral("larger than %1 bytes").arg(mostBytes);
        bytes.clear();
        return FileRead::TooLarge;
    }
    return FileRead::Read;
}

bool readRegularFileStart(const QString& path, qint64 n, QByteArray& bytes) {
    RegularFile file(path);
    return file.ok() && file.read(n, bytes);
}

}  // namespace cvn
