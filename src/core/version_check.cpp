#include "core/version_check.h"

#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"

namespace cvn {

double versionNumber(const QString& version) {
    return leadingNumber(version.left(4)) * 100 + leadingNumber(version.mid(5, 2));
}

bool Corvane::newVersionPublished() const { return versionNumber(logProgVers) > versionNumber(shortVersion()); }

void Corvane::verifyVersion() {
    CVN_METHOD("Corvane.verifyVersion");
    if (pUpgrade) {
        fNewVers = newVersionPublished();
        mainWin.versionLabelColour = fNewVers ? coldarkred : colblack;
        platform_.viewChanged(ViewChange::VersionLabel);
        if (fNewVers) {
            // The published version is server text: a notice, whatever it reads.
            noticeMsg(QStringLiteral("The new Corvane version ") + logProgVers + QStringLiteral(" is available!") + lf +
                     QStringLiteral("Simply select the menu 'Help / Upgrade...' to get to the download website..."));
        }
        return;
    }

    // The yearly reminder: the year is the four characters before the first
    // comma of the last time the preferences were written. Without such a
    // year (the start-up default has no comma) there is nothing to compare.
    const qint64 comma = textPos(pLast, QStringLiteral(","));
    if (comma < 5) return;
    const QString year = pLast.mid(comma - 5, 4);
    const QString currentYear = QString::number(dt.date().year());
    if (QString::compare(year, currentYear, Qt::CaseInsensitive) >= 0) return;
    const QString question = QStringLiteral("Corvane is constantly being improved.") + lf +
                             QStringLiteral("Unfortunately, you have deselected the option to look up a new version...") +
                             lf + QStringLiteral("Would you like to check this right now?");
    // No default button: neither Yes nor No is taken by a stray Return.
    if (platform_.messageBox({.text = convertEncodeUTF8(question),
                              .buttons = MsgButtons::YesNo,
                              .icon = MsgIcon::Question,
                              .defaultButton = kNoDefaultButton}) == kButtonYes) {
        openAddress(itsite, QStringLiteral("The download page"));
    }
}

}  // namespace cvn
