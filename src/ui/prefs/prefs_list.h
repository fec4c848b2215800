#pragma once

#include "core/corvane.h"

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace cvn {

// One of the preferences window's editable lists as the logic keeps it: the
// model reads and writes the cells of a list of texts on the application
// object and tells the view when the logic has changed them.
class PrefsListModel : public QAbstractTableModel {
public:
    PrefsListModel(Corvane::TextList& list, QStringList headings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Takes over the cells as the logic left them: a changed row count is
    // announced as a reset, changed texts as changed data.
    void refresh();

private:
    bool shownCell(const QModelIndex& index) const;

    Corvane::TextList& list_;
    QStringList headings_;
    int shownRows_ = 0;
};

// The look of every list of the preferences window: the type size of the
// layout, underlined headings, rows a line of text high.
void setPrefsListLook(QTableView& list);

// What the list reports of the user's editing, by row and column.
struct PrefsListEvents {
    std::function<void(qint64 row, qint64 column)> cellClick;
    std::function<void(qint64 row, qint64 column)> cellGotFocus;
    std::function<void(qint64 row, qint64 column, const QString& text)> cellTextChange;
    std::function<void(qint64 row, qint64 column)> cellLostFocus;
    // A key that the in-place editor hands to the window (Tab, Esc).
    std::function<void(const QString& key)> key;
};

// A multi-column list with in-place editing of one cell at a time: the
// editor opens only when the window asks for it, every change of its text
// is reported at once, and the editor's closing is reported as the cell
// losing the focus. Tab and Esc in the editor go to the window, as they do
// everywhere in it; Return keeps the edit.
// Rows alternate in the colours of the application's palette.
class PrefsList : public QTableView {
public:
    PrefsList(const Corvane& app, Corvane::TextList& list, const QStringList& headings, const QList<int>& widths,
              PrefsListEvents events, QWidget* parent);

    PrefsListModel* listModel() const { return model_; }
    // Opens the in-place editor on a cell (the cell that had it closes first).
    void openCell(qint64 row, qint64 column);
    bool editing() const { return editedCell_.isValid(); }
    // The in-place editor while a cell is being edited, else null.
    QLineEdit* cellEditor() const { return editing() ? editor_.data() : nullptr; }
    // The font a cell's text is drawn in.
    QFont cellFont(qint64 row, qint64 column) const;
    // The row the user selected, as the logic keeps it.
    void showSelection(qint64 row);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class PrefsCellDelegate;
    Corvane::TextList& list_;
    PrefsListModel* model_;
    PrefsListEvents events_;
    QPersistentModelIndex editedCell_;
    QPointer<QLineEdit> editor_;
};

}  // namespace cvn
