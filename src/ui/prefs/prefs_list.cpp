#include "ui/prefs/prefs_list.h"

#include "ui/main/row_list.h"
#include "ui/main/widget_kit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QtMath>

namespace cvn {

namespace {

constexpr char16_t kEscape = 27;

// The lists' type size; the row numbers of the "#" column take one size
// less, so that every number up to 999 shows whole in its 20 pixels.
constexpr int kListPixels = 10;
constexpr int kNumberPixels = 9;

}  // namespace

void setPrefsListLook(QTableView& list) {
    QFont font = systemFont(TextLook{kListPixels, false, false, true});
    list.setFont(font);
    list.horizontalHeader()->setFont(font);
    // A row is a line of the cells' text with the style's margins above and
    // below it, not as high as the style's header section: the list's
    // height then holds eleven rows rather than six.
    font.setUnderline(false);
    const int margins = 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, &list);
    list.verticalHeader()->setMinimumSectionSize(0);
    list.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.verticalHeader()->setDefaultSectionSize(qCeil(QFontMetricsF(font).height()) + margins);
}

PrefsListModel::PrefsListModel(Corvane::TextList& list, QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), list_(list), headings_(std::move(headings)) {
    shownRows_ = static_cast<int>(list_.rowCount());
}

// The view knows the rows that were last announced, not the list as the
// logic has changed it since: refresh announces every change.
int PrefsListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int PrefsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.columnCount());
}

bool PrefsListModel::shownCell(const QModelIndex& index) const {
    // A row the logic has removed stays shown, empty, until refresh.
    return index.isValid() && index.row() < shownRows_ && list_.hasCell(index.row(), index.column());
}

QVariant PrefsListModel::data(const QModelIndex& index, int role) const {
    if (!shownCell(index)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return list_.cell(index.row(), index.column());
}

bool PrefsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !shownCell(index)) return false;
    list_.setCell(index.row(), index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags PrefsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The "#" column holds the row's number, not a value.
    if (index.column() > 0) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant PrefsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size()) {
        return {};
    }
    return headings_[section];
}

void PrefsListModel::refresh() {
    const int rows = static_cast<int>(list_.rowCount());
    if (rows != shownRows_) {
        beginResetModel();
        shownRows_ = rows;
        endResetModel();
        return;
    }
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
}

// The in-place editor: a plain line of text whose every change goes to the
// logic at once.
class PrefsCellDelegate : public RowPaintDelegate {
public:
    PrefsCellDelegate(const Corvane& app, PrefsList& view)
        : RowPaintDelegate(app.colgreenish, app.colwhite, app.colgrey, app.colblack, &view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setFont(cellFont(index));
        view_.editor_ = editor;
        const qint64 row = index.row();
        const qint64 column = index.column();
        connect(editor, &QLineEdit::textEdited, editor, [this, row, column](const QString& text) {
            if (view_.events_.cellTextChange) view_.events_.cellTextChange(row, column, text);
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Setting a text moves the cursor to its end: an editor that already
        // shows the cell keeps its cursor and selection.
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (edit->text() != text) edit->setText(text);
    }

    // The font a cell's text is drawn in, and its editor's.
    QFont cellFont(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        option.font = view_.font();
        initStyleOption(&option, index);
        return option.font;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            // Tab moves on to the next cell and Esc closes the window: both
            // are the window's keys, also while a cell is being edited.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                if (view_.events_.key) view_.events_.key(QStringLiteral("\t"));
                return true;
            }
            if (key == Qt::Key_Escape) {
                if (view_.events_.key) view_.events_.key(QString(QChar(kEscape)));
                return true;
            }
        }
        return RowPaintDelegate::eventFilter(object, event);
    }

    // The cells are drawn without the headings' underline (the row colours'
    // painter sees to that), the row numbers a size smaller.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        RowPaintDelegate::initStyleOption(option, index);
        if (index.column() == 0) {
            option->font.setPixelSize(kNumberPixels);
            option->fontMetrics = QFontMetrics(option->font);
        }
    }

private:
    PrefsList& view_;
};

PrefsList::PrefsList(const Corvane& app, Corvane::TextList& list, const QStringList& headings,
                     const QList<int>& widths, PrefsListEvents events, QWidget* parent)
    : QTableView(parent),
      list_(list),
      model_(new PrefsListModel(list, headings, this)),
      events_(std::move(events)) {
    setModel(model_);
    setItemDelegate(new PrefsCellDelegate(app, *this));
    setPrefsListLook(*this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < widths.size(); ++column) setColumnWidth(column, widths[column]);

    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (events_.cellClick) events_.cellClick(index.row(), index.column());
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { list_.selectRow(current.isValid() ? current.row() : -1); });
}

QFont PrefsList::cellFont(qint64 row, qint64 column) const {
    return static_cast<const PrefsCellDelegate*>(itemDelegate())
        ->cellFont(model_->index(static_cast<int>(row), static_cast<int>(column)));
}

void PrefsList::openCell(qint64 row, qint64 column) {
    const QModelIndex cell = model_->index(static_cast<int>(row), static_cast<int>(column));
    if (!cell.isValid()) return;
    setCurrentIndex(cell);
    if (editedCell_ != QPersistentModelIndex(cell)) {
        QTableView::edit(cell);
    } else if (editor_ != nullptr) {
        // Opened again on the same cell: typing replaces what it shows.
        editor_->setFocus(Qt::OtherFocusReason);
        editor_->selectAll();
    }
}

void PrefsList::showSelection(qint64 row) {
    const QModelIndex current = currentIndex();
    if (row < 0 || row >= model_->rowCount()) {
        if (selectionModel()->hasSelection()) clearSelection();
        return;
    }
    if (!current.isValid() || current.row() != row) {
        const QSignalBlocker blocker(selectionModel());
        selectionModel()->setCurrentIndex(model_->index(static_cast<int>(row), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        viewport()->update();
    }
}

bool PrefsList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (editedCell_.isValid() && editedCell_ == QPersistentModelIndex(index)) return false;
    if (!QTableView::edit(index, trigger, event)) return false;
    editedCell_ = index;
    if (events_.cellGotFocus) events_.cellGotFocus(index.row(), index.column());
    return true;
}

void PrefsList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const QPersistentModelIndex cell = editedCell_;
    editedCell_ = QPersistentModelIndex();
    QTableView::closeEditor(editor, hint);
    if (cell.isValid() && events_.cellLostFocus) events_.cellLostFocus(cell.row(), cell.column());
}

}  // namespace cvn
