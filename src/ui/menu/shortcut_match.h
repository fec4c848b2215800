#pragma once

#include <QString>
#include <Qt>

namespace cvn {

// Whether a key pressed with its modifiers chooses an item with the given
// shortcut text ("Ctrl+O", "Ctrl+Shift+W", "Ctrl+?"). Shift is part of a
// letter shortcut, but a punctuation key is matched whether or not the
// keyboard layout needs Shift to type it ("Ctrl+?" is Ctrl+Shift+/ on many
// layouts).
bool shortcutMatches(const QString& shortcut, int key, Qt::KeyboardModifiers modifiers);

}  // namespace cvn
