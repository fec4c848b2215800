/*
 * Tests how the scenario chooser is built and how the selected scenario is loaded. App12Window
 * lists the built-in names and the scenario files, selects a row from the setting or a pending
 * import, and starts the shown run state over. App13InitScenario then fills the tables from that
 * row, or keeps edited ones, and gives every flight a fresh state. The two calls belong together
 * in this order, because the second works on the row that the first one selected. A choice that
 * cannot be found or loaded ends at the first built-in scenario, with a notice.
 */
#include "scenario_test_support.h"

#include <algorithm>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

// The order counts: the tests below use row numbers, such as 1 for Fan and 4 for Opposite, and
// expect the separator at row 8.
const QStringList kBuiltInRows = {"Switzerland", "Fan", "Crossing", "Box", "Opposite", "Star", "Formation", "Random"};

QStringList rowTexts(const Corvane& app) {
    QStringList texts;
    for (qint64 r = 0; r <= app.popupSceneText.ubound(); ++r) texts << app.popupSceneText[r];
    return texts;
}

// The two columns run in parallel, so a name and its path have to be appended together to share a
// row.
void addScenarioFile(Corvane& app, const QString& name, const QString& path) {
    app.stabname.append(name);
    app.stabpath.append(path);
}

// Selects the scenario by its chooser text and loads it, as a restart does.
void load(TestApp& t, const QString& scenario) {
    // The setting has to be in place before App12Window, which turns it into the selected row.
    t.app.pScenario = scenario;
    t.app.App12Window();
    t.app.App13InitScenario();
}

void expectFreshStates(Corvane& app) {
    const qint64 flights = app.flightname.count();
    // Covers the row count of every state column, while the loop below checks the starting values
    // of five of them. Without flights the loop does not run and each column has to be empty.
    app.forEachFlightStateColumn([&](const auto& column) { EXPECT_EQ(column.count(), flights); });
    for (qint64 f = 0; f < flights; ++f) {
        EXPECT_EQ(app.flightphase[f], QStringLiteral("boarding"));
        EXPECT_EQ(app.flightstatus[f], QString());
        EXPECT_EQ(app.flightdist[f], 0.0);
        EXPECT_EQ(app.flighteta[f], 0);
        EXPECT_EQ(app.flightconf[f], 0);
    }
}

}  // namespace

TEST(ScenarioChooser, ListsTheBuiltInScenariosAndTestOnlyForTheAdministrator) {
    TestApp t;
    t.app.App12Window();
    EXPECT_EQ(rowTexts(t.app), kBuiltInRows);
    // A built-in row carries an empty path; only rows that stand for a file have one.
    for (qint64 r = 0; r <= t.app.popupScenePath.ubound(); ++r) EXPECT_TRUE(t.app.popupScenePath[r].isEmpty());

    t.app.fAdmin = true;
    // The second call rebuilds the list. If it appended, the eight built-in rows would appear
    // twice.
    t.app.App12Window();
    const QStringList withTest = kBuiltInRows + QStringList{"Test"};
    EXPECT_EQ(rowTexts(t.app), withTest);
    EXPECT_EQ(t.platform.viewChanges.back().first, ViewChange::Restart);
}

TEST(ScenarioChooser, StartsTheShownRunStateOver) {
    TestApp t;
    // Every value set here differs from the one expected after the call, so a field that is left
    // alone shows up.
    t.app.flightcol = 3;
    t.app.conflictcol = 2;
    t.app.ctrcycle = 40;
    t.app.qlast = 12;
    t.app.qmax = 30;
    t.app.ctrdone = 5;
    t.app.ctrconf = 7;
    t.app.ctrsol = 6;
    t.app.ctracas = 1;
    t.app.App12Window();
    EXPECT_EQ(t.app.simspeed, 60);
    EXPECT_EQ(t.app.flightcol, -1);
    EXPECT_EQ(t.app.conflictcol, -1);
    for (qint64 counter : {t.app.ctrcycle, t.app.qlast, t.app.qmax, t.app.ctrdone, t.app.ctrconf, t.app.ctrsol,
                           t.app.ctracas}) {
        EXPECT_EQ(counter, 0);
    }
    // The speed is a choice that outlives a restart: 120 has to survive the second call, unlike
    // the counters above.
    t.app.simspeed = 120;
    t.app.App12Window();
    EXPECT_EQ(t.app.simspeed, 120);
}

