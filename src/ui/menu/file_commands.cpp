#include "core/corvane.h"
#include "core/texts.h"
#include "ui/main/application.h"
#include "ui/main/window_main.h"
#include "ui/menu/menu_commands.h"
#include "ui/menu/open_point.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

namespace cvn {

namespace {

// Presses and releases the left button on a widget of this program, as a
// click of the user would.
void clickInside(QWidget* widget, const QPoint& screenPoint) {
    const QPointF local = widget->mapFromGlobal(QPointF(screenPoint));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent click(type, local, QPointF(screenPoint), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &click);
    }
}

}  // namespace

void MenuCommands::MenuFileOpen_Action() {
    CVN_METHOD("Corvane.MenuFileOpen_Action");
    WindowMain& main = application_.windowMain();
    // A cycle still under way (after Break in its middle) is stopped first.
    if (app_.cycleDepth > 0) main.PushStop->click();

    QComboBox* chooser = main.PopupScene;
    const QPoint inWindow = chooser->mapTo(&main, QPoint(0, 0));
    const QPoint point = chooserCentre(main.geometry().left(), main.geometry().top(), inWindow.x(), inWindow.y(),
                                       chooser->width(), chooser->height());
    // The click goes to whatever window of this program lies there, never
    // to another program.
    for (QWidget* window : windowList()) {
        if (window->isMinimized() || !window->frameGeometry().contains(point)) continue;
        QWidget* hit = window->childAt(window->mapFromGlobal(point));
        if (hit == nullptr) hit = window;
        if (hit == chooser || chooser->isAncestorOf(hit)) {
            chooser->showPopup();
        } else {
            clickInside(hit, point);
        }
        return;
    }
}

void MenuCommands::MenuFileRun_Action() {
    CVN_METHOD("Corvane.MenuFileRun_Action");
    const QString& caption = app_.mainWin.runCaption;
    if (!textEq(caption, QStringLiteral("Run")) && !textEq(caption, QStringLiteral("Continue"))) return;
    WindowMain& main = application_.windowMain();
    bringToFront(&main);
    main.PushRunBrkCont->click();
}

void MenuCommands::MenuFileImport_Action() {
    CVN_METHOD("Corvane.MenuFileImport_Action");
    if (app_.fRoutings) closeRoutings();
    // An accepted file replaces tables edited in the preferences; they are
    // offered for keeping first. Without an import they stay loaded and
    // edited, so the next change of scenario asks again.
    app_.offerKeepingChangedScenario(app_.selectedSceneText());
    // The import restarts the scenario itself when it takes a file; a
    // cancelled or refused one leaves everything as it was, the simulation
    // timer of a paused run included.
    const qint64 before = app_.epoch;
    app_.App81Import();
    if (app_.epoch != before) app_.platform().stopTimer(TimerId::Sim);
}

void MenuCommands::MenuFileExport_Action() {
    CVN_METHOD("Corvane.MenuFileExport_Action");
    app_.App80Export();
}

void MenuCommands::MenuFileRandom_Action() {
    CVN_METHOD("Corvane.MenuFileRandom_Action");
    // Edited tables would otherwise be kept by the restart instead of a new scenario.
    app_.offerKeepingChangedScenario(app_.selectedSceneText());
    app_.fCellChange = false;
    app_.pScenario = QStringLiteral("Random");
    app_.App10Start();
}

void MenuCommands::MenuAppQuit_Action() {
    CVN_METHOD("Corvane.MenuAppQuit_Action");
    // The run stops first; the main window's closing writes the preferences
    // and the usage log's closing record.
    application_.quit(0);
}

}  // namespace cvn
