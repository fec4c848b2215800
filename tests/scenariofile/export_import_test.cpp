#include "scenario_file_support.h"

#include <sys/stat.h>

using namespace cvn;
using namespace cvn::testing;

namespace {

// An application started on a scenario, as after start-up.
class ScenarioCommands : public ::testing::Test {
protected:
    TestApp t;
    Corvane& app = t.app;
    QString folder;   // the scenario folder
    QString desktop;

    void SetUp() override {
        app.PrefsDefaults();
        folder = app.scenarioFolder();
        desktop = t.platform.desktopFolder();
        start(QStringLiteral("Switzerland"));
    }

    void start(const QString& scenario) {
        app.pScenario = scenario;
        app.App10Start();
        t.platform.boxes.clear();
        t.platform.viewChanges.clear();
    }

    bool restarted() const {
        for (const auto& change : t.platform.viewChanges) {
            if (change.first == ViewChange::Restart) return true;
        }
        return false;
    }

    QStringList listed() const {
        QStringList names;
        for (qint64 k = 0; k <= app.stabname.ubound(); ++k) names << app.stabname[k];
        return names;
    }

    QString exportTo(const QString& path) {
        t.platform.saveDialogAnswers.push_back(path);
        app.App80Export();
        return QString::fromUtf8(readBytes(path));
    }

