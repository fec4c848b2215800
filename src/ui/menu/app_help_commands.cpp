/*
 * Carries out the application, help and routings menu commands, mostly by passing them on to the
 * application object or the logic. Two of them are toggles: they read a flag on the logic object
 * to choose the direction, then bring the menu item into line with the new state. The upgrade
 * command depends on a version string that has to be collected before it is tested.
 */
#include "core/corvane.h"
#include "core/texts.h"
#include "ui/main/application.h"
#include "ui/main/window_main.h"
#include "ui/menu/menu_commands.h"

#include <QLabel>

namespace cvn {

void MenuCommands::MenuAppAbout_Action() {
    CVN_METHOD("Corvane.MenuAppAbout_Action");
    application_.MenuAppAbout_Action();
}

void MenuCommands::MenuAppPrefs_Action() {
    CVN_METHOD("Corvane.MenuAppPrefs_Action");
    // The run is suspended first, so the preferences open on a run that has already been told to
    // pause.
    app_.suspendRun();
    application_.openPreferences();
}

void MenuCommands::MenuHelpHints_Action() {
    CVN_METHOD("Corvane.MenuHelpHints_Action");
    application_.MenuHelpHints_Action();
}

void MenuCommands::MenuHelpUpgrade_Action() {
    CVN_METHOD("Corvane.MenuHelpUpgrade_Action");
    // A version that the log thread has read meanwhile counts.
    app_.LogThreadCollect();
    // The last two characters act as an end-of-support mark: "1.99" shows the message and returns,
    // while "1.98" or a still empty string goes on to the download page.
    if (app_.logProgVers.right(2) == QStringLiteral("99")) {
        app_.errorMsg(QStringLiteral("A sad Message:") + app_.lf + QStringLiteral("Corvane will not be supported anymore!") +
                      app_.lf +
                      QStringLiteral("Please enjoy the existing version, or write a feedback, or check out the download "
                                     "web page..."));
        return;
    }
    app_.openAddress(app_.itsite, QStringLiteral("The download page"));
}

void MenuCommands::MenuHelpFeedback_Action() {
    CVN_METHOD("Corvane.MenuHelpFeedback_Action");
    app_.openAddress(app_.emailaddr, QStringLiteral("The feedback link"));
}

void MenuCommands::MenuHelpDebug_Action() {
    CVN_METHOD("Corvane.MenuHelpDebug_Action");
    WindowMain& main = application_.windowMain();
    const QString debugMark = QStringLiteral(" DEBUG");
    QString version = main.LabelVersion->text();
    if (app_.pDebug) {
        // Only the mark is cut out, so "1.0 DEBUG" becomes "1.0"; a label without it stays as it
        // is.
        const qsizetype at = version.indexOf(debugMark, 0, Qt::CaseInsensitive);
        if (at >= 0) version.remove(at, debugMark.size());
        app_.mainWin.traceText.clear();
        main.LabelTrace->setText(QString());
        app_.pDebug = false;
    } else {
        version += debugMark;
        app_.pDebug = true;
    }
    main.LabelVersion->setText(version);
    app_.platform().beep();
    // Read after the flip, so the check mark shows the new state.
    bar_.item(QStringLiteral("MenuHelpDebug")).checked = app_.pDebug;
}

void MenuCommands::openRoutings() { app_.routingsDisplay(true); }

void MenuCommands::closeRoutings() { app_.routingsDisplay(false); }

void MenuCommands::MenuWindowRoutings_Action() {
    CVN_METHOD("Corvane.MenuWindowRoutings_Action");
    MenuItem& item = bar_.item(QStringLiteral("MenuWindowRoutings"));
    // The caption names what the next click will do, hence "Show Routings" after closing.
    if (app_.fRoutings) {
        closeRoutings();
        item.caption = QStringLiteral("Show Routings");
    } else {
        openRoutings();
        item.caption = QStringLiteral("Hide Routings");
    }
}

}  // namespace cvn
