/*
 * Fills the application object's starting values, from version text, control characters and
 * colours to the account name and preferences path. The configuration is loaded first because the
 * download link, feedback address, administrator test and closing notice all read it.
 */
#include "core/corvane.h"

#include <QUrl>
#include <QUrlQuery>

#include <pwd.h>
#include <unistd.h>

namespace cvn {

namespace {

QString effectiveAccountName() {
    // A user id without an account entry yields its number as text, so id 1234 becomes "1234".
    if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(geteuid());
}

}  // namespace

void Corvane::App02Definitions() {
    CVN_METHOD("Corvane.App02Definitions");
    config = loadConfig(platform_.configFolder());

    longvers = QStringLiteral("Version 2024 Release 1");
    itsite = config.downloadPage;
    // The subject is percent-encoded by QUrl; only a mail link is built here.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(config.feedbackAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Corvane ") + longvers + QStringLiteral(" Feedback"));
    mail.setQuery(query);
    // Needs longvers set above; its spaces come out as %20, as in "Version%202024".
    emailaddr = mail.toString(QUrl::FullyEncoded);

    tb = QString(QChar(9));
    lf = QStringLiteral("\r\n");
    cr = QString(QChar(13));
    esc = QString(QChar(27));
    arrowleft = QString(QChar(28));
    arrowright = QString(QChar(29));
    arrowup = QString(QChar(30));
    arrowdown = QString(QChar(31));

    colwhite = 0xFFFFFF;
    colblack = 0x000000;
    colred = 0xFF0000;
    colblue = 0x0000FF;
    colmagenta = 0xFF00FF;
    collila = 0x00FFFF;
    colorange = 0xFF8000;
    colgrey = 0x323232;
    colgreenish = 0xE0F0E8;
    colbluish = 0xE0E8F0;
    colredish = 0xF0E0E0;
    coldarkgrey = 0x808080;
    coldarkred = 0xC00000;
    coldarkgreen = 0x006000;

    // Degrees per radian: 180 / 57.29577951308232 gives pi.
    rad = 57.29577951308232;
    zeros = QString(18, u'0');
    spaces = QString(18, u' ');
    routemax = 9;
    solmax = 32;

    dt = platform_.localNow();

    osUser = effectiveAccountName();
    // With no account configured nobody is administrator, whatever name the helper returned.
    fAdmin = !config.adminAccount.isEmpty() && osUser == config.adminAccount;

    osName = getOSversion();

    prefsname = QStringLiteral("Corvane Prefs");
    const QString prefsFolder = platform_.preferencesFolder();
    // Without a preferences folder the path stays empty rather than becoming "/Corvane Prefs" in
    // the root.
    prefsfile = prefsFolder.isEmpty() ? QString() : prefsFolder + QStringLiteral("/") + prefsname;

    if (!config.refusedNotice.isEmpty()) noticeMsg(config.refusedNotice);
}

}  // namespace cvn
