#include "core/texts.h"
#include "scenario/built_in_scenarios.h"

namespace cvn {

namespace {

const BuiltInEntry* builtInNamed(const QString& name) {
    for (const BuiltInEntry& entry : kBuiltInScenarios) {
        if (textEq(QString::fromLatin1(entry.name), name)) return &entry;
    }
    return nullptr;
}

void startFromBuiltInTypes(Corvane& app) {
    app.resetAircraft();
    app.fillAircraft();
    app.resetScenario();
}

// Fills the emptied tables with the scenario of the selected chooser row.
// Returns false when that row names nothing that could be loaded.
bool loadSelectedRow(Corvane& app) {
    const QString text = app.selectedSceneText();
    const bool fileRow = app.popupSceneIndex >= 0 && app.popupSceneIndex <= app.popupScenePath.ubound() &&
                         !app.popupScenePath[app.popupSceneIndex].isEmpty();
    if (!fileRow) {
        const BuiltInEntry* entry = builtInNamed(text);
        if (!entry) return false;
        (app.*(entry->builder))();
        return true;
    }
    // A scenario file brings its own aircraft types.
    app.resetAircraft();
    app.impname = text;
    app.imppath = app.popupScenePath[app.popupSceneIndex];
    app.Scenario0Import();
    // The reader leaves the tables as they were when the file is refused; a
    // scenario without aerodromes has nothing to show either.
    return app.adname.ubound() >= 0;
}

}  // namespace

void Corvane::App13InitScenario() {
    CVN_METHOD("Corvane.App13InitScenario");
    // Tables edited in the preferences window stay as they are.
    if (!fCellChange) {
        startFromBuiltInTypes(*this);
        if (!loadSelectedRow(*this)) {
            const QString failed = selectedSceneText();
            const BuiltInEntry& first = kBuiltInScenarios[0];
            noticeMsg(QStringLiteral("The scenario '") + failed + QStringLiteral("' could not be loaded.") + lf +
                     QStringLiteral("The scenario '") + QString::fromLatin1(first.name) +
                     QStringLiteral("' is loaded instead."));
            startFromBuiltInTypes(*this);
            (this->*(first.builder))();
            popupSceneIndex = 0;
            pScenario = QString::fromLatin1(first.name);
            // A registered import that does not load is not offered again.
            fImp = false;
        }
    }

    // Turn waypoints belong to the routes of a run, not to the scenario: a
    // start keeps none of them, also when it keeps the edited tables.
    for (qint64 i = navid.ubound(); i >= 0; --i) {
        if (navgenerated[i]) dropNavaid(i);
    }

    mainWin.fieldTotalText = QString::number(flightname.ubound() + 1);
    logData += selectedSceneText().left(1) + QStringLiteral("/");

    // Every flight starts afresh, also when the kept tables ran before.
    forEachFlightStateColumn([](auto& column) { column.clear(); });
    for (qint64 f = 0; f <= flightname.ubound(); ++f) appendFlightStartState();
    requireEqualLengths([this](auto&& f) { forEachFlightColumn(f); });
    platform().viewChanged(ViewChange::Restart);
}

}  // namespace cvn
