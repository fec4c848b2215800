/*
 * Shows rows of text owned by the logic in a table view and tells the view as little as possible
 * when they change. The model holds a reference to the logic's rows and a copy of them as last
 * announced; refresh and refreshRow compare the two, update the copy and send the matching
 * signals. The row count comes from the copy, so the view sees a new count only together with its
 * signal, while cell texts are read from the logic's rows. The logic must therefore be followed by
 * a refresh after each change.
 */
#include "ui/main/row_list.h"

#include "ui/main/widget_kit.h"

#include <QHeaderView>
#include <QScrollBar>

namespace cvn {

// The rows are held by reference and must outlive the model. The alignments are sized from the
// member headings_, which is declared before them and so already filled; the parameter has been
// moved from by then.
RowListModel::RowListModel(const Column<QStringList>& rows, QStringList headings, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(rows),
      headings_(std::move(headings)),
      alignments_(static_cast<std::size_t>(headings_.size()), Qt::AlignLeft | Qt::AlignVCenter) {}

// A table's cells have no children, so a valid parent has no rows.
int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RowListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    // Checks both lists: between a change by the logic and the next refresh, the view may still
    // ask for a row that the logic has already removed.
    if (!index.isValid() || index.row() >= shown_.size() || index.row() > rows_.ubound()) return {};
    if (role == Qt::DisplayRole) return rows_[index.row()].value(index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignments_[static_cast<std::size_t>(index.column())]);
    return {};
}

QVariant RowListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size()) return {};
    if (role == Qt::DisplayRole) return headings_[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

// The column must be one of the headings. Vertical centring is added here, so callers give only
// the horizontal part.
void RowListModel::setAlignment(int column, Qt::Alignment alignment) {
    alignments_[static_cast<std::size_t>(column)] = alignment | Qt::AlignVCenter;
    if (!shown_.isEmpty()) {
        emit dataChanged(index(0, column), index(static_cast<int>(shown_.size()) - 1, column), {Qt::TextAlignmentRole});
    }
}

void RowListModel::refresh() {
    const qint64 rows = rows_.count();
    // A shorter list is not compared row by row, as nothing tells which rows went. The copy is
    // replaced between the begin and end calls, as the views must drop their old indexes.
    if (rows < shown_.size()) {
        beginResetModel();
        shown_.clear();
        shown_.reserve(rows);
        for (qint64 r = 0; r < rows; ++r) shown_.append(rows_[r]);
        endResetModel();
        return;
    }
    // Neighbouring changed rows go out as one range.
    const int kept = static_cast<int>(shown_.size());
    // The start of the run of changed rows being collected, -1 when there is none. With rows 1, 2
    // and 4 of five changed, row 3 closes the run 1 to 2, and the check after the loop announces
    // 4.
    int first = -1;
    for (int r = 0; r < kept; ++r) {
        if (shown_[r] != rows_[r]) {
            shown_[r] = rows_[r];
            if (first < 0) first = r;
        } else if (first >= 0) {
            announce(first, r - 1);
            first = -1;
        }
    }
    if (first >= 0) announce(first, kept - 1);
    // Rows that came at the end are inserted: a reset would have the views
    // lay out the whole list again for each new conflict.
    if (rows > kept) {
        // The range is inclusive: from 5 to 7 rows, rows 5 and 6 are inserted.
        beginInsertRows(QModelIndex(), kept, static_cast<int>(rows) - 1);
        for (qint64 r = kept; r < rows; ++r) shown_.append(rows_[r]);
        endInsertRows();
    }
}

void RowListModel::refreshRow(qint64 row) {
    // A row added at the end, as a new flight's is.
    if (row == shown_.size() && rows_.count() == row + 1) {
        const int r = static_cast<int>(row);
        beginInsertRows(QModelIndex(), r, r);
        shown_.append(rows_[row]);
        endInsertRows();
        return;
    }
    // With 10 rows shown, 12 in the logic and row 11 given, neither single-row case fits, so
    // refresh() inserts 10 and 11 together.
    if (rows_.count() != shown_.size() || row < 0 || row >= shown_.size()) {
        refresh();
        return;
    }
    const int r = static_cast<int>(row);
    // Equal texts send no signal and cause no repaint.
    if (shown_[r] == rows_[row]) return;
    shown_[r] = rows_[row];
    announce(r, r);
}

void RowListModel::announce(int first, int last) {
    emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole});
}

RowPaintDelegate::RowPaintDelegate(Colour evenLight, Colour oddLight, Colour evenDark, Colour oddDark,
                                   QObject* parent)
    : QStyledItemDelegate(parent), evenLight_(evenLight), oddLight_(oddLight), evenDark_(evenDark), oddDark_(oddDark) {}

// The base class fills the option first, else it would overwrite the brush and font set here. The
// dark mode is asked each time, so a switch shows at the next paint.
void RowPaintDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const bool even = index.row() % 2 == 0;
    const Colour fill = isDarkMode() ? (even ? evenDark_ : oddDark_) : (even ? evenLight_ : oddLight_);
    option->backgroundBrush = QBrush(toQColor(fill));
    option->font.setUnderline(false);
}

RowList::RowList(RowListModel* model, const QList<int>& widths, int points, QWidget* parent)
    : QTableView(parent), model_(model) {
    // The list takes ownership: the model is deleted with it, whatever parent it had before.
    model_->setParent(this);
    setModel(model_);
    QFont font = systemFont(TextLook{points});
    setFont(font);
    font.setUnderline(true);
    horizontalHeader()->setFont(font);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->hide();
    // Rows as high as their text needs, not as the style's default.
    verticalHeader()->setMinimumSectionSize(0);
    // A font 14 pixels high gives rows of 19.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 5);
    for (int c = 0; c < widths.size(); ++c) {
        setColumnWidth(c, widths[c]);
        if (widths[c] == 0) setColumnHidden(c, true);
    }
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Per item, the scroll bar counts rows instead of pixels; scrollToRow relies on it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The lists and the radar canvas always show the pointing hand.
    viewport()->setCursor(Qt::PointingHandCursor);
}

// The scroll bar limits the value to its range, so a row near the end lands lower than at the top.
void RowList::scrollToRow(int row) { verticalScrollBar()->setValue(row); }

}  // namespace cvn
