#pragma once

#include "core/colour.h"
#include "core/columns.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

namespace cvn {

// The rows of one of the main window's lists as the logic keeps them: one
// list of cell texts per row, in the order shown. The model only reads them;
// the logic tells the window when they changed. The model keeps the texts it
// last announced, so that the views hear only of the rows that differ: a run
// of many flights changes a few rows of a long list at each cycle.
class RowListModel : public QAbstractTableModel {
public:
    RowListModel(const Column<QStringList>& rows, QStringList headings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setAlignment(int column, Qt::Alignment alignment);
    // Takes over the rows as they stand now: the views hear of every row
    // whose texts differ and of the rows added at the end; fewer rows reset
    // the model.
    void refresh();
    // Takes over one row, where only that one may have changed or it was
    // added at the end; any other change of the number of rows takes over
    // all of them.
    void refreshRow(qint64 row);

private:
    // Announces the rows from first to last (inclusive) as changed.
    void announce(int first, int last);

    const Column<QStringList>& rows_;
    QStringList headings_;
    std::vector<Qt::Alignment> alignments_;
    QList<QStringList> shown_;  // the rows as last announced
};

// Paints the rows' backgrounds in alternating colours (even rows counted
// from 0 in the list's own tint) and the cell texts without the underline
// that the headings show.
class RowPaintDelegate : public QStyledItemDelegate {
public:
    RowPaintDelegate(Colour evenLight, Colour oddLight, Colour evenDark, Colour oddDark, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Colour evenLight_, oddLight_, evenDark_, oddDark_;
};

// One of the main window's multi-column lists: headings in an underlined
// font, fixed column widths (a width of 0 hides the column), single-row
// selection, no focus. A vertical scroll bar shows whenever the rows do not
// fit, so that every row can be reached; there is no horizontal one. A
// heading press does not sort by itself: the window asks the logic to sort.
class RowList : public QTableView {
public:
    RowList(RowListModel* model, const QList<int>& widths, int points, QWidget* parent);

    RowListModel* rowModel() const { return model_; }
    // The first visible row.
    void scrollToRow(int row);

private:
    RowListModel* model_;
};

}  // namespace cvn
