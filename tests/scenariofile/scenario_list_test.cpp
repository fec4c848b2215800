/*
 * Checks how the list of scenario files is built and ordered. The list is two parallel arrays,
 * stabname and stabpath, in which one index stands for one entry. The fixture's tests prepare the
 * scenario folder, set fImp and, for an import, impname and imppath, then call listScenarioFiles
 * and look at the arrays. The sorting test touches no folder: it fills the arrays by hand and
 * calls sortScenarios directly. In both, fImp has to be set before the call, since it decides
 * whether an import holds the first place.
 */
#include "scenario_file_support.h"

#include <sys/stat.h>

using namespace cvn;
using namespace cvn::testing;

namespace {

// ubound is the last valid index, -1 for an empty array, so the loop includes it and an empty list
// gives no names.
QStringList names(const Corvane& app) {
    QStringList list;
    for (qint64 k = 0; k <= app.stabname.ubound(); ++k) list << app.stabname[k];
    return list;
}

QStringList paths(const Corvane& app) {
    QStringList list;
    for (qint64 k = 0; k <= app.stabpath.ubound(); ++k) list << app.stabpath[k];
    return list;
}

class ScenarioList : public ::testing::Test {
protected:
    TestApp t;
    // Bound to t.app, so t must stay declared above it.
    Corvane& app = t.app;
    QString folder;

    void SetUp() override {
        folder = app.scenarioFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QString at(const QString& name) const { return folder + QStringLiteral("/") + name; }
    void put(const QString& name, const QByteArray& bytes) const { writeBytes(at(name), bytes); }
};

TEST_F(ScenarioList, ListsTheScenarioFilesOfTheFolderInOrder) {
    put(QStringLiteral("C.txt"), "Corvane\r\nrest");
    put(QStringLiteral("A.txt"), "CORVANE only one line");
    put(QStringLiteral("b.txt"), "Corvane\nLF");
    // The first line may be long: only its start is read.
    put(QStringLiteral("Long.txt"), "Corvane" + QByteArray(100000, 'x'));
    // The word has to open the file: here it stands on the second line, and in Late.txt after 300
    // blanks, so neither is listed.
    put(QStringLiteral("notes.txt"), "Shopping list\r\nCorvane\r\n");
    put(QStringLiteral("empty.txt"), "");
    put(QStringLiteral("Late.txt"), QByteArray(300, ' ') + "Corvane");
    // These two begin with the right word, so only the control character in the name can keep them
    // out.
    put(QString::fromUtf8("Ctrl\x01name.txt"), "Corvane\r\n");
    put(QStringLiteral("Tab\tname.txt"), "Corvane\r\n");
    ASSERT_TRUE(QDir().mkdir(at(QStringLiteral("Folder.txt"))));
    // Opening a FIFO for reading normally blocks until a writer appears, so a listing that tried
    // to read this one would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("Fifo.txt"))).constData(), 0600), 0);

    app.fImp = false;
    app.listScenarioFiles();
    EXPECT_EQ(names(app), (QStringList{"A.txt", "b.txt", "C.txt", "Long.txt"}));
    EXPECT_EQ(paths(app), (QStringList{at("A.txt"), at("b.txt"), at("C.txt"), at("Long.txt")}));
    EXPECT_TRUE(t.platform.boxes.empty());

    // A registered import comes first; the folder's files follow in order.
    app.fImp = true;
    app.impname = QStringLiteral("Zed.txt");
    app.imppath = QStringLiteral("/elsewhere/Zed.txt");
    app.listScenarioFiles();
    EXPECT_EQ(names(app), (QStringList{"Zed.txt", "A.txt", "b.txt", "C.txt", "Long.txt"}));
    EXPECT_EQ(paths(app)[0], QStringLiteral("/elsewhere/Zed.txt"));

    // An import from the folder itself is listed once, first.
    app.impname = QStringLiteral("C.txt");
    app.imppath = at(QStringLiteral("C.txt"));
    app.listScenarioFiles();
    EXPECT_EQ(names(app), (QStringList{"C.txt", "A.txt", "b.txt", "Long.txt"}));
}

TEST_F(ScenarioList, AMissingFolderListsOnlyTheImport) {
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Stale entries show that the list is emptied even when there is no folder to read; with fImp
    // false no import remains either.
    app.stabname.append(QStringLiteral("old"));
    app.stabpath.append(QStringLiteral("/old"));
    app.fImp = false;
    app.listScenarioFiles();
    EXPECT_EQ(app.stabname.ubound(), -1);
    EXPECT_EQ(app.stabpath.ubound(), -1);
}

TEST(ScenarioSort, OrdersByTheWholeEntryAndKeepsTheImportFirst) {
    struct Case {
        const char* what;
        bool imported;
        QStringList names;
        QStringList paths;
        QStringList sortedNames;
        QStringList sortedPaths;
    };
    // Example: "Fan" and "Fan 2" first differ at the fourth character, separator 255 against blank
    // 32, so "Fan 2" comes first.
    const Case cases[] = {
        {"import first, then the others", true, {"Imp", "C", "A", "B"}, {"/i", "/c", "/a", "/b"},
         {"Imp", "A", "B", "C"}, {"/i", "/a", "/b", "/c"}},
        {"without an import all are sorted", false, {"C", "A", "B"}, {"/c", "/a", "/b"}, {"A", "B", "C"},
         {"/a", "/b", "/c"}},
        {"letter case ignored", false, {"b", "A", "c"}, {"/b", "/a", "/c"}, {"A", "b", "c"}, {"/a", "/b", "/c"}},
        {"same name: by path", false, {"S", "S", "R"}, {"/z/S", "/a/S", "/q/R"}, {"R", "S", "S"},
         {"/q/R", "/a/S", "/z/S"}},
        // The entry's separator, the character 255, orders after the blank.
        {"a longer name before its beginning", false, {"Fan", "Fan 2"}, {"/1", "/2"}, {"Fan 2", "Fan"},
         {"/2", "/1"}},
        {"the separator after every letter, either case", false, {"Swiss", "swissA", "SwissZ"},
         {"/s", "/a", "/z"}, {"swissA", "SwissZ", "Swiss"}, {"/a", "/z", "/s"}},
        {"one entry", true, {"X"}, {"/x"}, {"X"}, {"/x"}},
        {"none", false, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        t.app.fImp = c.imported;
        for (qsizetype k = 0; k < c.names.size(); ++k) {
            // Both arrays grow together, so each case needs as many paths as names.
            t.app.stabname.append(c.names[k]);
            t.app.stabpath.append(c.paths[k]);
        }
        t.app.sortScenarios();
        EXPECT_EQ(names(t.app), c.sortedNames);
        EXPECT_EQ(paths(t.app), c.sortedPaths);
    }
}

}  // namespace
