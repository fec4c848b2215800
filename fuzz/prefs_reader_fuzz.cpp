// Fuzz target of the preferences-file reader, the one the program runs at
// start-up. Whatever the file holds, reading it must neither crash nor end
// the program, and every setting must come out within its range. And the
// writer and the reader must agree: a file the program has written reads
// back to the very settings it was written from.
#include "core/corvane.h"
#include "fuzz_platform.h"
#include "prefs/settings_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace cvn;

// The writer syncs every file to the disk; in a memory file system that
// costs nothing, on a disk it would slow the fuzzing down a hundredfold.
QString scratchFolder() {
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + QStringLiteral("/corvane-prefs-fuzz-XXXXXX");
}

struct Fixture {
    QTemporaryDir folder{scratchFolder()};
    fuzzing::QuietPlatform platform;
    Corvane app{platform};
    Fixture() {
        if (!folder.isValid()) std::abort();
        platform.prefsFolder = folder.path();
        app.App02Definitions();
    }
};

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "preferences reader: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

// Every setting the file carries over to the next run, as one text. The
// time of the last write and the visits count are left out: each write sets
// them anew.
QString settingsText(const Corvane& app) {
    QString text = QStringLiteral("Version=") + app.pVers + QStringLiteral("\nScenario=") + app.pScenario +
                   QStringLiteral("\nUpgrade=") + QString::number(app.pUpgrade) + QStringLiteral("\nDebug=") +
                   QString::number(app.pDebug);
    for (const prefs::NumberSetting& setting : prefs::kNumberSettings) {
        if (setting.member == &Corvane::pVisits) continue;
        text += QStringLiteral("\n") + QString::fromLatin1(setting.key) + QStringLiteral("=") +
                QString::number(app.*setting.member);
    }
    for (const prefs::WindowPlace& place : prefs::kWindowPlaces) {
        text += QStringLiteral("\n") + QString::fromLatin1(place.code) + QStringLiteral("=") +
                QString::number(app.*place.top) + QStringLiteral(",") + QString::number(app.*place.left);
    }
    return text;
}

void checkRanges(const Corvane& app) {
    for (const prefs::NumberSetting& setting : prefs::kNumberSettings) {
        if (!prefs::accepts(setting, app.*setting.member)) fail("a setting out of its range", settingsText(app));
    }
    if (app.pScenario.isEmpty()) fail("no scenario", settingsText(app));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    Corvane& app = fixture.app;
    // Every input is a start of its own: nothing is left from the one before,
    // neither the backups that its damaged file made nor a file not taken.
    const QDir folder(fixture.folder.path());
    for (const QString& backup : folder.entryList({QStringLiteral("*.bak")}, QDir::Files)) {
        QFile::remove(folder.filePath(backup));
    }
    app.prefsUnread = false;

    QFile file(app.prefsfile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        fail("the input cannot be written", app.prefsfile);
    }
    file.close();

    app.PrefsRead();
    checkRanges(app);

    // Writing normalises what was read (a value the writer cannot hold, a
    // window beyond the screen); from then on a write and a read change
    // nothing.
    app.PrefsWrite();
    app.PrefsRead();
    const QString written = settingsText(app);
    app.PrefsWrite();
    app.PrefsRead();
    const QString readBack = settingsText(app);
    if (readBack != written) fail("the written file reads back otherwise", written + QStringLiteral("\n----\n") + readBack);
    return 0;
}
