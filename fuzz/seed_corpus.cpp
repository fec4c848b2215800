// Writes the seed corpus of the scenario-reader fuzz target: the export of
// every built-in scenario and of a few random ones, one file each, into the
// folder named on the command line.
#include "core/corvane.h"
#include "fuzz_platform.h"
#include "scenario/built_in_scenarios.h"
#include "scenariofile/scenario_text.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace cvn;

namespace {

// Exports the tables as they now stand in app, so the caller must have built the scenario first; a
// refused export is reported on stderr, a failed open or write only by the false result.
bool writeSeed(Corvane& app, const QString& folder, const QString& name) {
    QString text;
    QString problem;
    if (!scenariofile::scenarioFileText(app, name + QStringLiteral(".txt"), text, problem)) {
        std::fprintf(stderr, "%s: %s\n", name.toUtf8().constData(), problem.toUtf8().constData());
        return false;
    }
    QFile file(folder + QStringLiteral("/") + name + QStringLiteral(".txt"));
    // QFile::write returns -1 on failure. Truncate lets a second run replace the earlier seeds.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return 1;

    fuzzing::QuietPlatform platform;
    Corvane app(platform);
    app.App02Definitions();
    app.simspeed = 60;
    int written = 0;
    for (const BuiltInEntry& entry : kBuiltInScenarios) {
        const int runs = QString::fromLatin1(entry.name) == QStringLiteral("Random") ? 3 : 1;
        for (int run = 0; run < runs; ++run) {
            // Seeding anew with 1, 2 and 3 makes the three random scenarios differ from each
            // other.
            platform.random.reseed(static_cast<std::uint64_t>(run) + 1);
            // One app serves every entry, so the resets come before each builder runs.
            app.resetAircraft();
            app.fillAircraft();
            app.resetScenario();
            (app.*(entry.builder))();
            // The suffix gives Random1 to Random3; without it each run would overwrite the last
            // one's file.
            const QString name = QString::fromLatin1(entry.name) + (runs > 1 ? QString::number(run + 1) : QString());
            if (!writeSeed(app, folder, name)) return 1;
            ++written;
        }
    }
    std::printf("%d seed files written to %s\n", written, argv[1]);
    return 0;
}
