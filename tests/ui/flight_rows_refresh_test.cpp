#include "ui/main/row_list.h"
#include "ui_fixture.h"

#include <QHeaderView>
#include <QSignalSpy>

#include <set>

namespace cvn::testing {
namespace {

// The rows a list model told its views about, by what it emitted.
class ToldRows {
public:
    explicit ToldRows(QAbstractItemModel* model)
        : changes_(model, &QAbstractItemModel::dataChanged),
          resets_(model, &QAbstractItemModel::modelReset),
          inserts_(model, &QAbstractItemModel::rowsInserted) {}

    std::set<int> changed() const {
        std::set<int> rows;
        for (const QList<QVariant>& signal : changes_) {
            const auto first = signal[0].value<QModelIndex>();
            const auto last = signal[1].value<QModelIndex>();
            for (int r = first.row(); r <= last.row(); ++r) rows.insert(r);
        }
        return rows;
    }
    qsizetype resets() const { return resets_.count(); }
    qsizetype inserts() const { return inserts_.count(); }

private:
    QSignalSpy changes_;
    QSignalSpy resets_;
    QSignalSpy inserts_;
};

QList<QStringList> copyOf(const Column<QStringList>& rows) {
    QList<QStringList> copy;
    for (qint64 r = 0; r <= rows.ubound(); ++r) copy.append(rows[r]);
    return copy;
}

// The rows whose texts differ between two states of the list.
std::set<int> rowsThatDiffer(const QList<QStringList>& before, const Column<QStringList>& after) {
    std::set<int> rows;
    for (qint64 r = 0; r <= after.ubound(); ++r) {
        if (r >= before.size() || before[r] != after[r]) rows.insert(static_cast<int>(r));
    }
    return rows;
}

class FlightRowsRefresh : public UiTest {
protected:
    void SetUp() override { startUp(); }
};

// A cycle once told the view that every row of the flights list had changed,
// so that a long list cost each cycle in proportion to all its rows.
TEST_F(FlightRowsRefresh, ACycleTellsTheViewOnlyOfTheRowsThatChanged) {
    struct Case {
        const char* what;
        int heading;  // pressed before the cycles; -1: none
    };
    const Case cases[] = {
        {"in scenario order", -1},
        {"by flight number", 0},
        {"by phase, rows moving as flights depart", 7},
        {"by altitude, rows moving as flights climb", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Formation: a third of the flights departs at once, the others
        // board for eight and sixteen minutes.
        choose(QStringLiteral("Formation"));
        window().PushRunBrkCont->click();
        RowList& list = *window().ListboxFlights;
        if (c.heading >= 0) list.horizontalHeader()->sectionClicked(c.heading);
        // Cycles where some rows stayed as they were: the fixture shows the
        // fault only if there are some.
        int partial = 0;
        for (int cycle = 0; cycle < 4; ++cycle) {
            SCOPED_TRACE(cycle);
            const QList<QStringList> before = copyOf(app().flightrows);
            const ToldRows told(list.model());
            tick();
            const std::set<int> changed = rowsThatDiffer(before, app().flightrows);
            ASSERT_FALSE(changed.empty());
            partial += changed.size() < static_cast<std::size_t>(app().flightrows.count()) ? 1 : 0;
            EXPECT_EQ(told.changed(), changed);
            EXPECT_EQ(told.resets(), 0);
            EXPECT_EQ(told.inserts(), 0);
            ASSERT_EQ(list.model()->rowCount(), app().flightrows.count());
            for (const int r : changed) {
                for (int col = 0; col < list.model()->columnCount(); ++col) {
                    EXPECT_EQ(list.model()->index(r, col).data().toString(), app().flightrows[r].value(col));
                }
            }
        }
        EXPECT_GT(partial, 0);
        window().PushStop->click();
    }
}

// The model on a list of its own: rows added at the end are inserted, a
// change of one row or a whole re-sort names only the rows that differ, and
// a list that shrank is taken over by a reset.
TEST(RowListModelRefresh, NamesOnlyTheRowsThatDiffer) {
    Column<QStringList> rows;
    RowListModel model(rows, {QStringLiteral("#"), QStringLiteral("A")});
    const auto row = [](int n, const char* text) { return QStringList{QString::number(n), QString::fromLatin1(text)}; };

    {
        const ToldRows told(&model);
        for (int n = 1; n <= 5; ++n) {
            rows.append(row(n, "a"));
            model.refreshRow(n - 1);
        }
        EXPECT_EQ(told.inserts(), 5);
        EXPECT_EQ(told.resets(), 0);
        EXPECT_EQ(model.rowCount(), 5);
    }
    {
        const ToldRows told(&model);
        rows[3][1] = QStringLiteral("b");
        model.refreshRow(3);
        model.refreshRow(1);  // unchanged: not told
        EXPECT_EQ(told.changed(), std::set<int>({3}));
    }
    {
        // Rows 1 and 2 trade places; the rest stay.
        const ToldRows told(&model);
        std::swap(rows[1], rows[2]);
        model.refresh();
        EXPECT_EQ(told.changed(), std::set<int>({1, 2}));
        EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3"));
        model.refresh();
        EXPECT_EQ(told.changed(), std::set<int>({1, 2})) << "a second refresh has nothing to tell";
    }
    {
        // A changed row and two new ones at the end: the one is named, the
        // two are inserted, nothing is reset.
        const ToldRows told(&model);
        rows[4][1] = QStringLiteral("c");
        rows.append(row(6, "a"));
        rows.append(row(7, "a"));
        model.refresh();
        EXPECT_EQ(told.changed(), std::set<int>({4}));
        EXPECT_EQ(told.inserts(), 1);
        EXPECT_EQ(told.resets(), 0);
        ASSERT_EQ(model.rowCount(), 7);
        EXPECT_EQ(model.index(6, 0).data().toString(), QStringLiteral("7"));
        EXPECT_EQ(model.index(4, 1).data().toString(), QStringLiteral("c"));
    }
    {
        const ToldRows told(&model);
        rows.resize(0);  // the first row alone
        model.refreshRow(0);
        EXPECT_EQ(told.resets(), 1);
        EXPECT_EQ(model.rowCount(), 1);
    }
}

}  // namespace
}  // namespace cvn::testing
