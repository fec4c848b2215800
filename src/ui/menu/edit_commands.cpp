#include "core/corvane.h"
#include "ui/menu/menu_commands.h"

#include <QLineEdit>

namespace cvn {

QLineEdit* MenuCommands::editTarget() const { return nullptr; }

void MenuCommands::enablePrefsButtons() {}

void MenuCommands::MenuFileSave_Action() {}
void MenuCommands::MenuEditCut_Action() {}
void MenuCommands::MenuEditCopy_Action() {}
void MenuCommands::MenuEditPaste_Action() {}
void MenuCommands::MenuEditClear_Action() {}
void MenuCommands::MenuEditAll_Action() {}
void MenuCommands::openRoutings() {}
void MenuCommands::closeRoutings() {}

}  // namespace cvn