TEST(ScenarioChooser, FileRowsFollowASeparatorWithTheirPathsKeptApart) {
    TestApp t;
    addScenarioFile(t.app, QStringLiteral("Alpha.txt"), QStringLiteral("/data/Corvane/Alpha.txt"));
    addScenarioFile(t.app, QStringLiteral("Fan 2.txt"), QStringLiteral("/data/Corvane/Fan 2.txt"));
    t.app.App12Window();
    const QStringList expected = kBuiltInRows + QStringList{"-", "Alpha.txt", "Fan 2.txt"};
    EXPECT_EQ(rowTexts(t.app), expected);
    // Built-in rows take 0 to 7, so the separator is row 8 and the files start at row 9. The
    // separator needs an empty path of its own to keep both columns in step.
    EXPECT_TRUE(t.app.popupScenePath[8].isEmpty());
    EXPECT_EQ(t.app.popupScenePath[9], QStringLiteral("/data/Corvane/Alpha.txt"));
    EXPECT_EQ(t.app.popupScenePath[10], QStringLiteral("/data/Corvane/Fan 2.txt"));
}

TEST(ScenarioChooser, SelectsTheRowOfTheSettingOrOfAPendingImport) {
    struct Case {
        const char* what;
        const char* setting;
        bool imported;
        qint64 row;
    };
    const Case cases[] = {
        {"a built-in name", "Fan", false, 1},
        {"letter case ignored", "oPPOSITE", false, 4},
        {"a file name with its extension", "Alpha.txt", false, 10},
        {"an exported name without its extension", "Alpha", false, 10},
        {"the import wins over the setting", "Fan", true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        // Zulu is added before Alpha and stays there: files keep the order of their table, giving
        // rows 9 and 10, and are not sorted by name.
        addScenarioFile(t.app, QStringLiteral("Zulu.txt"), QStringLiteral("/elsewhere/Zulu.txt"));
        addScenarioFile(t.app, QStringLiteral("Alpha.txt"), QStringLiteral("/data/Corvane/Alpha.txt"));
        t.app.fImp = c.imported;
        // Set in every case, but only the case with fImp may follow it; the others show that a
        // leftover import name has no effect.
        t.app.impname = QStringLiteral("Zulu.txt");
        t.app.pScenario = QString::fromLatin1(c.setting);
        t.app.App12Window();
        EXPECT_EQ(t.app.popupSceneIndex, c.row);
        // Selecting a row leaves the setting as it was, in its own letter case and without an
        // added extension. Even a winning import does not overwrite Fan.
        EXPECT_EQ(t.app.pScenario, QString::fromLatin1(c.setting));
        EXPECT_TRUE(t.platform.boxes.empty());
    }
}

TEST(ScenarioChooser, ASettingThatNamesNoRowFallsBackToTheFirstWithANotice) {
    TestApp t;
    t.app.pScenario = QStringLiteral("Deleted.txt");
    t.app.App12Window();
    EXPECT_EQ(t.app.popupSceneIndex, 0);
    // The setting is rewritten here because it names nothing that could be selected; that is also
    // what keeps the notice from coming back.
    EXPECT_EQ(t.app.pScenario, QStringLiteral("Switzerland"));
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, QStringLiteral("The scenario 'Deleted.txt' is no longer available.\r\n"
                                                       "The scenario 'Switzerland' is loaded instead."));
    // Shown once: the setting now names the row selected.
    t.app.App12Window();
    EXPECT_EQ(t.platform.boxes.size(), 1u);
}

