#pragma once

#include "core/platform.h"

#include <QFileDialog>

namespace cvn {

// The program's file dialogs are Qt's own, not the desktop's: only those
// show the title and the prompt on every desktop. The prompt stands above
// the folder's files as plain text.
void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request, QFileDialog::AcceptMode mode);

// Shows the dialog modally; the chosen file, or an empty text when the user
// cancels.
QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode);

}  // namespace cvn
