#include "core/corvane.h"
#include "core/file_writing.h"
#include "core/numbers.h"
#include "core/text_files.h"
#include "core/texts.h"
#include "prefs/settings_table.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

namespace {

// A value on one line of the file: line ends inside it would split the line.
QString oneLine(const QString& value) {
    QString text = value;
    text.remove(QChar(13));
    text.remove(QChar(10));
    return text;
}

QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// "5.3.2024,09:07": day and month without leading zeros.
QString lastWriteText(const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    return QString::number(date.day()) + QStringLiteral(".") + QString::number(date.month()) + QStringLiteral(".") +
           padLeftZeros(QString::number(date.year()), 4) + QStringLiteral(",") +
           padLeftZeros(QString::number(time.hour()), 2) + QStringLiteral(":") +
           padLeftZeros(QString::number(time.minute()), 2);
}

}  // namespace

QString Corvane::getWindowCorners(const QString& window, qint64 top, qint64 left, qint64 height, qint64 width) const {
    const QSize screen = platform_.primaryScreenSize();
    const qint64 screenHeight = screen.height();
    const qint64 screenWidth = screen.width();
    if (top > screenHeight - height) top = screenHeight - height;
    if (left > screenWidth - width) left = screenWidth - width;
    if (left < 0) left = 0;
    return window + padLeftZeros(numberText(top), 4) + padLeftZeros(numberText(left), 4);
}

// The file is written to a temporary file and renamed over the old one, so
// a failed write leaves the old file as it was. A failure is a notice: the
// program goes on with the settings it has in memory.
bool Corvane::PrefsWrite() {
    CVN_METHOD("Corvane.PrefsWrite");
    const QDateTime now = platform_.localNow();
    const QString folder = platform_.preferencesFolder();
    if (folder.isEmpty()) {
        prefsfile.clear();
        noticeMsg(QStringLiteral("Unable to write preferences: no preferences folder is known (the home folder is "
                                 "not set)."));
        return false;
    }
    prefsfile = folder + QStringLiteral("/") + prefsname;

    QString windows;
    for (const prefs::WindowPlace& place : prefs::kWindowPlaces) {
        if (!windows.isEmpty()) windows += QStringLiteral(",");
        windows += getWindowCorners(QString::fromLatin1(place.code), this->*place.top, this->*place.left,
                                    this->*place.height, this->*place.width);
    }

    QString text;
    const auto line = [&](const QString& content) { text += content + lf; };
    line(QStringLiteral("Corvane Prefs"));
    line(QString(17, u'-'));
    line(QStringLiteral("Version: ") + oneLine(pVers));
    line(QStringLiteral("Visits: ") + numberText(pVisits < prefs::kMostVisits + 1 ? pVisits + 1 : pVisits));
    line(QStringLiteral("Last: ") + lastWriteText(now));
    line(QStringLiteral("Upgrade: ") + trueFalse(pUpgrade));
    line(QStringLiteral("Debug mode: ") + trueFalse(pDebug));
    line(QStringLiteral("Windows: ") + windows);
    // The extra CR shows as an empty line between the general settings and
    // those of the simulation.
    line(QStringLiteral("Pref panel: ") + numberText(pPanel) + cr);
    line(QStringLiteral("Scenario: ") + oneLine(pScenario));
    line(QStringLiteral("Rules: ") + numberText(pRule));
    line(QStringLiteral("Order: ") + numberText(pOrder));
    line(QStringLiteral("Speed: ") + numberText(pSpeed));
    line(QStringLiteral("Turn-off: ") + numberText(pTurn));
    line(QStringLiteral("Level-change: ") + numberText(pLvlch));
    line(QStringLiteral("Ahead: ") + numberText(pAhead));
    line(QStringLiteral("Aside: ") + numberText(pAside));
    line(QStringLiteral("/*"));

    QString reason;
    bool written = false;
    if (makeFolders(folder, reason)) {
        // The settings of a file that was not taken are not lost with it.
        if (prefsUnread && QFileInfo::exists(prefsfile) && !PrefsKeepAsBackup(reason)) {
            reason = QStringLiteral("the file there could not be kept as a backup: ") + reason;
        } else {
            prefsUnread = false;
            written = writeFileAtomically(prefsfile, text.toUtf8(), reason);
        }
    }
    if (!written) {
        noticeMsg(QStringLiteral("Unable to write preferences to ") + QDir::toNativeSeparators(prefsfile) +
                  QStringLiteral(" (") + reason + QStringLiteral(")."));
    }
    return written;
}

}  // namespace cvn
