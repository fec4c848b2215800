/*
 * Checks that a request is turned into a properly set up QFileDialog and that running the dialog
 * gives back what the user chose. The first tests set up a dialog and read its properties and
 * child widgets without running it. The last two run it modally, which blocks the test, so a timer
 * started beforehand plays the user once the dialog's event loop is turning.
 */
#include "ui/main/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace cvn::testing {
namespace {

// Suggested name and default suffix stay unset, as the user picks a file that exists.
FileDialogRequest importRequest(const QString& folder) {
    FileDialogRequest request;
    request.title = QStringLiteral("Import");
    request.prompt = QStringLiteral("Obtain a new scenario with all aerodromes and flights...");
    request.folder = folder;
    request.filters = {QStringLiteral("Scenario files (*.txt)"), QStringLiteral("All files (*)")};
    return request;
}

// The suggested name carries no extension; the suffix is handed over separately, for the dialog to
// add on acceptance.
FileDialogRequest exportRequest(const QString& folder) {
    FileDialogRequest request;
    request.title = QStringLiteral("Export");
    request.prompt = QStringLiteral("Store current scenario with all aerodromes and flights...");
    request.folder = folder;
    request.suggestedName = QStringLiteral("Box 2026-12-17");
    request.filters = {QStringLiteral("text (*.txt)")};
    request.defaultSuffix = QStringLiteral("txt");
    return request;
}

// Searches by object name and gives null when there is no such label, so callers assert on it
// before reading the text.
const QLabel* promptOf(const QFileDialog& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("prompt")); }

TEST(FileDialog, ImportShowsItsTitlePromptFiltersAndStartsInTheFolderGiven) {
    QTemporaryDir desktop;
    QFileDialog dialog;
    setUpFileDialog(dialog, importRequest(desktop.path()), QFileDialog::AcceptOpen);
    // Qt's own dialog is needed here: a native one would not offer the child widgets that these
    // tests look up and type into.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{QStringLiteral("Scenario files (*.txt)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Scenario files (*.txt)"));
    // Both sides pass through QDir, so a difference in how the path is written does not count.
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(desktop.path()).absolutePath());
    const QLabel* prompt = promptOf(dialog);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), QStringLiteral("Obtain a new scenario with all aerodromes and flights..."));
    EXPECT_EQ(prompt->textFormat(), Qt::PlainText);

    // The prompt stands above the files, and shows.
    dialog.show();
    // Lets the layout settle; before that the positions compared below would mean little.
    QCoreApplication::processEvents();
    const QListView* files = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    // Prompt and list may have different parents, so both corners are mapped to the dialog before
    // their heights are compared.
    EXPECT_LT(prompt->mapTo(&dialog, QPoint(0, 0)).y(), files->mapTo(&dialog, QPoint(0, 0)).y());
    dialog.reject();
}

TEST(FileDialog, ExportOffersTheSuggestedNameInTheFolderGiven) {
    QTemporaryDir folder;
    QFileDialog dialog;
    setUpFileDialog(dialog, exportRequest(folder.path()), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("text (*.txt)")});
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
    const QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // The field shows the name as given, still without ".txt".
    EXPECT_EQ(name->text(), QStringLiteral("Box 2026-12-17"));
    ASSERT_NE(promptOf(dialog), nullptr);
    EXPECT_EQ(promptOf(dialog)->text(), QStringLiteral("Store current scenario with all aerodromes and flights..."));
}

// What the user types into the save dialog, and what the program gets back.
TEST(FileDialog, ANameTypedWithoutExtensionComesBackWithTxt) {
    QTemporaryDir folder;
    QString typedInto;
    // Queued before the dialog opens and run by the dialog's own event loop, since the test's code
    // stands still until the dialog closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        typedInto = dialog->windowTitle();
        QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The suggested name is selected first so that typing replaces it. Otherwise the keys
        // could end up added to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("BoxEdited"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString chosen = runFileDialog(exportRequest(folder.path()), QFileDialog::AcceptSave);
    EXPECT_EQ(typedInto, QStringLiteral("Export"));
    // "BoxEdited" was typed and "BoxEdited.txt" comes back, as an absolute path in the folder of
    // the request.
    EXPECT_EQ(chosen, QDir(folder.path()).absoluteFilePath(QStringLiteral("BoxEdited.txt")));
}

TEST(FileDialog, ACancelledDialogGivesNothing) {
    QTemporaryDir folder;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = true;
        dialog->reject();
    });
    EXPECT_EQ(runFileDialog(importRequest(folder.path()), QFileDialog::AcceptOpen), QString());
    // An empty result could also come from a dialog that never appeared; this shows that one was
    // there to be cancelled.
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace cvn::testing