TEST(ScenarioLoading, SwitzerlandStartsEveryFlightBoarding) {
    TestApp t;
    t.app.fillAircraft();  // as at start-up: loading must not double the types
    load(t, QStringLiteral("Switzerland"));
    EXPECT_EQ(t.app.actype.count(), 7);
    EXPECT_EQ(t.app.adname.count(), 4);
    EXPECT_EQ(t.app.navid.count(), 6);
    EXPECT_EQ(t.app.flightname.count(), 6);
    EXPECT_EQ(t.app.mainWin.fieldTotalText, QStringLiteral("6"));
    // The log takes the first letter of the loaded scenario and a slash.
    EXPECT_EQ(t.app.logData, QStringLiteral("S/"));
    expectFreshStates(t.app);
    EXPECT_EQ(t.platform.viewChanges.back().first, ViewChange::Restart);
}

TEST(ScenarioLoading, EveryBuiltInScenarioLoadsByItsChooserTextAndTheLogAccumulates) {
    struct Case {
        const char* text;
        qint64 aerodromes;
        qint64 flights;
    };
    const Case cases[] = {{"Crossing", 4, 4}, {"Fan", 8, 6},        {"Box", 4, 12},  {"Opposite", 10, 11},
                          {"Star", 8, 8},     {"Formation", 18, 18}, {"Test", 2, 2}, {"Switzerland", 4, 6}};
    // One application loads all cases in turn, so rows left over from the scenario before would
    // show. Going from Formation with 18 flights to Test with 2 is the sharpest check of that.
    TestApp t;
    // Without it the chooser has no Test row, and that case would fall back to the first scenario
    // with a notice.
    t.app.fAdmin = true;
    QString log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        load(t, QString::fromLatin1(c.text));
        EXPECT_EQ(t.app.selectedSceneText(), QString::fromLatin1(c.text));
        EXPECT_EQ(t.app.adname.count(), c.aerodromes);
        EXPECT_EQ(t.app.flightname.count(), c.flights);
        EXPECT_EQ(t.app.actype.count(), 7);
        EXPECT_EQ(t.app.mainWin.fieldTotalText, QString::number(c.flights));
        cvn::testing::expectTablesConsistent(t.app);
        expectFreshStates(t.app);
        log += QString::fromLatin1(c.text).left(1) + QStringLiteral("/");
        EXPECT_EQ(t.app.logData, log);
    }
    EXPECT_EQ(t.app.logData, QStringLiteral("C/F/B/O/S/F/T/S/"));
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(ScenarioLoading, RandomIsGeneratedAfreshOnEveryLoad) {
    TestApp t;
    load(t, QStringLiteral("Random"));
    cvn::testing::expectTablesConsistent(t.app);
    expectFreshStates(t.app);
    // rndflights is the highest flight index, hence one more for the total.
    EXPECT_EQ(t.app.mainWin.fieldTotalText, QString::number(t.app.rndflights + 1));
    // Centre and first cruise level serve as a fingerprint of the generated scenario.
    const QString first = QStringLiteral("%1/%2/%3").arg(t.app.rndlat).arg(t.app.rndlong).arg(t.app.flightcrzalt[0]);
    bool changed = false;
    // A new scenario can match the fingerprint by chance, so up to three more loads are tried
    // before the test fails.
    for (int i = 0; i < 3 && !changed; ++i) {
        load(t, QStringLiteral("Random"));
        changed = QStringLiteral("%1/%2/%3").arg(t.app.rndlat).arg(t.app.rndlong).arg(t.app.flightcrzalt[0]) != first;
    }
    EXPECT_TRUE(changed);
    // The number of loads depends on the loop above, so the log is compared with its own first two
    // characters repeated. After two loads it is "R/R/".
    EXPECT_EQ(t.app.logData, t.app.logData.left(2).repeated(t.app.logData.size() / 2));
    EXPECT_TRUE(t.app.logData.startsWith(QStringLiteral("R/")));
}