    void importFrom(const QString& path) {
        t.platform.openDialogAnswers.push_back(path);
        app.App81Import();
    }
};

TEST_F(ScenarioCommands, ExportOffersTheFolderAndAName) {
    struct Case {
        const char* scenario;
        std::function<void(Corvane&)> prepare;
        const char* suggested;
    };
    const Case cases[] = {
        {"Switzerland", [](Corvane&) {}, "Switzerland 2026-12-17"},
        {"Random",
         [](Corvane& app) {
             app.rndlat = -12;
             app.rndlong = -175;
         },
         "Random 12S*175W"},
        {"Random",
         [](Corvane& app) {
             app.rndlat = 46;
             app.rndlong = 7;
         },
         "Random 46N*007E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested);
        start(QString::fromLatin1(c.scenario));
        c.prepare(app);
        t.platform.saveDialogs.clear();
        app.App80Export();  // cancelled
        ASSERT_EQ(t.platform.saveDialogs.size(), 1u);
        EXPECT_EQ(t.platform.saveDialogs[0].folder, folder);
        EXPECT_EQ(t.platform.saveDialogs[0].suggestedName, QString::fromLatin1(c.suggested));
        EXPECT_EQ(t.platform.saveDialogs[0].filters, QStringList{QStringLiteral("text (*.txt)")});
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());  // made for the dialog
}

TEST_F(ScenarioCommands, ACancelledExportChangesNothing) {
    const Tables before = tablesOf(app);
    app.App80Export();
    EXPECT_EQ(t.platform.saveDialogs.size(), 1u);
    EXPECT_FALSE(restarted());
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_EQ(app.pScenario, QStringLiteral("Switzerland"));
    EXPECT_TRUE(tablesOf(app) == before);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(ScenarioCommands, ExportWritesTheFileListsAndSelectsIt) {
    const Tables before = tablesOf(app);
    const QString expected = exportText(app, QStringLiteral("Switzerland 2026-12-17.txt"));
    const QString path = folder + QStringLiteral("/Switzerland 2026-12-17.txt");
    EXPECT_EQ(exportTo(path), expected);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_TRUE(restarted());
    EXPECT_EQ(app.pScenario, QStringLiteral("Switzerland 2026-12-17.txt"));
    EXPECT_FALSE(app.fImp);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Switzerland 2026-12-17.txt")});
    EXPECT_EQ(app.selectedSceneText(), QStringLiteral("Switzerland 2026-12-17.txt"));
    // The scenario now runs from the file.
    EXPECT_EQ(app.imppath, path);
    expectReadBackEqual(before, tablesOf(app));
    EXPECT_EQ(app.flightphase.count(), app.flightname.count());

    // A file named like a built-in scenario selects the file, not the built-in one.
    exportTo(folder + QStringLiteral("/Fan.txt"));
    EXPECT_EQ(app.selectedSceneText(), QStringLiteral("Fan.txt"));
    EXPECT_EQ(listed(), (QStringList{"Fan.txt", "Switzerland 2026-12-17.txt"}));
    expectReadBackEqual(before, tablesOf(app));
}

TEST_F(ScenarioCommands, AnExportOutsideTheFolderIsSelectedAsTheImport) {
    const QString path = desktop + QStringLiteral("/Mine.txt");
    exportTo(path);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_TRUE(app.fImp);
    EXPECT_EQ(app.impname, QStringLiteral("Mine.txt"));
    EXPECT_EQ(app.imppath, path);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Mine.txt")});
    EXPECT_EQ(app.selectedSceneText(), QStringLiteral("Mine.txt"));
}

TEST_F(ScenarioCommands, AFailedWriteIsANoticeAndKeepsTheOldFile) {
    const QString path = folder + QStringLiteral("/Keep.txt");
    QDir().mkpath(folder);
    writeBytes(path, "old contents");
    const Tables before = tablesOf(app);

    t.platform.saveDialogAnswers.push_back(path);
    bool limited = false;
    const auto code = exitCodeUnderFileSizeLimit(64, [&] { app.App80Export(); }, limited);
    ASSERT_TRUE(limited);

    EXPECT_EQ(code, std::nullopt);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QStringLiteral("Unable to export the scenario to ") + path +
                                                    QStringLiteral(" (")));
    EXPECT_FALSE(t.platform.boxes[0].text.endsWith(u'!'));
    EXPECT_EQ(readBytes(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Keep.txt")});
    EXPECT_FALSE(restarted());
    EXPECT_EQ(app.pScenario, QStringLiteral("Switzerland"));
    EXPECT_TRUE(tablesOf(app) == before);

    // A folder where the file should go.
    t.platform.boxes.clear();
    QDir().mkpath(folder + QStringLiteral("/Taken.txt"));
    exportTo(folder + QStringLiteral("/Taken.txt"));
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QStringLiteral("Unable to export the scenario to ")));
    EXPECT_FALSE(restarted());
}

TEST_F(ScenarioCommands, ImportRegistersTheFileAndLoadsIt) {
    start(QStringLiteral("Star"));
    const Tables star = tablesOf(app);
    const QString path = desktop + QStringLiteral("/Star copy.txt");
    writeBytes(path, exportText(app, QStringLiteral("Star copy.txt")).toUtf8());
    start(QStringLiteral("Switzerland"));

    importFrom(path);
    ASSERT_EQ(t.platform.openDialogs.size(), 1u);
    EXPECT_EQ(t.platform.openDialogs[0].filters,
              (QStringList{QStringLiteral("Scenario files (*.txt)"), QStringLiteral("All files (*)")}));
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_TRUE(restarted());
    EXPECT_TRUE(app.fImp);
    EXPECT_EQ(app.impname, QStringLiteral("Star copy.txt"));
    EXPECT_EQ(app.imppath, path);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Star copy.txt")});
    EXPECT_EQ(app.selectedSceneText(), QStringLiteral("Star copy.txt"));
    expectReadBackEqual(star, tablesOf(app));
}

TEST_F(ScenarioCommands, ACancelledImportChangesNothingAndDoesNotRestart) {
    const Tables before = tablesOf(app);
    app.App81Import();
    EXPECT_EQ(t.platform.openDialogs.size(), 1u);
    EXPECT_FALSE(restarted());
    EXPECT_FALSE(app.fImp);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_TRUE(tablesOf(app) == before);
}

TEST_F(ScenarioCommands, ARefusedImportIsOneNoticeAndChangesNothing) {
    exportTo(folder + QStringLiteral("/Swiss 2.txt"));
    start(QStringLiteral("Fan"));
    const Tables before = tablesOf(app);
    const QString good = exportText(app, QStringLiteral("Good.txt"));

    struct Case {
        const char* what;
        QString text;
        const char* notice;
    };
    const auto with = [&](const char* from, const char* to) {
        QString text = good;
        text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
        return text;
    };
    const Case cases[] = {
        {"not a scenario file", QStringLiteral("Hello\r\n"),
         "Unknown scenario file format - import aborted.\r\nFile: In.txt, line 1"},
        {"no name line", with("Exported scenario: Good.txt\r\n", ""),
         "Corrupt scenario name - import aborted.\r\nFile: In.txt"},
        {"another word for it", with("Exported scenario: Good.txt", "Exported scenery: Good.txt"),
         "Corrupt scenario name - import aborted.\r\nFile: In.txt, line 5"},
        {"an empty name", with("Exported scenario: Good.txt", "Exported scenario:   "),
         "No scenario name - import aborted.\r\nFile: In.txt, line 5"},
        {"a name listed already", with("Exported scenario: Good.txt", "Exported scenario: swiss 2.TXT"),
         "Scenario name already available - import aborted.\r\nFile: In.txt, line 5"},
        {"the beginning of a listed name", with("Exported scenario: Good.txt", "Exported scenario: Swiss"),
         "Scenario name already available - import aborted.\r\nFile: In.txt, line 5"},
        {"a bad value", with("Simulation speed: 60", "Simulation speed: 1000"),
         "Simulation speed '1000' is not between 1 and 999 - import aborted.\r\nFile: In.txt, line 6"},
    };
    const QString path = desktop + QStringLiteral("/In.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.text.toUtf8());
        importFrom(path);
        EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{QString::fromUtf8(c.notice)});
        EXPECT_FALSE(restarted());
        EXPECT_FALSE(app.fImp);
        EXPECT_TRUE(tablesOf(app) == before);
        t.platform.boxes.clear();
    }

