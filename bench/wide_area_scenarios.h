#pragma once

// The benchmarks' wide-area scenarios as the program gets them: loaded
// straight into the tables (a thousand flights and more), or written as a
// scenario file of 999 flights, the most an import holds, and imported as
// the user does.

#include "scenario_run.h"
#include "wide_area.h"

#include "scenariofile/scenario_text.h"

#include <QFile>
#include <QFileInfo>

namespace cvn::bench {

constexpr qint64 kImportFlights = 999;
inline const char* const kImportFileName = "Wide999.txt";

// The application as every wide-area case starts it: the defaults, the
// scenario "Box" started and running, on a platform seeded with the
// number of flights.
struct WideAreaStart {
    explicit WideAreaStart(qint64 flights) : t(static_cast<std::uint64_t>(flights)) {
        t.app.PrefsDefaults();
        testing::startScenario(t.app, QStringLiteral("Box"));
    }
    testing::TestApp t;
};

// The random engine from which a wide-area scenario of the given flights
// is drawn, as the headless cases draw it: another application loads the
// same scenario with it.
inline RandomEngine wideAreaRandom(qint64 flights) { return WideAreaStart(flights).t.platform.random; }

// Writes the wide-area scenario of the given flights as an importable
// scenario file; an empty text, or what went wrong.
inline QString writeWideAreaFile(const QString& path, qint64 flights) {
    WideAreaStart start(flights);
    testing::loadWideArea(start.t, flights);
    QString text;
    QString problem;
    if (!scenariofile::scenarioFileText(start.t.app, QFileInfo(path).fileName(), text, problem)) return problem;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return QStringLiteral("cannot write ") + path;
    return {};
}

}  // namespace cvn::bench
