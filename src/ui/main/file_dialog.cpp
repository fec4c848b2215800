/*
 * Turns a FileDialogRequest into a configured QFileDialog and, in runFileDialog, shows it and
 * returns the choice. The order of the set-up matters: Qt's own dialog is selected first, since
 * addPrompt rearranges that dialog's layout, and the prompt goes in last.
 */
#include "ui/main/file_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include <vector>

namespace cvn {

namespace {

// Puts the prompt in a row of its own above everything the dialog shows.
void addPrompt(QFileDialog& dialog, const QString& prompt) {
    // The dialog is the parent, so it deletes the label even when no layout takes it.
    auto* label = new QLabel(prompt, &dialog);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (grid == nullptr) {
        // Not the layout this was written for: the prompt goes last.
        if (dialog.layout() != nullptr) dialog.layout()->addWidget(label);
        return;
    }
    struct Cell {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Cell> cells;
    // A grid cannot insert a row, so every item is taken out and put back one row lower: row 2,
    // column 1 returns to row 3, column 1. Index 0 is read each time because takeAt shifts the
    // rest down, and the position must be read before the item leaves.
    while (grid->count() > 0) {
        Cell cell{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(0, &cell.row, &cell.column, &cell.rows, &cell.columns);
        cell.item = grid->takeAt(0);
        cells.push_back(cell);
    }
    const int columns = grid->columnCount();
    grid->addWidget(label, 0, 0, 1, columns);
    for (const Cell& cell : cells) grid->addItem(cell.item, cell.row + 1, cell.column, cell.rows, cell.columns);
}

}  // namespace

void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(mode);
    // AnyFile accepts a name that does not exist yet, which saving needs; opening insists on an
    // existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(request.folder);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty()) dialog.selectNameFilter(request.filters.first());
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(request.defaultSuffix);
        // Follows setDirectory, so the suggested name is taken within the requested folder.
        if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
    }
    if (!request.prompt.isEmpty()) addPrompt(dialog, request.prompt);
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog;
    setUpFileDialog(dialog, request, mode);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace cvn
