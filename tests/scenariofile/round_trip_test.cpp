#include "scenario_file_support.h"

#include <cstdlib>
#include <string>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

// Writes the tables to a file, reads the file into another application,
// writes that one's tables again: the two files are the same byte for byte,
// and the tables read back equal the tables written.
void expectRoundTrip(Corvane& source, TestApp& target, const QString& fileName) {
    const QString path = target.platform.folder("files") + QStringLiteral("/") + fileName;
    const QString first = cvn::testing::exportText(source, fileName);
    cvn::testing::writeBytes(path, first.toUtf8());

    cvn::testing::importFile(target.app, path);
    EXPECT_EQ(target.platform.boxTexts(), std::vector<QString>{});
    const cvn::testing::Tables read = cvn::testing::tablesOf(target.app);
    cvn::testing::expectReadBackEqual(cvn::testing::tablesOf(source), read);
    EXPECT_EQ(read.impname, fileName);

    const QString second = cvn::testing::exportText(target.app, fileName);
    EXPECT_EQ(second.toUtf8(), first.toUtf8());

    // Reading the second file gives exactly the tables of the first read.
    cvn::testing::writeBytes(path, second.toUtf8());
    cvn::testing::importFile(target.app, path);
    EXPECT_TRUE(cvn::testing::tablesOf(target.app) == read);
}

// The name that the export offers for a random scenario carries its centre.
QString randomName(const Corvane& app) {
    return QString::asprintf("Random %02lld%c*%03lld%c", static_cast<long long>(std::abs(app.rndlat)),
                             app.rndlat < 0 ? 'S' : 'N', static_cast<long long>(std::abs(app.rndlong)),
                             app.rndlong < 0 ? 'W' : 'E');
}

TEST(ScenarioRoundTrip, EveryBuiltInScenario) {
    for (const BuiltInEntry& entry : kBuiltInScenarios) {
        SCOPED_TRACE(entry.name);
        TestApp source;
        cvn::testing::loadBuiltIn(source.app, entry);
        source.app.simspeed = 60;
        ASSERT_GT(source.app.flightname.count(), 0);
        TestApp target;
        const bool random = std::string(entry.name) == "Random";
        expectRoundTrip(source.app, target,
                        random ? randomName(source.app) : QString::fromLatin1(entry.name) + QStringLiteral(" 2026-12-17.txt"));
    }
}

TEST(ScenarioRoundTrip, RandomScenariosOfManySeeds) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 42u, 4711u, 65535u, 123456789u}) {
        SCOPED_TRACE(seed);
        TestApp source(seed);
        cvn::testing::loadBuiltIn(source.app, kBuiltInScenarios[7]);
        ASSERT_STREQ(kBuiltInScenarios[7].name, "Random");
        source.app.simspeed = 999;
        TestApp target;
        expectRoundTrip(source.app, target, randomName(source.app));
    }
}

TEST(ScenarioRoundTrip, TheRandomCentreTravelsInTheName) {
    struct Case {
        const char* name;
        qint64 lat;
        qint64 lon;
    };
    const Case cases[] = {
        {"Random 46N*007E.txt", 46, 7},
        {"Random 12S*175W.txt", -12, -175},
        {"Random 00N*180W", 0, -180},
        {"random 09s*009w", -9, -9},  // letter case does not matter
        {"Plain.txt", 5, 6},           // without "*" the centre stays as it was
        {"*", 5, 6},                   // nothing beside the "*" reads as 0
        {"Random 99N*007E", 5, 6},     // no place has that centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        Corvane& app = t.app;
        cvn::testing::loadBuiltIn(app, kBuiltInScenarios[1]);
        app.simspeed = 1;
        const QString path = t.platform.folder("files") + QStringLiteral("/centre.txt");
        cvn::testing::writeBytes(path, cvn::testing::exportText(app, QString::fromLatin1(c.name)).toUtf8());
        app.rndlat = 5;
        app.rndlong = 6;
        cvn::testing::importFile(app, path);
        EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{});
        if (std::string(c.name) == "*") {
            EXPECT_EQ(app.rndlat, 0);
            EXPECT_EQ(app.rndlong, 0);
        } else {
            EXPECT_EQ(app.rndlat, c.lat);
            EXPECT_EQ(app.rndlong, c.lon);
        }
        EXPECT_EQ(app.impname, QString::fromLatin1(c.name));
    }
}

}  // namespace
