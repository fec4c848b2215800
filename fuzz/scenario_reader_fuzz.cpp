// Fuzz target of the scenario-file reader. Whatever the bytes, reading them
// must neither crash nor end the program; and a file that is accepted must
// survive the round trip: its tables written out and read back give the very
// same text again.
#include "core/corvane.h"
#include "fuzz_platform.h"
#include "scenariofile/scenario_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace cvn;

struct Fixture {
    fuzzing::QuietPlatform platform;
    Corvane app{platform};
    Fixture() { app.App02Definitions(); }
};

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "scenario reader: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

// Reads the text into the tables; false when it is refused.
bool readIntoTables(Corvane& app, QByteArrayView bytes) {
    scenariofile::StagedScenario staged;
    scenariofile::ReadProblem problem;
    if (!scenariofile::readScenarioBytes(app, bytes, staged, problem)) {
        if (problem.reason.isEmpty()) fail("refused without a reason", QString());
        return false;
    }
    scenariofile::commitScenario(app, staged);
    return true;
}

QString writtenText(Corvane& app) {
    QString text;
    QString problem;
    if (!scenariofile::scenarioFileText(app, QStringLiteral("fuzz.txt"), text, problem)) {
        fail("accepted tables cannot be written", problem);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    Corvane& app = fixture.app;
    app.simspeed = 60;

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!readIntoTables(app, bytes)) return 0;

    const QString first = writtenText(app);
    const QByteArray firstBytes = first.toUtf8();
    if (!readIntoTables(app, firstBytes)) fail("the written text is refused", first);
    const QString second = writtenText(app);
    if (second != first) fail("the text changes on the round trip", first + QStringLiteral("\n----\n") + second);
    return 0;
}
