// The temporary file of an atomic write: private while it is written, named
// so that nothing of the user's is taken for one, and cleared once it is
// stale.
#include "core/file_writing.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace cvn {
namespace {

// What the folder held at the moment a write ran into the file size limit:
// taken by the signal that the limit raises on the writing thread, before
// the write has returned. Only calls that a signal handler may make.
struct Glimpse {
    int folder = -1;               // the folder looked into
    const char* skipped = nullptr;  // the name of the file written
    int others = 0;                 // entries beside it
    char name[NAME_MAX + 1] = {};   // the last of them
    mode_t mode = 0;                // its permission bits
};
Glimpse glimpse;

void takeGlimpse(int) {
    const int fd = ::openat(glimpse.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    alignas(dirent64) char buffer[4096];
    for (ssize_t n; (n = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
                std::strcmp(name, glimpse.skipped) == 0) {
                continue;
            }
            struct stat info {};
            if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            ++glimpse.others;
            glimpse.mode = info.st_mode & 07777;
            std::strncpy(glimpse.name, name, NAME_MAX);
        }
    }
    ::close(fd);
}

// Sets the process's file creation mask for as long as it lives.
class CreationMask {
public:
    explicit CreationMask(mode_t mask) : saved_(::umask(mask)) {}
    ~CreationMask() { ::umask(saved_); }
    CreationMask(const CreationMask&) = delete;
    CreationMask& operator=(const CreationMask&) = delete;

private:
    mode_t saved_;
};

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void setModified(const QString& path, const QDateTime& when) {
    const qint64 ms = when.toMSecsSinceEpoch();
    const timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

class TemporaryFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Leaves the file of that name with the given permissions, or no file.
    void placeOldFile(const QString& name, std::optional<mode_t> mode) const {
        QFile::remove(path(name));
        if (!mode) return;
        write(name, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path(name)).constData(), *mode), 0);
    }

    // Writes far more than the file size limit lets through, so that the
    // write fails midway, and looks into the folder at that moment. The
    // glimpse is empty when the write never reached the limit.
    Glimpse writeCutShort(const QString& name) {
        const QByteArray local = QFile::encodeName(name);
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_GE(folder, 0);
        glimpse = Glimpse{folder, local.constData()};

        struct sigaction taking {};
        taking.sa_handler = takeGlimpse;
        struct sigaction saved {};
        EXPECT_EQ(::sigaction(SIGXFSZ, &taking, &saved), 0);
        rlimit savedLimit{};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &savedLimit), 0);
        rlimit tight = savedLimit;
        tight.rlim_cur = 16;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);

        QString reason;
        const bool written = writeFileAtomically(path(name), QByteArray(4096, 'x'), reason);

        ::setrlimit(RLIMIT_FSIZE, &savedLimit);
        ::sigaction(SIGXFSZ, &saved, nullptr);
        ::close(folder);
        EXPECT_FALSE(written);
        return glimpse;
    }
};

// The bytes may be meant for fewer eyes than a new file's permissions allow:
// the temporary file is created readable by its owner alone, whatever the
// file it replaces allows. It once took those permissions from the start.
TEST_F(TemporaryFiles, ArePrivateWhileTheyAreWritten) {
    const struct {
        const char* what;
        std::optional<mode_t> old;  // the file replaced, when there is one
        mode_t mask;
    } cases[] = {
        {"a new file under the usual mask", std::nullopt, 022},
        {"a new file under no mask", std::nullopt, 0},
        {"a file readable by all", 0644, 022},
        {"a file writable by all", 0666, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("target");
        placeOldFile(name, c.old);
        const CreationMask mask(c.mask);

        const Glimpse seen = writeCutShort(name);

        EXPECT_EQ(seen.others, 1) << "the temporary file, seen while it was written";
        EXPECT_EQ(seen.mode, 0600u);
        // The failed write leaves the old file as it was, and no temporary.
        if (c.old) {
            EXPECT_EQ(modeOf(path(name)), *c.old);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  c.old ? QStringList{name} : QStringList{});
    }
}

// Once written, the file has the permissions it had before (execute bits
// included), or, when it is new, those that any new file gets.
TEST_F(TemporaryFiles, TheWrittenFileTakesTheOldOrTheUsualPermissions) {
    const struct {
        const char* what;
        std::optional<mode_t> old;
        mode_t mask;
        mode_t expected;
    } cases[] = {
        {"new, usual mask", std::nullopt, 022, 0644},
        {"new, group mask", std::nullopt, 027, 0640},
        {"new, no mask", std::nullopt, 0, 0666},
        {"new, private mask", std::nullopt, 077, 0600},
        {"replacing a private file", 0600, 022, 0600},
        {"replacing a file for all to write", 0666, 022, 0666},
        {"replacing an executable", 0750, 077, 0750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("target");
        placeOldFile(name, c.old);
        const CreationMask mask(c.mask);
        QString reason;

        ASSERT_TRUE(writeFileAtomically(path(name), "new", reason)) << reason.toStdString();

        EXPECT_EQ(modeOf(path(name)), c.expected);
    }
}

// What a write cut short leaves behind is cleared by the next start, once
// it is an hour old, and not before: another copy of the program may still
// be writing it. Names as long as a folder allows leave room for the
// temporary's, cut where a character begins.
TEST_F(TemporaryFiles, OneLeftBehindIsClearedOnceItIsAnHourOld) {
    const QString longest = QString(127, QChar(0x00e9)) + QStringLiteral("x");  // 255 bytes
    ASSERT_EQ(QFile::encodeName(longest).size(), NAME_MAX);
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* what;
        QString name;
        qint64 ageSecs;
        bool removed;
    } cases[] = {
        {"an hour and a second old", QStringLiteral("target"), 3601, true},
        {"a second short of an hour", QStringLiteral("target"), 3599, false},
        {"just written", QStringLiteral("target"), 0, false},
        {"the longest name, an hour and a second old", longest, 3601, true},
        {"the longest name, a second short of an hour", longest, 3599, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Glimpse seen = writeCutShort(c.name);
        ASSERT_EQ(seen.others, 1);
        const QByteArray left(seen.name);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString leftName = decoder(left);
        EXPECT_FALSE(decoder.hasError()) << "no character is cut in two";
        // As a kill between the write and the rename would leave it.
        write(leftName, "cut short");
        setModified(path(leftName), now.addSecs(-c.ageSecs));

        removeStaleTemporaries(path(c.name), now);

        EXPECT_EQ(QFileInfo::exists(path(leftName)), !c.removed);
        QFile::remove(path(leftName));
    }
    // The longest name is written as any other.
    QString reason;
    ASSERT_TRUE(writeFileAtomically(path(longest), "new", reason)) << reason.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longest});
}

}  // namespace
}  // namespace cvn
