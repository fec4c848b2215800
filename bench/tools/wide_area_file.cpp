// Writes the benchmarks' wide-area random scenario as an importable
// scenario file, for runs of the real program: wide_area_file FILE [FLIGHTS]
// (999 flights unless told, the most an import holds).
#include "scenario_run.h"
#include "wide_area.h"

#include "scenariofile/scenario_text.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [FLIGHTS]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qint64 flights = argc > 2 ? std::atoll(argv[2]) : 999;

    cvn::testing::TestApp t(static_cast<std::uint64_t>(flights));
    t.app.PrefsDefaults();
    cvn::testing::startScenario(t.app, QStringLiteral("Box"));
    cvn::testing::loadWideArea(t, flights);

    QString text;
    QString problem;
    if (!cvn::scenariofile::scenarioFileText(t.app, QFileInfo(path).fileName(), text, problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
