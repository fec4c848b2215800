// What the preferences file leaves behind and what its notices say: a
// backup never replaces an earlier one, a file that cannot be kept is never
// written over, temporaries of a write cut short are cleared at the next
// start, and every notice names the reason the file could not be read or
// written.
#include "prefs_file_support.h"
#include "test_platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace cvn::testing {
namespace {

// A test platform whose preferences folder is given by the test.
class FolderPlatform : public TestPlatform {
public:
    QString prefsFolder;
    QString preferencesFolder() override { return prefsFolder; }
};

void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

void setModified(const QString& path, const QDateTime& when) {
    const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

const QByteArray kCutOff = fileOf({"Corvane Prefs", "-----------------", "Speed: 45"});

QString backupName(int n) {
    return n == 1 ? QStringLiteral("Corvane Prefs.bak") : QStringLiteral("Corvane Prefs %1.bak").arg(n);
}

TEST(PrefsBackups, ANewBackupTakesTheFirstFreeNameAndLeavesTheOthers) {
    const struct {
        const char* name;
        std::vector<int> files;    // backups already there, by number
        std::vector<int> folders;  // folders that bear a backup's name
        int expected;
    } cases[] = {
        {"no backup yet", {}, {}, 1},
        {"two backups", {1, 2}, {}, 3},
        {"the second one alone", {2}, {}, 1},
        {"a folder by the first name", {}, {1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        const QDir folder(t.platform.preferencesFolder());
        for (const int n : c.files) writeBytes(folder.filePath(backupName(n)), QByteArray::number(n));
        for (const int n : c.folders) makeFolder(folder.filePath(backupName(n)));
        writeBytes(t.app.prefsfile, kCutOff);

        t.app.PrefsRead();
        t.app.PrefsWrite();

        EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{kDamagedNotice});
        EXPECT_EQ(readBytes(folder.filePath(backupName(c.expected))), kCutOff);
        for (const int n : c.files) EXPECT_EQ(readBytes(folder.filePath(backupName(n))), QByteArray::number(n));
        for (const int n : c.folders) EXPECT_TRUE(QFileInfo(folder.filePath(backupName(n))).isDir());
        EXPECT_TRUE(readBytes(t.app.prefsfile).contains("\r\nSpeed: 60\r\n")) << "the quit writes the defaults";
    }
}

// With every backup name taken, the damaged file stays where it is: the
// quit writes nothing over it and says why.
TEST(PrefsBackups, AFileThatCannotBeKeptIsNotWrittenOver) {
    TestApp t;
    const QDir folder(t.platform.preferencesFolder());
    for (int n = 1; n <= Corvane::kMostPrefsBackups; ++n) makeFolder(folder.filePath(backupName(n)));
    writeBytes(t.app.prefsfile, kCutOff);

    t.app.PrefsRead();
    EXPECT_EQ(t.app.pSpeed, 60);
    t.app.PrefsWrite();
    t.app.PrefsWrite();

    const QString unwritten = QStringLiteral("Unable to write preferences to ") + t.app.prefsfile +
                              QStringLiteral(" (the file there could not be kept as a backup: no free backup name).");
    EXPECT_EQ(t.platform.boxTexts(), (std::vector<QString>{kDamagedNotice, unwritten, unwritten}));
    EXPECT_EQ(readBytes(t.app.prefsfile), kCutOff);
}

// A write cut short between its temporary file and the rename leaves the
// temporary behind; the next start clears those of the preferences file
// that are more than an hour old, beside the settings file and, when it is
// a link, beside the file the link leads to, and nothing else: a copy the
// user made beside the file, a temporary that another copy of the program
// may still be writing, or anything that is no plain file.
TEST(PrefsTemporaries, OnlyTheProgramsOwnStaleOnesAreRemovedAtTheStart) {
    TestPlatform platform;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    platform.now = start;
    Corvane app(platform);
    app.App02Definitions();
    const QString settings = platform.preferencesFolder();
    const QString kept = platform.home.path() + QStringLiteral("/kept");
    makeFolder(kept);
    writeBytes(kept + QStringLiteral("/settings.txt"), fileOf({"Corvane Prefs", "Speed: 45", "/*"}));
    ASSERT_TRUE(QFile::link(kept + QStringLiteral("/settings.txt"), app.prefsfile));

    const QDateTime stale = start.addSecs(-3601);
    const struct {
        const char* name;
        const QString& folder;
        QDateTime modified;
        bool removed;
    } files[] = {
        {".Corvane Prefs.Ab12Cd.corvane-tmp", settings, stale, true},
        {".Corvane Prefs.zzzzzz.corvane-tmp", settings, start.addDays(-30), true},
        {".settings.txt.Ab12Cd.corvane-tmp", kept, stale, true},
        // Written less than an hour before the start: another copy of the
        // program may be writing it now.
        {".Corvane Prefs.Qx34Yz.corvane-tmp", settings, start.addSecs(-3599), false},
        {".Corvane Prefs.Qx34Yq.corvane-tmp", settings, start, false},
        {".settings.txt.Qx34Yz.corvane-tmp", kept, start.addSecs(-60), false},
        // The user's own copies.
        {"Corvane Prefs.backup", settings, stale, false},
        {"Corvane Prefs.2024v1", settings, stale, false},
        {"Corvane Prefs.before", settings, stale, false},
        {"Corvane Prefs.bak", settings, stale, false},
        {"settings.txt.before", kept, stale, false},
        // Names that are not quite those of a temporary.
        {"Corvane Prefs.Ab12Cd.corvane-tmp", settings, stale, false},
        {".Corvane Prefs.Ab12C.corvane-tmp", settings, stale, false},
        {".Corvane Prefs.Ab_2Cd.corvane-tmp", settings, stale, false},
        {".Corvane Prefs.Ab12Cde.corvane-tmp", settings, stale, false},
        {".Corvane Prefs.Ab12Cd.corvane-tmp.txt", settings, stale, false},
        {".Corvane Prefs.Ab12Cd.CORVANE-TMP", settings, stale, false},
        {".Other.Ab12Cd.corvane-tmp", settings, stale, false},
        // The writes beside the link's file are named after that file.
        {".Corvane Prefs.Ab12Cd.corvane-tmp", kept, stale, false},
    };
    for (const auto& file : files) {
        const QString path = file.folder + QStringLiteral("/") + QString::fromLatin1(file.name);
        writeBytes(path, "left");
        setModified(path, file.modified);
    }
    // Only plain files are the program's own: a folder or a link by such a
    // name stays, and so does what the link leads to.
    const QString folderByName = settings + QStringLiteral("/.Corvane Prefs.Dd12Ee.corvane-tmp");
    makeFolder(folderByName);
    setModified(folderByName, stale);
    const QString elsewhere = platform.home.path() + QStringLiteral("/elsewhere");
    writeBytes(elsewhere, "not ours");
    const QString linkByName = settings + QStringLiteral("/.Corvane Prefs.Ll12Mm.corvane-tmp");
    ASSERT_TRUE(QFile::link(elsewhere, linkByName));
    setModified(linkByName, stale);
    setModified(elsewhere, stale);

    app.PrefsRead();

    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(app.pSpeed, 45);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = file.folder + QStringLiteral("/") + QString::fromLatin1(file.name);
        EXPECT_EQ(QFileInfo::exists(path), !file.removed) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folderByName).isDir());
    EXPECT_TRUE(QFileInfo(linkByName).isSymLink());
    EXPECT_EQ(readBytes(elsewhere), QByteArray("not ours"));
}

TEST(PrefsNotices, NameTheRealReason) {
    const QString readOnlyHome = QStringLiteral("/read-only home");
    const struct {
        const char* name;
        QString folder;  // below the test's home; empty: no preferences folder
        QByteArray file;  // the file there at the start, when not empty
        bool boundByFileModes;
        QString expected;  // the notice, with <home> and <file> standing for the two
    } cases[] = {
        {"a read-only home", readOnlyHome + QStringLiteral("/.config"), {}, true,
         QStringLiteral("Unable to write preferences to <file> (the folder <home>/read-only home/.config cannot be "
                        "created: Permission denied).")},
        {"no home folder", QString(), {}, false,
         QStringLiteral("Unable to write preferences: no preferences folder is known (the home folder is not set).")},
        {"a file of 5 MB", QStringLiteral("/prefs"), QByteArray(5 * 1024 * 1024, 'x'), false,
         QStringLiteral("Unable to read preferences from <file> (larger than 1048576 bytes).\r\n"
                        "The default values are being used.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FolderPlatform platform;
        const QString home = platform.home.path();
        makeFolder(home + readOnlyHome);
        ASSERT_TRUE(QFile::setPermissions(home + readOnlyHome, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        platform.prefsFolder = c.folder.isEmpty() ? QString() : home + c.folder;
        if (!c.file.isEmpty()) {
            makeFolder(platform.prefsFolder);
            writeBytes(platform.prefsFolder + QStringLiteral("/Corvane Prefs"), c.file);
        }
        Corvane app(platform);
        app.App02Definitions();

        std::optional<int> code;
        const auto read = [&] { code = exitCodeOf([&] { app.PrefsRead(); }); };
        if (c.boundByFileModes) {
            ASSERT_TRUE(runBoundByFileModes(read));
        } else {
            read();
        }

        EXPECT_EQ(code, std::nullopt);
        QString expected = c.expected;
        expected.replace(QStringLiteral("<home>"), home).replace(QStringLiteral("<file>"), app.prefsfile);
        EXPECT_EQ(platform.boxTexts(), std::vector<QString>{expected});
        EXPECT_EQ(app.pSpeed, 60);
        ASSERT_TRUE(QFile::setPermissions(home + readOnlyHome, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner));
    }
}

// A folder path so long that the file's full name only just fits: a write
// goes through a temporary file whose name is longer, which must not stop
// it, at the first write or at any later one.
TEST(PrefsNotices, AFileWhoseNameOnlyJustFitsIsWrittenEveryTime) {
    FolderPlatform platform;
    QString folder = platform.home.path();
    const qsizetype length = PATH_MAX - 1 - qsizetype(sizeof "/Corvane Prefs" - 1) - 2;
    while (folder.size() < length) {
        folder += QStringLiteral("/") + QString(std::min<qsizetype>(200, length - folder.size() - 1), u'd');
    }
    ASSERT_EQ(folder.size(), length);
    makeFolder(folder);
    platform.prefsFolder = folder;
    Corvane app(platform);
    app.App02Definitions();

    app.PrefsRead();
    app.pSpeed = 150;
    app.PrefsWrite();
    app.pSpeed = 90;
    app.PrefsWrite();

    EXPECT_TRUE(platform.boxes.empty()) << platform.boxes.front().text.right(80).toStdString();
    EXPECT_TRUE(readBytes(app.prefsfile).contains("\r\nSpeed: 90\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Corvane Prefs")});
}

}  // namespace
}  // namespace cvn::testing
