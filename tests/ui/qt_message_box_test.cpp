#include "ui/main/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace cvn {
namespace {

// What the shown box held, and what Return did to it.
struct Seen {
    bool shown = false;
    bool active = false;
    QString title;  // as the box asks the desktop to show it
    Qt::TextFormat format = Qt::AutoText;
    QStringList defaults;      // buttons that are the default
    QStringList autoDefaults;  // buttons that would become it with the focus
    bool openAfterReturn = false;
};

// Shows the request in the real message box and presses Return on it as the
// desktop delivers a key, to the box's focus; a box that Return leaves open
// is then answered with Esc.
int showAndPressReturn(const MessageBoxRequest& request, Seen& seen) {
    QTimer::singleShot(0, [&seen] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.shown = true;
        seen.title = box->windowHandle() != nullptr ? box->windowHandle()->title() : QString();
        seen.format = box->textFormat();
        for (QAbstractButton* button : box->buttons()) {
            auto* push = qobject_cast<QPushButton*>(button);
            if (push == nullptr) continue;
            if (push->isDefault()) seen.defaults << push->text();
            if (push->autoDefault()) seen.autoDefaults << push->text();
        }
        seen.active = QTest::qWaitForWindowActive(box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
        seen.openAfterReturn = box != nullptr && box->isVisible();
        if (seen.openAfterReturn) QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    });
    // A box left open would hold the test for ever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    watchdog.start(10000);
    QtPlatform platform;
    return platform.messageBox(request);
}

TEST(QtMessageBox, ReturnPressesTheDefaultButtonOrNone) {
    struct Case {
        const char* name;
        MsgButtons buttons;
        int defaultButton;
        int answer;  // what the box answers: Return's button, or Esc's
        bool answeredByReturn;
    };
    const Case cases[] = {
        {"yes and no without a default", MsgButtons::YesNo, kNoDefaultButton, kButtonNo, false},
        {"yes and no, yes the default", MsgButtons::YesNo, kButtonYes, kButtonYes, true},
        {"yes and no, no the default", MsgButtons::YesNo, kButtonNo, kButtonNo, true},
        {"ok and cancel, ok the default", MsgButtons::OkCancel, kButtonOk, kButtonOk, true},
        {"ok and cancel without a default", MsgButtons::OkCancel, kNoDefaultButton, kButtonCancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        const int answer = showAndPressReturn(
            {.text = QStringLiteral("Go on?"), .buttons = c.buttons, .icon = MsgIcon::Question,
             .defaultButton = c.defaultButton},
            seen);
        ASSERT_TRUE(seen.shown);
        ASSERT_TRUE(seen.active);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.openAfterReturn, !c.answeredByReturn);
        if (c.defaultButton == kNoDefaultButton) {
            EXPECT_EQ(seen.defaults, QStringList());
            EXPECT_EQ(seen.autoDefaults, QStringList());
        } else {
            EXPECT_EQ(seen.defaults.size(), 1);
        }
    }
}

// A title bar shows the program's name in place of an empty title; a box
// asked for none must show a title of blanks instead.
TEST(QtMessageBox, ShowsTheTitleAskedForAndPlainText) {
    for (const QString& title : {QString(), QStringLiteral("Corvane"), QStringLiteral("Export")}) {
        SCOPED_TRACE(title.toStdString());
        Seen seen;
        showAndPressReturn({.text = QStringLiteral("<b>Kept</b>?"), .title = title}, seen);
        ASSERT_TRUE(seen.shown);
        if (title.isEmpty()) {
            EXPECT_FALSE(seen.title.isEmpty());
            EXPECT_EQ(seen.title.trimmed(), QString()) << seen.title.toStdString();
        } else {
            EXPECT_EQ(seen.title, title);
        }
        EXPECT_EQ(seen.format, Qt::PlainText);
    }
}

}  // namespace
}  // namespace cvn