TEST(ScenarioLoading, EditedTablesStayAndOnlyTheirStatesStartAfresh) {
    TestApp t;
    load(t, QStringLiteral("Crossing"));
    // The preferences window kept an edited scenario, and a run moved it on.
    t.app.accrzspd[3] = 333;
    for (auto* column : {&t.app.flightname, &t.app.flightorig, &t.app.flightdest})
        column->removeAt(3);
    // One flight spans all these columns, so its row has to go from each of them or the tables
    // would no longer line up. The state columns are left at four rows for the load to bring down
    // to three.
    t.app.forEachFlightTypeColumn([](auto& column) { column.removeAt(3); });
    t.app.flightstd.removeAt(3);
    t.app.flightcrzalt.removeAt(3);
    t.app.flightphase[0] = QStringLiteral("landed");
    t.app.flightconf[1] = 2;
    // This flag makes the load keep the tables.
    t.app.fCellChange = true;

    load(t, QStringLiteral("Fan"));
    // Fan would bring six flights; three remain, so only the name of the choice changed. The log
    // below still records it as F.
    EXPECT_EQ(t.app.flightname.count(), 3);
    EXPECT_EQ(t.app.accrzspd[3], 333);
    EXPECT_EQ(t.app.adname[0], QStringLiteral("ADNW"));
    EXPECT_EQ(t.app.mainWin.fieldTotalText, QStringLiteral("3"));
    EXPECT_EQ(t.app.logData, QStringLiteral("C/F/"));
    expectFreshStates(t.app);

    // A scenario left without flights gets no state rows.
    t.app.forEachFlightColumn([](auto& column) { column.clear(); });
    // The flag is not set again, yet Fan's six flights stay out: the load before has left it in
    // force.
    load(t, QStringLiteral("Fan"));
    EXPECT_EQ(t.app.mainWin.fieldTotalText, QStringLiteral("0"));
    expectFreshStates(t.app);
}

TEST(ScenarioLoading, AFileRowLoadsFromItsFileEvenWithABuiltInName) {
    TestApp t;
    const QString path = t.platform.folder("data") + QStringLiteral("/Corvane/Fan.txt");
    addScenarioFile(t.app, QStringLiteral("Fan.txt"), path);
    // The full name with its extension picks the file row, although the built-in Fan comes earlier
    // in the list.
    load(t, QStringLiteral("Fan.txt"));
    // The name and path of the file stay in place even after the load has failed.
    EXPECT_EQ(t.app.impname, QStringLiteral("Fan.txt"));
    EXPECT_EQ(t.app.imppath, path);
    // The file does not exist: the first built-in scenario is loaded instead.
    ASSERT_FALSE(t.platform.boxes.empty());
    EXPECT_EQ(t.platform.boxes.back().text, QStringLiteral("The scenario 'Fan.txt' could not be loaded.\r\n"
                                                           "The scenario 'Switzerland' is loaded instead."));
    EXPECT_EQ(t.app.popupSceneIndex, 0);
    EXPECT_EQ(t.app.pScenario, QStringLiteral("Switzerland"));
    EXPECT_EQ(t.app.adname.count(), 4);
    EXPECT_EQ(t.app.actype.count(), 7);
    EXPECT_EQ(t.app.mainWin.fieldTotalText, QStringLiteral("6"));
    // The log names what was really loaded: S for Switzerland, and no F for the failed file.
    EXPECT_EQ(t.app.logData, QStringLiteral("S/"));
    cvn::testing::expectTablesConsistent(t.app);
    expectFreshStates(t.app);
}

TEST(ScenarioLoading, AnImportThatDoesNotLoadIsNotSelectedAgain) {
    TestApp t;
    addScenarioFile(t.app, QStringLiteral("Gone.txt"), QStringLiteral("/nowhere/Gone.txt"));
    t.app.fImp = true;
    t.app.impname = QStringLiteral("Gone.txt");
    t.app.pScenario = QStringLiteral("Star");
    t.app.App12Window();
    EXPECT_EQ(t.app.selectedSceneText(), QStringLiteral("Gone.txt"));
    t.app.App13InitScenario();
    // A pending import wins over the setting, so a flag left set would select the same failing
    // file at each restart.
    EXPECT_FALSE(t.app.fImp);
    // LSGG is the ICAO code of Geneva: the fallback is Switzerland, not the Star scenario that the
    // setting named before the import.
    EXPECT_EQ(t.app.adname[0], QStringLiteral("LSGG"));
}
