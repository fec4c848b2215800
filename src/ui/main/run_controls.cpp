/*
 * Handles the main window's run, stop, speed and scenario commands by changing the run flags and
 * the window's state, then telling the platform which part of the view to redraw. The caption of
 * the run button decides what a press does: a start, a break or a continuation. fRun, fBreak and
 * fStop are shared by the handlers and have to change together. Key handlers change the speed
 * themselves but only answer a command for quitting, running or stopping, which is left to the
 * caller. Choosing a scenario first settles edits to the loaded one, then starts the new one.
 */
#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"

namespace cvn {

namespace {

constexpr int kSimTickMs = 1000;
// The key handler holds simspeed between these two limits; the usual speed is what "*" sets.
constexpr qint64 kSlowestSpeed = 1;
constexpr qint64 kFastestSpeed = 999;
constexpr qint64 kUsualSpeed = 60;

}  // namespace

// Moves the button through its captions: a start leads to "Break", which then alternates with
// "Continue" until a stop. The Sim timer is started only in the first branch.
void Corvane::PushRunBrkCont_Action() {
    CVN_METHOD("WindowMain.PushRunBrkCont_Action");
    // A stopped or ended run starts again from the scenario's beginning.
    if (fStop) App10Start();

    // A copy, since the branches overwrite the caption they are chosen by, and taken only after a
    // restart has run.
    const QString caption = mainWin.runCaption;
    if (textEq(caption, QStringLiteral("Run")) || textEq(caption, QStringLiteral("Re-Run")) ||
        textEq(caption, QStringLiteral("Another Run"))) {
        mainWin.runCaption = QStringLiteral("Break");
        mainWin.stopEnabled = true;
        mainWin.loadEnabled = true;
        colourRunFields(colwhite, colblack);
        platform().startTimer(TimerId::Sim, kSimTickMs, true);
        fRun = true;
        fBreak = false;
        fStop = false;
        // A cycle abandoned by a stop returns without clearing it.
        fLoop = false;
    } else if (textEq(caption, QStringLiteral("Break"))) {
        mainWin.runCaption = QStringLiteral("Continue");
        mainWin.loadEnabled = false;
        colourRunFields(colblack, colwhite);
        // The timer is left running in a break, only the flags change; so "Continue" has no timer
        // to start.
        fRun = false;
        fBreak = true;
        fStop = false;
    } else if (textEq(caption, QStringLiteral("Continue"))) {
        mainWin.runCaption = QStringLiteral("Break");
        mainWin.loadEnabled = true;
        colourRunFields(colwhite, colblack);
        fRun = true;
        fBreak = false;
        fStop = false;
    } else {
        // An unknown caption changes no flags and announces nothing.
        return;
    }
    platform().viewChanged(ViewChange::RunButtons);
    platform().viewChanged(ViewChange::Clock);
}

void Corvane::PushStop_Action() {
    CVN_METHOD("WindowMain.PushStop_Action");
    platform().beep();
    colourRunFields(colblack, colwhite);
    // A random scenario is generated anew by the next start.
    mainWin.runCaption =
        textEq(pScenario, QStringLiteral("Random")) ? QStringLiteral("Another Run") : QStringLiteral("Re-Run");
    mainWin.runEnabled = true;
    mainWin.stopCaption = QStringLiteral("Stop");
    mainWin.stopEnabled = false;
    platform().stopTimer(TimerId::Sim);
    fRun = false;
    // Makes the next press of the run button go through App10Start before it looks at the caption.
    fStop = true;
    fImp = false;
    platform().viewChanged(ViewChange::RunButtons);
    platform().viewChanged(ViewChange::Clock);
}

void Corvane::PushPrefs_Action() {
    CVN_METHOD("WindowMain.PushPrefs_Action");
    suspendRun();
}

// Sets fBreak but leaves fRun on, unlike the Break button, which clears fRun. Both on together
// mark a run that is only suspended.
void Corvane::suspendRun() {
    if (fRun) fBreak = true;
}

// Lifts only what suspendRun set: after a press of Break fRun is off, so that run stays halted
// until the user continues it.
void Corvane::resumeRun() {
    if (fRun) fBreak = false;
}

// Speed keys count only while fRun is on. The limits hold at both ends: "+" at 999 gives min(1000,
// 999) = 999, and "-" at 1 gives max(0, 1) = 1. A period without the command key does nothing,
// while Esc needs no modifier.
Corvane::KeyCommand Corvane::WindowMain_KeyDown(const QString& key, bool commandKey) {
    CVN_METHOD("WindowMain.Event_KeyDown");
    KeyCommand command = KeyCommand::None;
    if (key == esc) {
        command = KeyCommand::Quit;
    } else if (key == QStringLiteral(".")) {
        if (commandKey) command = KeyCommand::Quit;
    } else if (key == QStringLiteral("+") || key == arrowup || key == arrowright) {
        if (fRun) simspeed = std::min(simspeed + 1, kFastestSpeed);
    } else if (key == QStringLiteral("-") || key == arrowdown || key == arrowleft) {
        if (fRun) simspeed = std::max(simspeed - 1, kSlowestSpeed);
    } else if (key == QStringLiteral("*")) {
        if (fRun) simspeed = kUsualSpeed;
    } else if (key == QStringLiteral("/")) {
        if (fRun) simspeed = kSlowestSpeed;
    } else if (key == QStringLiteral(" ")) {
        command = KeyCommand::PressRun;
    }
    // The speed field shows the speed after every key, matched or not.
    platform().viewChanged(ViewChange::Clock);
    return command;
}

// The keys that quit in the window handler stop the run here instead.
Corvane::KeyCommand Corvane::CanvasAirspace_KeyDown(const QString& key, bool commandKey) {
    CVN_METHOD("WindowMain.CanvasAirspace_KeyDown");
    if (key == esc || (key == QStringLiteral(".") && commandKey)) return KeyCommand::PressStop;
    return KeyCommand::None;
}

void Corvane::PopupScene_Change(qint64 row) {
    CVN_METHOD("WindowMain.PopupScene_Change");
    // A scenario start fills and selects the chooser itself.
    if (fInit) return;
    // Covers a chooser without a selection, given as a negative row, as well as a row past the
    // end.
    if (row < 0 || row > popupSceneText.ubound()) return;
    const QString text = popupSceneText[row];
    if (text == QStringLiteral("-")) {
        // The separator is no scenario: the previous choice stands.
        popupSceneIndex = winPrevPopScene;
        return;
    }
    // The tables loaded now came from the row selected until this choice.
    const QString loaded = selectedSceneText();
    // Both indexes move together, so that a later press on the separator can go back to this row.
    winPrevPopScene = row;
    popupSceneIndex = row;

    // No further cycle; one suspended in an event pass ends at its next check.
    platform().stopTimer(TimerId::Sim);
    fLoop = false;

    // Has to come before pScenario and the tables are replaced: the edits to be written are still
    // in the loaded ones.
    offerKeepingChangedScenario(loaded);
    // Cleared whatever the answer was, or the next switch would ask about edits that belong to a
    // scenario no longer loaded.
    fCellChange = false;
    pScenario = text;
    App10Start();
}

// Without an edited cell the switch goes on with no question.
void Corvane::offerKeepingChangedScenario(const QString& editedScene) {
    CVN_METHOD("Corvane.offerKeepingChangedScenario");
    if (!fCellChange) return;
    keepChangedScenario(QStringLiteral("Would you like to keep the changed scenario before switching to another one?"),
                        editedScene);
}

// Return answers Yes, the default; any answer but Yes writes nothing, and the caller goes on
// either way.
void Corvane::keepChangedScenario(const QString& question, const QString& editedScene) {
    CVN_METHOD("Corvane.keepChangedScenario");
    const int answer = platform().messageBox({.text = convertEncodeUTF8(question),
                                              .buttons = MsgButtons::YesNo,
                                              .icon = MsgIcon::Question,
                                              .defaultButton = kButtonYes,
                                              .title = QString()});
    // Only the file is written: the scenario the user chose next is the one
    // that starts, wherever the file went.
    if (answer == kButtonYes) exportScenarioFile(editedScene);
}

// The flight is found by the number in the row's first cell, not by the row, so the order of the
// list does not matter. That number counts from 1: "12" gives n = 11. A cell without a number
// converts to 0, giving -1, which the range check turns away.
void Corvane::ListboxFlights_CellClick(qint64 row) {
    CVN_METHOD("WindowMain.ListboxFlights_CellClick");
    if (row < 0 || row > flightrows.ubound()) return;
    const qint64 n = flightrows[row].value(0).toLongLong() - 1;
    if (n < 0 || n > flightname.ubound()) return;
    drawData(n, colorange);
    // For n = 11 this is 1103; whole division by 100 gives n back.
    blipctr = n * 100 + 3;
}

// Each mark starts with a blank, so the result can follow a version text directly, and both may
// appear: " (Beta) DEBUG". With a stage code other than 2, a version ending in "1" gets no beta
// mark, one ending in "b" does, and so does an empty one.
QString Corvane::versionMarks() const {
    QString marks;
    const bool endsInDigit = !longvers.isEmpty() && longvers.back().isDigit();
    if (kStageCode == 2 || !endsInDigit) marks += QStringLiteral(" (Beta)");
    if (pDebug) marks += QStringLiteral(" DEBUG");
    return marks;
}

}  // namespace cvn
