#include "core/corvane.h"
#include "core/file_writing.h"
#include "core/text_files.h"
#include "core/texts.h"
#include "prefs/settings_table.h"
#include "prefs/text_number.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

namespace {

// A real preferences file is a few hundred bytes; anything larger is not one.
constexpr qint64 kMostBytes = 1024 * 1024;

// One "key: value" line. The key is what stands before the first colon; the
// value starts at the second character after it. Unknown keys, and lines
// without a colon, change nothing.
void readSettingLine(Corvane& app, const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return;
    const QString key = line.left(colon);
    const QString value = line.mid(colon + 2);

    if (textEq(key, QStringLiteral("Version"))) {
        app.pVers = value;
    } else if (textEq(key, QStringLiteral("Last"))) {
        app.pLast = value;
    } else if (textEq(key, QStringLiteral("Upgrade"))) {
        app.pUpgrade = textEq(value, QStringLiteral("True"));
    } else if (textEq(key, QStringLiteral("Debug mode"))) {
        // Debug mode is for the administrator only, whatever the file says.
        app.pDebug = textEq(value, QStringLiteral("True")) && app.fAdmin;
    } else if (textEq(key, QStringLiteral("Scenario"))) {
        app.pScenario = value.isEmpty() ? prefs::kDefaultScenario : value;
    } else if (textEq(key, QStringLiteral("Windows"))) {
        // Each window's code, then four characters of top and four of left.
        for (const prefs::WindowPlace& place : prefs::kWindowPlaces) {
            const qint64 at = textPos(line, QString::fromLatin1(place.code));  // from 1; 0 when missing
            app.*place.top = at > 0 ? integerOfText(line.mid(at + 1, 4)) : 0;
            app.*place.left = at > 0 ? integerOfText(line.mid(at + 5, 4)) : 0;
        }
    } else {
        for (const prefs::NumberSetting& setting : prefs::kNumberSettings) {
            if (!textEq(key, QString::fromLatin1(setting.key))) continue;
            const qint64 number = integerOfText(value);
            app.*setting.member = prefs::accepts(setting, number) ? number : setting.fallback;
            return;
        }
    }
}

}  // namespace

bool Corvane::PrefsKeepAsBackup(QString& reason) {
    const QDir folder = QFileInfo(prefsfile).dir();
    for (int n = 1; n <= kMostPrefsBackups; ++n) {
        const QString name = n == 1 ? prefsname + QStringLiteral(".bak")
                                    : prefsname + QStringLiteral(" ") + QString::number(n) + QStringLiteral(".bak");
        switch (renameWithoutReplacing(prefsfile, folder.filePath(name), reason)) {
        case Renamed::Done: return true;
        case Renamed::NameTaken: break;
        case Renamed::Failed: return false;
        }
    }
    reason = QStringLiteral("no free backup name");
    return false;
}

// Loads the settings from the preferences file. Every value is held to the
// range the program can work with; one out of range takes its default. A
// missing file is written at once with the defaults; a file that ends before
// its end marker is kept as a backup and the defaults are used; so is a file
// that cannot be read or is too large, but only when the defaults are
// written over it. Nothing here stops the start-up.
void Corvane::PrefsRead() {
    CVN_METHOD("Corvane.PrefsRead");
    PrefsDefaults();
    prefsInPlace = true;
    if (!prefsfile.isEmpty()) {
        // Writes cut short by the end of an earlier run left these behind.
        removeStaleTemporaries(prefsfile, dt);
    }
    if (prefsfile.isEmpty() || !QFileInfo::exists(prefsfile)) {
        PrefsWrite();
        return;
    }

    QByteArray bytes;
    QString reason;
    if (readRegularFile(prefsfile, kMostBytes, bytes, reason) != FileRead::Read) {
        // A folder or other thing in the file's place is left alone: no
        // write can replace it.
        prefsUnread = QFileInfo(prefsfile).isFile();
        noticeMsg(QStringLiteral("Unable to read preferences from ") + QDir::toNativeSeparators(prefsfile) +
                 QStringLiteral(" (") + reason + QStringLiteral(").") + lf +
                 QStringLiteral("The default values are being used."));
        return;
    }

    const QStringList lines = splitLines(QString::fromUtf8(bytes));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == QStringLiteral("/*")) return;
        if (i == lines.size() - 1) break;
        readSettingLine(*this, line);
    }

    // The file ended before its end marker: keep it for inspection, tell the
    // user and start again from the defaults. When it cannot be kept yet, it
    // stays in place and is not written over.
    if (!PrefsKeepAsBackup(reason)) prefsUnread = true;
    // The defaults are in place before the notice waits for its answer: a
    // quit meanwhile keeps them, not what was read of the damaged file.
    PrefsDefaults();
    noticeMsg(QStringLiteral("Preferences file is incomplete or corrupted...") + lf +
             QStringLiteral("The default values are being used."));
}

}  // namespace cvn
