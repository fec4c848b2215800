#include "ui/prefs/window_prefs.h"

#include "ui/prefs/prefs_list.h"
#include "ui/main/application.h"
#include "ui/main/widget_kit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>

namespace cvn {

namespace {

constexpr Corvane::PrefsField kFields[] = {Corvane::PrefsField::Turn, Corvane::PrefsField::Lvlch,
                                           Corvane::PrefsField::Ahead, Corvane::PrefsField::Aside,
                                           Corvane::PrefsField::Speed};

// The focus leaves a field for another control or another window. A pop-up
// (a pop-up menu's list, the field's own context menu, a menu of the menu
// bar, whose Edit commands act on the field) only borrows it.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

}  // namespace

WindowPrefs::WindowPrefs(Application& application) : application_(application), app_(application.corvane()) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (application_.installMenuBar) application_.installMenuBar(*this);
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    auto* content = new QWidget(this);
    content->setFixedSize(static_cast<int>(Corvane::kPrefsWidth), static_cast<int>(Corvane::kPrefsHeight));
    setCentralWidget(content);
    // The window is as big as its content and its menu bar, and no other
    // size: the desktop offers neither resizing nor maximising it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The window's own grey, unless the desktop is dark.
    setOwnBackground(content, !isDarkMode(), 0x999999);
    CreateControls();

    connect(TabPrefs, &QTabWidget::currentChanged, this,
            [this](int tab) { handle([&] { app_.PrefsTabPrefs_Change(tab); }); });
    for (const Corvane::PrefsField which : kFields) {
        QLineEdit* edit = field(which);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, which](const QString& text) { handle([&] { app_.PrefsField_TextChange(which, text); }); });
    }
    const std::pair<QComboBox*, Corvane::PrefsPopup> popups[] = {{PopupScenarios, Corvane::PrefsPopup::Scenarios},
                                                                 {PopupRules, Corvane::PrefsPopup::Rules},
                                                                 {PopupOrder, Corvane::PrefsPopup::Order}};
    for (const auto& [popup, which] : popups) {
        connect(popup, &QComboBox::activated, this,
                [this, which = which](int row) { handle([&] { app_.PrefsPopup_Change(which, row); }); });
    }
    connect(CheckUpdate, &QCheckBox::clicked, this,
            [this](bool checked) { handle([&] { app_.PrefsCheckUpdate_Action(checked); }); });
    connect(PushReset, &QPushButton::clicked, this, [this] { handle([&] { app_.PrefsPushReset_Action(); }); });
    connect(PushSave, &QPushButton::clicked, this, [this] { handle([&] { app_.PrefsPushSave_Action(); }); });
    connect(PushNew, &QPushButton::clicked, this, [this] { handle([&] { app_.PrefsPushNew_Action(); }); });
    connect(PushDelete, &QPushButton::clicked, this, [this] { handle([&] { app_.PrefsPushDelete_Action(); }); });
    connect(PushCancel, &QPushButton::clicked, this, [this] { handle([&] { app_.PrefsPushCancel_Action(); }); });

    // The place is the content area's, as it is remembered (see the note on places).
    adjustSize();
    setGeometry(QRect(QPoint(static_cast<int>(app_.prefsWin.left), static_cast<int>(app_.prefsWin.top)), size()));
}

WindowPrefs* WindowPrefs::open(Application& application) {
    Corvane& app = application.corvane();
    app.guarded([&] { app.PrefsOpen(); });
    if (!app.wPrefs) return nullptr;
    WindowPrefs* window = application.windowPrefs();
    if (window == nullptr) {
        window = new WindowPrefs(application);
        application.adopt(window);
    }
    window->show();
    window->showData();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowPrefs::saveFromMenu(Application& application) {
    Corvane& app = application.corvane();
    if (WindowPrefs* window = application.windowPrefs()) window->handle([&] { app.PrefsMenuFileSave_Action(); });
}

void WindowPrefs::install(Application& application) {
    application.preparePreferences = [&application] { open(application); };
}

PrefsList* WindowPrefs::listOfTab(qint64 tab) const {
    switch (tab) {
    case Corvane::kTabAircraft: return ListboxAircraft;
    case Corvane::kTabAerodromes: return ListboxAD;
    case Corvane::kTabFlights: return ListboxFlights;
    case Corvane::kTabNavaids: return ListboxNavaids;
    default: return nullptr;
    }
}

QLineEdit* WindowPrefs::field(Corvane::PrefsField which) const {
    switch (which) {
    case Corvane::PrefsField::Turn: return FieldTurn;
    case Corvane::PrefsField::Lvlch: return FieldLvlch;
    case Corvane::PrefsField::Ahead: return FieldAhead;
    case Corvane::PrefsField::Aside: return FieldAside;
    case Corvane::PrefsField::Speed: break;
    }
    return FieldSpeed;
}

void WindowPrefs::showPopup(QComboBox* popup, const Corvane::PrefsWindowData::Popup& data) {
    const QSignalBlocker blocker(popup);
    QStringList shown;
    for (int row = 0; row < popup->count(); ++row) shown.append(popup->itemText(row));
    if (shown != data.rows) {
        popup->clear();
        popup->addItems(data.rows);
        // The separator between the built-in scenarios and the files is no choice.
        if (auto* model = qobject_cast<QStandardItemModel*>(popup->model())) {
            for (int row = 0; row < data.rows.size(); ++row) {
                if (data.rows[row] == QStringLiteral("-")) model->item(row)->setEnabled(false);
            }
        }
    }
    if (popup->currentIndex() != data.index) popup->setCurrentIndex(static_cast<int>(data.index));
}

void WindowPrefs::showData() {
    if (showing_) return;
    showing_ = true;
    const Corvane::PrefsWindowData& data = app_.prefsWin;
    // Twice: carrying out a request (an editor closing, say) runs handlers
    // whose results are shown too.
    for (int pass = 0; pass < 2; ++pass) {
        if (TabPrefs->currentIndex() != data.TabPrefs) {
            const QSignalBlocker blocker(TabPrefs);
            TabPrefs->setCurrentIndex(static_cast<int>(data.TabPrefs));
        }
        const QString* texts[] = {&data.FieldTurn, &data.FieldLvlch, &data.FieldAhead, &data.FieldAside,
                                  &data.FieldSpeed};
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            QLineEdit* edit = field(kFields[i]);
            if (edit->text() != *texts[i]) edit->setText(*texts[i]);
        }
        LabelSimSpeed->setText(shownText(data.LabelSimSpeed));
        showPopup(PopupRules, data.PopupRules);
        showPopup(PopupOrder, data.PopupOrder);
        showPopup(PopupScenarios, data.PopupScenarios);
        if (CheckUpdate->isChecked() != data.CheckUpdate) {
            const QSignalBlocker blocker(CheckUpdate);
            CheckUpdate->setChecked(data.CheckUpdate);
        }
        PushSave->setEnabled(data.PushSaveEnabled);
        PushNew->setEnabled(data.PushNewEnabled);
        PushDelete->setEnabled(data.PushDeleteEnabled);
        for (const qint64 tab : {Corvane::kTabAircraft, Corvane::kTabAerodromes, Corvane::kTabFlights,
                                 Corvane::kTabNavaids}) {
            PrefsList* list = listOfTab(tab);
            list->listModel()->refresh();
            list->showSelection(app_.prefsListOfTab(tab)->selectedRow());
        }
        if (pass == 0) carryOutRequests();
    }
    showing_ = false;
    if (data.closeRequested) {
        app_.prefsWin.closeRequested = false;
        close();
    }
}

