#include "core/corvane.h"
#include "core/texts.h"
#include "scenariofile/scenario_text.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

namespace {

using scenariofile::ReadProblem;
using scenariofile::StagedScenario;

bool refuse(ReadProblem& problem, qint64 line, const char* reason) {
    problem = {line, QString::fromLatin1(reason)};
    return false;
}

// A file that the import dialog registers must name its scenario, by a name
// that the scenario list does not hold yet, also not as the beginning of a
// longer name.
bool registrable(const Corvane& app, const StagedScenario& staged, ReadProblem& problem) {
    if (staged.nameLine == 0 || !staged.nameLineText.startsWith(QStringLiteral("Exported scenario:"),
                                                                Qt::CaseInsensitive)) {
        return refuse(problem, staged.nameLine, "Corrupt scenario name");
    }
    const QString name = staged.name;
    if (name.trimmed().isEmpty()) return refuse(problem, staged.nameLine, "No scenario name");
    for (qint64 k = 0; k <= app.stabname.ubound(); ++k) {
        if (textEq(app.stabname[k].left(name.size()), name)) {
            return refuse(problem, staged.nameLine, "Scenario name already available");
        }
    }
    return true;
}

}  // namespace

// Lets the user pick a scenario file, reads and checks it whole, and
// registers it as the pending import, which the restart then lists first
// and loads. A cancelled dialog changes nothing and does not restart; a
// refused file is one notice and changes nothing either.
void Corvane::App81Import() {
    CVN_METHOD("Corvane.App81Import");
    FileDialogRequest dialog;
    dialog.title = QStringLiteral("Import");
    dialog.prompt = QStringLiteral("Obtain a new scenario with all aerodromes and flights...");
    dialog.folder = platform_.desktopFolder();
    dialog.filters = {QStringLiteral("Scenario files (*.txt)"), QStringLiteral("All files (*)")};
    const QString path = platform_.openFileDialog(dialog);
    if (path.isEmpty()) return;

    // The names listed are those the folder holds now: a file kept there
    // since the last start, before this import, counts too.
    listScenarioFiles();
    StagedScenario staged;
    ReadProblem problem;
    if (!scenariofile::readScenarioFile(*this, path, staged, problem) || !registrable(*this, staged, problem)) {
        noticeMsg(scenariofile::refusalNotice(*this, path, problem));
        return;
    }
    const QFileInfo file(path);
    fImp = true;
    impname = file.fileName();
    imppath = QDir::toNativeSeparators(file.absoluteFilePath());
    // The imported scenario replaces tables edited in the preferences.
    fCellChange = false;
    App10Start();
}

}  // namespace cvn
