#include "core/corvane.h"
#include "core/file_writing.h"
#include "core/numbers.h"
#include "core/text_files.h"
#include "core/texts.h"
#include "scenariofile/scenario_text.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

namespace {

// The name offered for the file of the scenario shown as `shown`: a random
// scenario's carries its centre ("Random 46N*007W"), unless the name already
// does; any other scenario's gets today's date ("Switzerland 2024-03-05").
QString suggestedName(Corvane& app, const QString& shown) {
    QString name;
    if (textEq(shown.left(6), QStringLiteral("Random"))) {
        if (shown.contains(u'*')) {
            name = shown;
        } else {
            const qint64 lat = app.rndlat;
            const qint64 lon = app.rndlong;
            name = shown + QStringLiteral(" ") + padLeftZeros(numberText(lat < 0 ? -lat : lat), 2) +
                   (lat < 0 ? QStringLiteral("S") : QStringLiteral("N")) + QStringLiteral("*") +
                   padLeftZeros(numberText(lon < 0 ? -lon : lon), 3) +
                   (lon < 0 ? QStringLiteral("W") : QStringLiteral("E"));
        }
    } else {
        name = shown + QStringLiteral(" ") + app.platform().localNow().date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    // A scenario name read from a file may hold a folder separator; the
    // suggestion is a name within the folder offered.
    name.replace(u'/', u'-');
    return name;
}

// A name without extension gets ".txt", which the import dialog's filter
// lists: every export can be imported again. What follows the last dot is
// no extension when it holds a blank: "Mine.txt 2024-03-05", the suggestion
// for an imported file, gets one too. The dialog may have added it already.
QString withTextExtension(const QString& chosen) {
    if (chosen.isEmpty()) return chosen;
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (!extension.isEmpty() && !extension.contains(u' ')) return chosen;
    return chosen + QStringLiteral(".txt");
}

bool inFolder(const QFileInfo& file, const QString& folder) {
    return QFileInfo(file.absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
}

}  // namespace

QString Corvane::exportScenarioFile(const QString& sceneText) {
    CVN_METHOD("Corvane.exportScenarioFile");
    const QString folder = scenarioFolder();
    QDir().mkpath(folder);
    FileDialogRequest dialog;
    dialog.title = QStringLiteral("Export");
    dialog.prompt = QStringLiteral("Store current scenario with all aerodromes and flights...");
    dialog.folder = folder;
    dialog.suggestedName = suggestedName(*this, sceneText);
    dialog.filters = {QStringLiteral("text (*.txt)")};
    dialog.defaultSuffix = QStringLiteral("txt");
    const QString chosen = withTextExtension(platform_.saveFileDialog(dialog));
    if (chosen.isEmpty()) return QString();

    const QFileInfo file(chosen);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    QString text;
    QString problem;
    if (!scenariofile::scenarioFileText(*this, file.fileName(), text, problem)) {
        noticeMsg(QStringLiteral("Unable to export the scenario to ") + shown + QStringLiteral(": ") + problem +
                 QStringLiteral("."));
        return QString();
    }
    if (!writeFileAtomically(chosen, text.toUtf8(), problem)) {
        noticeMsg(QStringLiteral("Unable to export the scenario to ") + shown + QStringLiteral(" (") + problem +
                 QStringLiteral(")."));
        return QString();
    }
    return chosen;
}

// Writes the scenario that is loaded now to a file that the user picks, then
// restarts the scenario set-up with that file's scenario selected. Cancelling
// changes nothing; a failure is a notice and changes nothing either.
void Corvane::App80Export() {
    CVN_METHOD("Corvane.App80Export");
    const QString chosen = exportScenarioFile(selectedSceneText());
    if (chosen.isEmpty()) return;

    // The exported scenario is the one chosen after the restart. The scenario
    // list shows a file's name with its extension, so the setting keeps it:
    // without it, "Fan.txt" would select the built-in scenario Fan. A file
    // saved outside the scenario folder is not listed from there, so it is
    // registered as the pending import instead.
    const QFileInfo file(chosen);
    pScenario = file.fileName();
    if (inFolder(file, scenarioFolder())) {
        fImp = false;
    } else {
        fImp = true;
        impname = file.fileName();
        imppath = QDir::toNativeSeparators(file.absoluteFilePath());
    }
    App10Start();
}

}  // namespace cvn
