#include "core/texts.h"
#include "scenario/built_in_scenarios.h"

namespace cvn {

namespace {

// Last row whose text equals the name, -1 when none does.
qint64 lastRowNamed(const Corvane& app, const QString& name) {
    qint64 found = -1;
    for (qint64 row = 0; row <= app.popupSceneText.ubound(); ++row) {
        if (textEq(app.popupSceneText[row], name)) found = row;
    }
    return found;
}

}  // namespace

// Rows: the built-in scenarios ("Test" for the administrator only), then,
// when scenario files are listed, a separator and one row per file in the
// order of the file list. The file list itself is kept up to date by the
// scenario-file side before the chooser is refilled.
void Corvane::App12Window() {
    CVN_METHOD("Corvane.App12Window");
    forEachPopupSceneColumn([](auto& column) { column.clear(); });
    for (const BuiltInEntry& entry : kBuiltInScenarios) {
        if (!entry.adminOnly || fAdmin) appendSceneChoice(QString::fromLatin1(entry.name), QString());
    }
    if (stabname.ubound() >= 0) {
        appendSceneChoice(QStringLiteral("-"), QString());
        for (qint64 k = 0; k <= stabname.ubound(); ++k) appendSceneChoice(stabname[k], stabpath[k]);
    }

    // The setting names a row by its text; an exported file may be named
    // with or without its ".txt". A pending import wins over the setting.
    qint64 row = lastRowNamed(*this, pScenario);
    if (row < 0) row = lastRowNamed(*this, pScenario + QStringLiteral(".txt"));
    if (fImp) {
        const qint64 imported = lastRowNamed(*this, impname);
        if (imported >= 0) row = imported;
    }
    if (row < 0) {
        row = 0;
        if (!fImp && !pScenario.isEmpty()) {
            noticeMsg(QStringLiteral("The scenario '") + pScenario + QStringLiteral("' is no longer available.") + lf +
                     QStringLiteral("The scenario '") + popupSceneText[0] + QStringLiteral("' is loaded instead."));
        }
        pScenario = popupSceneText[0];
    }
    popupSceneIndex = row;

    // The run state the window shows starts over: speed, list sorting, the
    // workload meter and the statistics.
    if (simspeed == 0) simspeed = 60;
    flightcol = -1;
    conflictcol = -1;
    resetConflictsList();
    ctrcycle = 0;
    qlast = 0;
    qmax = 0;
    ctrdone = 0;
    ctrconf = 0;
    ctrsol = 0;
    ctracas = 0;
    platform().viewChanged(ViewChange::Restart);
}

QString Corvane::selectedSceneText() const {
    if (popupSceneIndex < 0 || popupSceneIndex > popupSceneText.ubound()) return QString();
    return popupSceneText[popupSceneIndex];
}

}  // namespace cvn