void WindowPrefs::carryOutRequests() {
    Corvane::PrefsWindowData& data = app_.prefsWin;
    if (data.closeRequested) return;
    if (data.editTab >= 0) {
        PrefsList* list = listOfTab(data.editTab);
        const qint64 row = data.editRow;
        const qint64 column = data.editColumn;
        data.editTab = -1;
        if (list != nullptr) list->openCell(row, column);
    }
    if (!data.focusField.isEmpty()) {
        QLineEdit* target = nullptr;
        for (const Corvane::PrefsField which : kFields) {
            if (Corvane::prefsFieldName(which) == data.focusField) target = field(which);
        }
        data.focusField.clear();
        // After the event that asked for it: a field that has just lost the
        // focus takes it back only once that move is over. A field refused
        // as another window came to the front is typed into in its own
        // window, which comes back to the front.
        QPointer<QLineEdit> guardedTarget = target;
        QTimer::singleShot(0, this, [this, guardedTarget] {
            if (guardedTarget && guardedTarget->isVisible()) {
                guardedTarget->setFocus(Qt::OtherFocusReason);
                guardedTarget->selectAll();
                if (!isActiveWindow()) {
                    raise();
                    activateWindow();
                }
            }
        });
    }
}

void WindowPrefs::leaveField(Corvane::PrefsField which) {
    // A refusal's notice is a window of its own: taking the focus to the
    // front, it must not start the check again.
    if (checkingField_) return;
    checkingField_ = true;
    handle([&] { app_.PrefsField_LostFocus(which); });
    checkingField_ = false;
}

void WindowPrefs::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The tab panel, shown before the window, has laid out its pages.
    if (!pagePlaces_.empty()) placePageControls();
}

void WindowPrefs::closeEvent(QCloseEvent* event) {
    // The field being typed in loses the focus with the window: it is
    // checked as on any other way out of it, before the window closes.
    for (const Corvane::PrefsField which : kFields) {
        if (focusWidget() == field(which) && app_.fld == Corvane::prefsFieldName(which)) leaveField(which);
    }
    if (app_.wPrefs) app_.guarded([&] { app_.PrefsEvent_Close(); });
    app_.prefsWin.closeRequested = false;
    application_.windowClosed(this);
    event->accept();
}

void WindowPrefs::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    app_.guarded([&] { app_.PrefsEvent_Moved(geometry().top(), geometry().left()); });
}

void WindowPrefs::keyPressEvent(QKeyEvent* event) {
    QString key;
    switch (event->key()) {
    case Qt::Key_Escape: key = app_.esc; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = app_.cr; break;
    case Qt::Key_Tab: key = app_.tb; break;
    case Qt::Key_Period: key = QStringLiteral("."); break;
    default: key = event->text(); break;
    }
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    handle([&] { app_.PrefsEvent_KeyDown(key, command); });
    event->accept();
}

bool WindowPrefs::eventFilter(QObject* watched, QEvent* event) {
    for (const Corvane::PrefsField which : kFields) {
        QLineEdit* edit = field(which);
        if (watched != edit) continue;
        if (event->type() == QEvent::FocusIn) {
            handle([&] { app_.PrefsField_GotFocus(which); });
            // After the click that brought the focus, which would place the cursor.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        } else if (event->type() == QEvent::FocusOut && leavesField(static_cast<QFocusEvent*>(event)->reason()) &&
                   app_.wPrefs) {
            leaveField(which);
        }
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace cvn