    // A folder or a FIFO chosen as the file.
    const QString fifo = desktop + QStringLiteral("/Fifo.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& chosen : {desktop, fifo}) {
        SCOPED_TRACE(chosen.toStdString());
        importFrom(chosen);
        EXPECT_EQ(t.platform.boxTexts(),
                  std::vector<QString>{QStringLiteral("The file cannot be read (not a regular file) - import aborted."
                                                      "\r\nFile: ") +
                                       QFileInfo(chosen).fileName()});
        EXPECT_FALSE(restarted());
        EXPECT_FALSE(app.fImp);
        EXPECT_TRUE(tablesOf(app) == before);
        t.platform.boxes.clear();
    }

    // The same file with a name of its own is taken.
    writeBytes(path, good.toUtf8());
    importFrom(path);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_TRUE(app.fImp);
}

// The file's name comes last in the notices about it: a name that ends in
// "!" must leave them notices, never the fatal end of the program.
TEST_F(ScenarioCommands, AFileNameEndingInAnExclamationMarkGivesOnlyNotices) {
    const QString good = exportText(app, QStringLiteral("Wow!"));

    // One stray line: the file is taken, with a notice about the line.
    QString stray = good;
    stray.replace(QStringLiteral("\r\nNavaids"), QStringLiteral("\r\n odd!\r\nNavaids"));
    ASSERT_NE(stray, good);
    const QString wow = desktop + QStringLiteral("/Wow!");
    writeBytes(wow, stray.toUtf8());
    importFrom(wow);
    EXPECT_FALSE(t.platform.exitCode.has_value());
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QStringLiteral("Stray record ' odd!...' found - ignored. (line ")))
        << t.platform.boxes[0].text.toStdString();
    EXPECT_TRUE(t.platform.boxes[0].text.endsWith(QStringLiteral(")\r\nFile: Wow!")))
        << t.platform.boxes[0].text.toStdString();
    EXPECT_EQ(t.platform.boxes[0].icon, MsgIcon::Note);
    EXPECT_TRUE(app.fImp);
    EXPECT_EQ(app.impname, QStringLiteral("Wow!"));

    // A file over 1 MiB is refused, its name last.
    QByteArray big = good.toUtf8();
    big.append(QByteArray(scenariofile::kMostFileBytes, 'x'));
    const QString bigPath = desktop + QStringLiteral("/Big!");
    writeBytes(bigPath, big);
    t.platform.boxes.clear();
    importFrom(bigPath);
    EXPECT_FALSE(t.platform.exitCode.has_value());
    EXPECT_EQ(t.platform.boxTexts(),
              std::vector<QString>{QStringLiteral(
                  "The file is larger than 1 MiB, too large for a scenario - import aborted.\r\nFile: Big!")});
    EXPECT_EQ(t.platform.boxes.at(0).icon, MsgIcon::Note);
}

TEST_F(ScenarioCommands, ExportImportExportGivesTheSameBytes) {
    for (const BuiltInEntry& entry : kBuiltInScenarios) {
        SCOPED_TRACE(entry.name);
        app.fImp = false;
        app.fAdmin = true;  // lists "Test" too
        start(QString::fromLatin1(entry.name));
        const Tables loaded = tablesOf(app);
        QDir(desktop).removeRecursively();
        const QString first = desktop + QStringLiteral("/one/Scenario.txt");
        const QString second = desktop + QStringLiteral("/two/Scenario.txt");
        QDir().mkpath(desktop + QStringLiteral("/one"));
        QDir().mkpath(desktop + QStringLiteral("/two"));

        const QString written = exportTo(first);
        ASSERT_FALSE(written.isEmpty());
        app.fImp = false;
        start(QStringLiteral("Switzerland"));
        importFrom(first);
        ASSERT_EQ(app.selectedSceneText(), QStringLiteral("Scenario.txt"));
        EXPECT_TRUE(t.platform.boxes.empty());
        expectReadBackEqual(loaded, tablesOf(app));
        EXPECT_EQ(exportTo(second).toUtf8(), written.toUtf8());
    }
}

