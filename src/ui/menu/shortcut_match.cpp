/*
 * Parses the shortcut text into a key combination, then compares the key and, after adjustment,
 * the exact set of modifiers.
 */
#include "ui/menu/shortcut_match.h"

#include <QKeySequence>

namespace cvn {

namespace {

// Other modifier bits, such as the keypad's, are ignored.
constexpr Qt::KeyboardModifiers kCounted =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

bool isLetterOrDigit(int key) { return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9); }

bool isPunctuation(int key) { return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !isLetterOrDigit(key); }

}  // namespace

bool shortcutMatches(const QString& shortcut, int key, Qt::KeyboardModifiers modifiers) {
    if (shortcut.isEmpty()) return false;
    const QKeySequence sequence = QKeySequence::fromString(shortcut, QKeySequence::PortableText);
    // A text of several chords, such as "Ctrl+K, Ctrl+C", never matches.
    if (sequence.count() != 1) return false;
    const QKeyCombination wanted = sequence[0];
    if (wanted.key() != key) return false;
    Qt::KeyboardModifiers pressed = modifiers & kCounted;
    // Shift is dropped only if the shortcut doesn't name it: Ctrl+Shift with "?" becomes Ctrl and
    // matches "Ctrl+?".
    if (isPunctuation(key) && !(wanted.keyboardModifiers() & Qt::ShiftModifier)) pressed &= ~Qt::ShiftModifier;
    return pressed == (wanted.keyboardModifiers() & kCounted);
}

}  // namespace cvn
