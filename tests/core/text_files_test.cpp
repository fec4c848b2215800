/*
 * Exercises line splitting on texts in memory, and the reading and atomic writing of files on a
 * real file system. The disk tests share a fixture that gives each test a temporary directory of
 * its own, removed with the fixture. They look at the returned status, the bytes and the reason
 * together, and also at what a failed call leaves behind.
 */
#include "core/file_writing.h"
#include "core/text_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace cvn {
namespace {

TEST(TextFiles, LinesEndAtCrLfLfOrALoneCr) {
    struct Case {
        const char* text;
        QStringList lines;
    };
    // A line end closes a line and does not begin another, so "a\nb\n" has two lines and the empty
    // text none. CR followed by LF is one end, which makes "\r\n" a single empty line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r\nb\r\n\r\n", {"a", "", "b", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines);
    }
}

class TextFilesOnDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The assertions leave only this function, so a failed write is reported but the calling test
    // carries on. The file is closed on return, which puts the bytes in place before the test
    // reads them. A folder in the name must exist already.
    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

TEST_F(TextFilesOnDisk, ReadsARegularFileUpToTheLimit) {
    write("small", "12345");
    QByteArray bytes;
    QString reason;
    // The limit is inclusive: five bytes pass a limit of 5 and are refused at 4.
    EXPECT_EQ(readRegularFile(path("small"), 5, bytes, reason), FileRead::Read);
    EXPECT_EQ(bytes, QByteArray("12345"));
    EXPECT_EQ(readRegularFile(path("small"), 4, bytes, reason), FileRead::TooLarge);
    // The buffer still held the five bytes of the read before, so a refusal must have cleared it.
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(reason, QStringLiteral("larger than 4 bytes"));

    // The start reader cuts at the limit where the full reader refuses.
    EXPECT_TRUE(readRegularFileStart(path("small"), 3, bytes));
    EXPECT_EQ(bytes, QByteArray("123"));
}

TEST_F(TextFilesOnDisk, RefusesWhatIsNoRegularFileWithoutWaiting) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Opening a FIFO without a writer for reading would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    for (const char* name : {"folder", "fifo"}) {
        SCOPED_TRACE(name);
        // Filled beforehand so that the emptiness check below proves something.
        QByteArray bytes = "left over";
        QString reason;
        EXPECT_EQ(readRegularFile(path(name), 100, bytes, reason), FileRead::Unreadable);
        EXPECT_EQ(reason, QStringLiteral("not a regular file"));
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(readRegularFileStart(path(name), 100, bytes));
    }
    QByteArray bytes;
    QString reason;
    EXPECT_EQ(readRegularFile(path("missing"), 100, bytes, reason), FileRead::Unreadable);
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(TextFilesOnDisk, AnAtomicWriteReplacesTheFileOrLeavesIt) {
    write("target", "old");
    QString reason;
    ASSERT_TRUE(writeFileAtomically(path("target"), "new", reason));
    QFile file(path("target"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    file.close();

    // A folder cannot be replaced by a file: the write fails and the folder stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(writeFileAtomically(path("folder"), "x", reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    // Hidden files are listed too, so that a temporary file left over from either write would
    // show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("target")});
}

}  // namespace
}  // namespace cvn

namespace cvn {
namespace {

// A link in the file's place (a settings file kept with the user's other
// files) stays a link: the file it leads to is replaced, with the
// permissions it had.
TEST_F(TextFilesOnDisk, AnAtomicWriteFollowsALinkAndKeepsThePermissions) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    write("kept/target", "old");
    // Sets a known mode, so that the final check does not depend on the process's umask.
    ASSERT_TRUE(QFile::setPermissions(path("kept/target"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(path("kept/target"), path("link")));

    QString reason;
    ASSERT_TRUE(writeFileAtomically(path("link"), "new", reason)) << reason.toStdString();

    // A file moved into the link's own place would have replaced the link.
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    QFile file(path("kept/target"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("kept/target")).constData(), &info), 0);
    // st_mode also holds the file type, which the mask removes.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(path("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("target")});
}

}  // namespace
}  // namespace cvn
