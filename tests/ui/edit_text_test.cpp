/*
 * Checks the menu helpers that work on plain values: choosing the edit target, clearing and
 * cutting text, matching a key press to a shortcut, and finding the centre point for the file
 * chooser. No application or window is built; each helper gets its whole input as arguments and
 * hands back its result, so most tests are tables of cases run through one loop. A new rule is
 * covered by adding a row.
 */
#include "test_platform.h"
#include "ui/menu/menu_enabling.h"
#include "ui/menu/open_point.h"
#include "ui/menu/shortcut_match.h"

#include <gtest/gtest.h>

namespace cvn::testing {
namespace {

// The order counts: the first entry is the front window, and the rows that swap the entries expect
// no target.
const OpenWindows kPrefsFront = {{"Preferences", false}, {"Corvane", false}};

// A field is a target only if its name belongs to the current settings tab, so "FieldSpeed" counts
// on tab 2 but not on tab 1. On the list tabs the name is ignored and the open cell editor
// decides.
TEST(EditTarget, ChosenByTabFocusedFieldAndCellBeingEdited) {
    struct Case {
        const char* what;
        OpenWindows windows;
        qint64 tab;
        const char* fld;
        bool listEditing;
        EditTargetKind kind;
        const char* field;
    };
    // Several rows set an input that must be ignored: `listEditing` is true on the ahead field's
    // row, and a field name is left over on the Navaids row. Tabs 7 and 8 give no target even with
    // `listEditing` true.
    const Case cases[] = {
        {"ASAS tab, turn field", kPrefsFront, 1, "FieldTurn", false, EditTargetKind::Field, "FieldTurn"},
        {"ASAS tab, ahead field", kPrefsFront, 1, "FieldAhead", true, EditTargetKind::Field, "FieldAhead"},
        {"ASAS tab, aside field", kPrefsFront, 1, "FieldAside", false, EditTargetKind::Field, "FieldAside"},
        {"ASAS tab, level field", kPrefsFront, 1, "FieldLvlch", false, EditTargetKind::Field, "FieldLvlch"},
        {"ASAS tab, no field focused", kPrefsFront, 1, "", false, EditTargetKind::None, ""},
        {"ASAS tab, speed field named", kPrefsFront, 1, "FieldSpeed", false, EditTargetKind::None, ""},
        {"Scenarios tab, speed field", kPrefsFront, 2, "FieldSpeed", false, EditTargetKind::Field, "FieldSpeed"},
        {"Scenarios tab, no field focused", kPrefsFront, 2, "", false, EditTargetKind::None, ""},
        {"Scenarios tab, ASAS field named", kPrefsFront, 2, "FieldTurn", false, EditTargetKind::None, ""},
        {"General tab", kPrefsFront, 0, "FieldTurn", true, EditTargetKind::None, ""},
        {"Aircraft tab, cell edited", kPrefsFront, 3, "", true, EditTargetKind::Cell, ""},
        {"Navaids tab, cell edited", kPrefsFront, 6, "FieldTurn", true, EditTargetKind::Cell, ""},
        {"Flights tab, no cell edited", kPrefsFront, 5, "", false, EditTargetKind::None, ""},
        {"Emergencies tab", kPrefsFront, 7, "", true, EditTargetKind::None, ""},
        {"Restrictions tab", kPrefsFront, 8, "", true, EditTargetKind::None, ""},
        {"main window in front", {{"Corvane", false}, {"Preferences", false}}, 1, "FieldTurn", false,
         EditTargetKind::None, ""},
        {"routings window in front", {{"Routings", false}, {"Preferences", false}}, 3, "", true, EditTargetKind::None,
         ""},
        {"no window", {}, 1, "FieldTurn", false, EditTargetKind::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EditTargetChoice choice =
            chooseEditTarget(c.windows, c.tab, QString::fromLatin1(c.fld), c.listEditing);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.field, QString::fromLatin1(c.field));
        // The tab number is filled in for a cell alone; for a field or no target it stays -1.
        EXPECT_EQ(choice.tab, c.kind == EditTargetKind::Cell ? c.tab : -1);
    }
}

// A selection is a text, a zero-based start and a length. Length 0 is the special case: it takes
// the whole text, so {"ABCDEF", 3, 0} gives "" and not "ABCDEF".
TEST(EditText, ClearTakesTheSelectionOrTheWholeText) {
    struct Case {
        TextSelection before;
        const char* after;
    };
    const Case cases[] = {
        {{"ABCDEF", 2, 2}, "ABEF"},  // CD selected
        {{"ABCDEF", 4, 2}, "ABCD"},  // EF selected
        {{"ABCDEF", 0, 1}, "BCDEF"},
        {{"ABCDEF", 0, 6}, ""},      // all selected
        {{"ABCDEF", 3, 0}, ""},      // insertion point only: the whole text goes
        {{"", 0, 0}, ""},
        {{"4654.7N", 4, 3}, "4654"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.text.toStdString() + " " + std::to_string(c.before.start));
        const TextSelection after = clearedText(c.before);
        EXPECT_EQ(after.text, QString::fromLatin1(c.after));
        // Nothing may stay selected, or the next edit would act on characters the user did not
        // choose.
        EXPECT_EQ(after.length, 0);
    }
}

// Cut differs from Clear when nothing is selected: the text stays whole, yet the clipboard is
// still overwritten with an empty string.
TEST(EditText, CutMovesTheSelectionToTheClipboard) {
    struct Case {
        TextSelection before;
        const char* cut;
        const char* after;
    };
    const Case cases[] = {
        {{"ABCDE", 1, 2}, "BC", "ADE"},   // second and third characters
        {{"ABCDE", 0, 5}, "ABCDE", ""},   // the whole text
        {{"ABCDE", 0, 2}, "AB", "CDE"},   // from the start
        {{"ABCDE", 3, 2}, "DE", "ABC"},   // to the end
        {{"ABCDE", 2, 0}, "", "ABCDE"},   // nothing selected: the clipboard empties
        {{"47°30'", 2, 1}, "°", "4730'"}, // one character, though two bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.text.toStdString());
        // Starts with old content, so the row without a selection shows that the clipboard is
        // really emptied and not just left alone.
        QString cut = QStringLiteral("old");
        const TextSelection after = cutText(c.before, cut);
        // Read as UTF-8 because of the degree sign, which is two bytes in the source but one
        // QString character. Start and length count QString characters, so {2, 1} in "47°30'"
        // takes exactly that sign.
        EXPECT_EQ(cut, QString::fromUtf8(c.cut));
        EXPECT_EQ(after.text, QString::fromUtf8(c.after));
        EXPECT_EQ(after.length, 0);
    }
}

// For letters Shift must agree both ways: "Ctrl+W" refuses Ctrl+Shift+W and the reverse. This
// keeps two items that differ by Shift alone apart.
TEST(MenuShortcut, KeysChooseTheirItems) {
    struct Case {
        const char* shortcut;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool matches;
    };
    // "?" matches with or without Shift, since many keyboards need Shift to type it, but the key
    // must arrive as the question mark and not as the slash. The keypad modifier is ignored for
    // the comma, while Alt still spoils the match. An empty shortcut matches no key.
    const Case cases[] = {
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, true},
        {"Ctrl+O", Qt::Key_O, Qt::NoModifier, false},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+O", Qt::Key_P, Qt::ControlModifier, false},
        {"Ctrl+Shift+W", Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+Shift+W", Qt::Key_W, Qt::ControlModifier, false},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+?", Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+?", Qt::Key_Question, Qt::ControlModifier, true},
        {"Ctrl+?", Qt::Key_Slash, Qt::ControlModifier, false},
        {"Ctrl+,", Qt::Key_Comma, Qt::ControlModifier, true},
        {"Ctrl+,", Qt::Key_Comma, Qt::ControlModifier | Qt::KeypadModifier, true},
        {"Ctrl+,", Qt::Key_Comma, Qt::ControlModifier | Qt::AltModifier, false},
        {"", Qt::Key_O, Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shortcut) + " " + std::to_string(c.key));
        EXPECT_EQ(shortcutMatches(QString::fromLatin1(c.shortcut), c.key, c.modifiers), c.matches);
    }
}

TEST(FileOpenPoint, HalfSizesAreCutTowardZero) {
    // Each coordinate is origin plus offset plus half the size. With a width of 250 that adds 125,
    // and with a height of 24 it adds 12.
    EXPECT_EQ(chooserCentre(345, 150, 104, 186, 250, 24), QPoint(345 + 104 + 125, 150 + 186 + 12));
    // Odd sizes lose their half: 10 + 50.5 becomes 60, and 10 + 12.5 becomes 22.
    EXPECT_EQ(chooserCentre(10, 10, 0, 0, 101, 25), QPoint(60, 22));
    // A left sum of -101 with a width of 101: -50.5 goes to -50, not -51.
    EXPECT_EQ(chooserCentre(-200, -60, 99, 9, 101, 101), QPoint(-50, 0));
}

}  // namespace
}  // namespace cvn::testing
