#include "core/corvane.h"
#include "scenariofile/scenario_text.h"

#include <cstddef>

namespace cvn {

namespace {

using scenariofile::ReadProblem;
using scenariofile::StagedScenario;

// At most this many stray rows are named in the notice about them.
constexpr std::size_t kStraysNamed = 10;

QString strayNotice(Corvane& app, const QString& path, const StagedScenario& staged) {
    QString notice;
    for (std::size_t k = 0; k < staged.strays.size() && k < kStraysNamed; ++k) {
        const auto& [line, text] = staged.strays[k];
        // The sentence stays whole; the line number follows it.
        notice += QStringLiteral("Stray record '") + text + QStringLiteral("...' found - ignored. (line ") +
                  QString::number(line) + QStringLiteral(")") + app.lf;
    }
    if (staged.strays.size() > kStraysNamed) {
        notice += QStringLiteral("and ") + QString::number(staged.strays.size() - kStraysNamed) +
                  QStringLiteral(" more stray records - ignored.") + app.lf;
    }
    return notice + QStringLiteral("File: ") + scenariofile::shownFileName(path);
}

}  // namespace

// Reads the scenario file at imppath into the scenario tables. The whole
// file is read and checked first; a file that is refused leaves the tables
// as they were, with one notice, and the loader falls back.
void Corvane::Scenario0Import() {
    CVN_METHOD("Corvane.Scenario0Import");
    StagedScenario staged;
    ReadProblem problem;
    if (!scenariofile::readScenarioFile(*this, imppath, staged, problem)) {
        noticeMsg(scenariofile::refusalNotice(*this, imppath, problem));
        return;
    }
    scenariofile::commitScenario(*this, staged);
    if (!staged.strays.empty()) noticeMsg(strayNotice(*this, imppath, staged));
}

}  // namespace cvn