TEST_F(ScenarioCommands, AListedFileThatNoLongerLoadsFallsBack) {
    const QString path = folder + QStringLiteral("/Broken.txt");
    exportTo(path);
    ASSERT_EQ(app.selectedSceneText(), QStringLiteral("Broken.txt"));
    // The file is spoilt after it was listed; it still begins as a scenario file.
    writeBytes(path, "Corvane\r\nExported scenario: Broken.txt\r\n");
    t.platform.boxes.clear();
    app.pScenario = QStringLiteral("Broken.txt");
    app.App10Start();
    ASSERT_FALSE(t.platform.boxes.empty());
    EXPECT_EQ(t.platform.boxes[0].text,
              QStringLiteral("Importing incomplete scenario - import aborted.\r\nFile: Broken.txt, line 2"));
    EXPECT_FALSE(t.platform.exitCode.has_value());
    EXPECT_EQ(app.selectedSceneText(), QStringLiteral("Switzerland"));
    EXPECT_EQ(app.adname.count(), 4);
}

}  // namespace

namespace {

TEST_F(ScenarioCommands, TheDialogsCarryTheirTitlePromptFiltersAndStartFolder) {
    app.App80Export();  // cancelled
    app.App81Import();  // cancelled
    ASSERT_EQ(t.platform.saveDialogs.size(), 1u);
    const FileDialogRequest& save = t.platform.saveDialogs[0];
    EXPECT_EQ(save.title, QStringLiteral("Export"));
    EXPECT_EQ(save.prompt, QStringLiteral("Store current scenario with all aerodromes and flights..."));
    EXPECT_EQ(save.folder, folder);
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("txt"));
    ASSERT_EQ(t.platform.openDialogs.size(), 1u);
    const FileDialogRequest& open = t.platform.openDialogs[0];
    EXPECT_EQ(open.title, QStringLiteral("Import"));
    EXPECT_EQ(open.prompt, QStringLiteral("Obtain a new scenario with all aerodromes and flights..."));
    EXPECT_EQ(open.folder, desktop);
    EXPECT_EQ(open.filters, (QStringList{QStringLiteral("Scenario files (*.txt)"), QStringLiteral("All files (*)")}));
}

// Regression: a name typed without extension was written as it stood, and
// the import dialog, which lists "*.txt", then hid the file.
TEST_F(ScenarioCommands, ExportAddsTxtToANameWithoutExtension) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"BoxEdited", "BoxEdited.txt"},
        {"Kept.txt", "Kept.txt"},
        {"Upper.TXT", "Upper.TXT"},
        {"Other.scn", "Other.scn"},
        {"Random 46N*007E", "Random 46N*007E.txt"},
        {"Mine.txt 2026-12-17", "Mine.txt 2026-12-17.txt"},  // what follows the dot is no extension
        {"Ends with a dot.", "Ends with a dot..txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString written = folder + QStringLiteral("/") + QString::fromUtf8(c.written);
        t.platform.saveDialogAnswers.push_back(folder + QStringLiteral("/") + QString::fromUtf8(c.typed));
        app.App80Export();
        EXPECT_TRUE(QFileInfo(written).isFile());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(),
                  static_cast<qsizetype>(&c - cases + 1));  // nothing else written
        EXPECT_EQ(app.pScenario, QString::fromUtf8(c.written));
        EXPECT_TRUE(t.platform.boxes.empty());
    }
}

TEST(ExportImportRoundTrip, AnExportNamedWithoutExtensionIsListedByTheImportDialogAndImported) {
    TestApp first;
    first.app.PrefsDefaults();
    first.app.pScenario = QStringLiteral("Box");
    first.app.App10Start();
    const QString desktop = first.platform.desktopFolder();
    first.platform.saveDialogAnswers.push_back(desktop + QStringLiteral("/BoxEdited"));
    first.app.App80Export();
    ASSERT_EQ(QDir(desktop).entryList({QStringLiteral("*.txt")}, QDir::Files),
              QStringList{QStringLiteral("BoxEdited.txt")});

    // A later session imports it from the desktop.
    TestApp later;
    later.app.PrefsDefaults();
    later.app.App10Start();
    const QString copy = later.platform.desktopFolder() + QStringLiteral("/BoxEdited.txt");
    ASSERT_TRUE(QFile::copy(desktop + QStringLiteral("/BoxEdited.txt"), copy));
    later.platform.openDialogAnswers.push_back(copy);
    later.app.App81Import();
    EXPECT_TRUE(later.platform.boxes.empty()) << later.platform.boxes.front().text.toStdString();
    EXPECT_TRUE(later.app.fImp);
    EXPECT_EQ(later.app.impname, QStringLiteral("BoxEdited.txt"));
    EXPECT_EQ(later.app.selectedSceneText(), QStringLiteral("BoxEdited.txt"));
    EXPECT_EQ(later.app.flightname.ubound(), first.app.flightname.ubound());
}

}  // namespace
