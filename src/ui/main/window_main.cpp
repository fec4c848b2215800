/*
 * Builds the main window and keeps it in step with the simulation logic in app_. Buttons, keys,
 * the chooser and list clicks call app_ through application_.guarded, and changes in the logic
 * come back through viewChanged, which picks the show method that copies texts, colours and states
 * into the controls. wMain is up from the end of Event_Open until Event_Close, and the window's
 * position is stored only in between. Activating the window closes most other open windows, and
 * closing it stops the run before anything else.
 */
#include "ui/main/window_main.h"

#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "ui/main/application.h"
#include "ui/main/radar_canvas.h"
#include "ui/main/row_list.h"
#include "ui/main/widget_kit.h"
#include "ui/main/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace cvn {

namespace {

constexpr int kWidth = 1230;
constexpr int kHeight = 780;
constexpr Colour kBackground = 0x999999;
constexpr Colour kVersionBlue = 0x0F7FFE;
constexpr Colour kTraceRed = 0xFF0000;
constexpr Colour kMaxMarker = 0xFF0000;
constexpr Colour kLastMarker = 0x000000;
// Both workload markers share this place in content coordinates. The progress bar ends at 658 + 18
// = 676, so they start just below it and cross the scale label. Only their left edge changes
// later, in showRunState.
constexpr int kMarkerTop = 677;
constexpr int kMarkerHeight = 16;

// Serves twice: as the label's first text in buildControls and as the source of the wider text
// that showSetUp derives.
const QString kScale = QStringLiteral("0 . 1 . 2 . 3 . 4 . 5 . 6 . 7 . 8  sec.");

const QStringList kFlightHeadings = {QStringLiteral("#"),        QStringLiteral("Flight"),   QStringLiteral("Type"),
                                     QStringLiteral("Orig."),    QStringLiteral("Dest."),    QStringLiteral("ATD"),
                                     QStringLiteral("ETA"),      QStringLiteral("Phase"),    QStringLiteral("Track"),
                                     QStringLiteral("Speed"),    QStringLiteral("Altitude"), QStringLiteral("Rem.Dist"),
                                     QStringLiteral("Conflict"), QString(),                  QString()};
// Matched with kFlightHeadings by index, fifteen entries each. A column added or moved must be
// changed in both lists, and in the column numbers given to setAlignment in buildControls.
const QList<int> kFlightWidths = {20, 44, 32, 33, 34, 49, 49, 45, 39, 39, 47, 51, 48, 16, 0};

const QStringList kConflictHeadings = {QStringLiteral("#"),           QStringLiteral("Flights"),
                                       QStringLiteral("Time"),        QStringLiteral("Closest Position"),
                                       QStringLiteral("Separation "), QStringLiteral("Solution"),
                                       QStringLiteral("New Tracks"),  QStringLiteral("New Altitudes"),
                                       QStringLiteral("@"),           QString()};
// Ten entries, matched by index with kConflictHeadings; the alignment calls for this list count in
// the same way.
const QList<int> kConflictWidths = {20, 84, 49, 92, 61, 70, 62, 72, 19, 0};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// A marker is a plain widget filled with one colour. A child widget does not paint its Window
// colour unless auto-fill is on, so without that flag the line would be invisible. It starts
// hidden, and showRunState shows it when the logic says so.
QWidget* makeMarker(QWidget* parent, Colour colour) {
    auto* line = new QWidget(parent);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    line->hide();
    return line;
}

// ubound() is the last valid index, so it is included. An index of -1, or one past the end, gives
// an empty text instead of a read outside the table.
QString entryOf(const Column<QString>& table, qint64 index) {
    return index >= 0 && index <= table.ubound() ? table[index] : QString();
}

}  // namespace

// The order matters: the menu bar and the controls must exist before the layout can work out the
// window's size, and Event_Open places the window only after that.
WindowMain::WindowMain(Application& application)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint),
      application_(application),
      app_(application.corvane()) {
    if (application_.installMenuBar) application_.installMenuBar(*this);
    setWindowTitle(QStringLiteral("Corvane"));
    Content = new QWidget(this);
    Content->setFixedSize(kWidth, kHeight);
    setCentralWidget(Content);
    buildControls();
    // The window is as big as its content and its menu bar, and no other
    // size: the bar gets its height only when a scenario start fills it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the size constraint at once, so that Event_Open places a window that already has its
    // proper size.
    layout()->activate();
    Event_Open();
}

WindowMain::~WindowMain() = default;

// Every place here is counted from the corner of Content, also for controls inside a group box.
// Placer subtracts the position that the box has at that moment, so each box must be placed before
// its children. CanvasAirspace at 79, 129 in GroupBox1 at 25, 51 gets the geometry 54, 78 inside
// the box.
void WindowMain::buildControls() {
    const Placer at(Content);
    const auto label = [&](QWidget* parent, const QString& text, const TextLook& look, int left, int top, int width,
                           int height) {
        QLabel* made = makeLabel(parent, text, look);
        at.put(made, left, top, width, height);
        return made;
    };
    const auto field = [&](QWidget* parent, const QString& text, int points, int left, int top, int width,
                           int height) {
        QLineEdit* made = makeField(parent, text, points);
        at.put(made, left, top, width, height);
        return made;
    };
    const auto group = [&](const QString& title, int left, int top, int width, int height) {
        QGroupBox* made = makeGroup(Content, title);
        at.put(made, left, top, width, height);
        return made;
    };
    const TextLook small10{10};
    const TextLook right10{10, false, false, false, kRight};
    const TextLook centre10{10, false, false, false, kCentre};
    const TextLook look9{9};
    const TextLook underlined9{9, false, false, true, kCentre};

    PushQuit = makeButton(Content, QStringLiteral("Quit"));
    at.put(PushQuit, 1105, 736, 100, 20);
    connect(PushQuit, &QPushButton::clicked, this, [this] { PushQuit_Action(); });
    LabelCopyright = label(Content, QStringLiteral("(copyright)"), TextLook{10, false, true, false, kCentre}, 320, 751,
                           600, 15);
    // Disabled only to have it drawn in the palette's grey; a label takes no input anyway.
    LabelCopyright->setEnabled(false);
    PushPrefs = makeButton(Content, QStringLiteral("Preferences"));
    at.put(PushPrefs, 25, 736, 100, 20);
    connect(PushPrefs, &QPushButton::clicked, this, [this] { PushPrefs_Action(); });
    LabelTrace = label(Content, QString(), TextLook{11, false, false, false, kCentre}, 0, 765, 1230, 14);
    setTextColour(LabelTrace, kTraceRed);
    Separator0 = new QFrame(Content);
    Separator0->setFrameShape(QFrame::HLine);
    Separator0->setFrameShadow(QFrame::Plain);
    at.put(Separator0, 320, 748, 595, 1);

    // ---- Scenario ----
    GroupBox1 = group(QStringLiteral("Scenario"), 25, 51, 580, 656);
    // The coordinate texts around the radar are provisional; showSetUp replaces them with those of
    // the scenario.
    LabelXSW = label(GroupBox1, QStringLiteral("00000E"), small10, 79, 631, 40, 14);
    LabelXSE = label(GroupBox1, QStringLiteral("02000E"), right10, 531, 630, 50, 14);
    LabelYSW = label(GroupBox1, QStringLiteral("4500N"), right10, 43, 617, 34, 14);
    // The tick marks below the radar stand at a quarter and three quarters of its width. The
    // canvas runs from 79 to 579, so this label, 10 wide from 449, has its middle at 454 = 79 +
    // 375, and LabelXMid1 has its own at 204 = 79 + 125.
    LabelXMid2 = label(GroupBox1, QStringLiteral("I"), centre10, 449, 628, 10, 16);
    LabelYMid1 = label(GroupBox1, QStringLiteral("__"), TextLook{10, true, false, false, kRight}, 63, 247, 12, 14);
    LabelYMid2 = label(GroupBox1, QStringLiteral("__"), TextLook{10, true, false, false, kRight}, 63, 483, 12, 14);
    LabelYWW = label(GroupBox1, QStringLiteral("5000N"), right10, 43, 373, 34, 14);
    LabelXMid1 = label(GroupBox1, QStringLiteral("I"), centre10, 199, 629, 10, 16);
    LabelXSS = label(GroupBox1, QStringLiteral("01000E"), centre10, 304, 630, 50, 16);
    CanvasAirspace = new RadarCanvas(app_, GroupBox1);
    at.put(CanvasAirspace, 79, 129, 500, 500);
    // The canvas hands its keys back to this window, where they take a way of their own, apart
    // from Event_KeyDown.
    CanvasAirspace->onKey = [this](const QString& key, bool commandKey) { CanvasAirspace_KeyDown(key, commandKey); };
    LabelYNW = label(GroupBox1, QStringLiteral("5500N"), right10, 43, 128, 34, 14);
    PopupScene = new QComboBox(GroupBox1);
    PopupScene->setFocusPolicy(Qt::NoFocus);
    // Added before the signal is connected: the first item of an empty combo box becomes the
    // current one, and that change would otherwise call PopupScene_Change while the window is
    // still being built.
    PopupScene->addItem(QStringLiteral("-"));
    at.put(PopupScene, 79, 89, 250, 24);
    connect(PopupScene, &QComboBox::currentIndexChanged, this, [this](int row) { PopupScene_Change(row); });
    PushStop = makeButton(GroupBox1, QStringLiteral("Stop"));
    at.put(PushStop, 79, 666, 100, 20);
    // Stop and Run stay disabled until showRunState copies their state from the logic.
    PushStop->setEnabled(false);
    connect(PushStop, &QPushButton::clicked, this, [this] { PushStop_Action(); });
    FieldTime = field(GroupBox1, QStringLiteral("00:00:00"), 11, 499, 91, 80, 19);
    Label2 = label(GroupBox1, QStringLiteral("Elapsed time:"), small10, 425, 91, 70, 20);
    FieldSpeed = field(GroupBox1, QStringLiteral("0x"), 11, 345, 665, 54, 19);
    FieldSpeed->setToolTip(
        shownText(QStringLiteral("+ to increase, - to decrease speed\r\n* = speed 60x, / = speed 1x")));
    Label1 = label(GroupBox1, QStringLiteral("Simulation speed:"), small10, 250, 665, 90, 20);
    PushRunBrkCont = makeButton(GroupBox1, QStringLiteral("Run"));
    at.put(PushRunBrkCont, 480, 666, 100, 20);
    PushRunBrkCont->setEnabled(false);
    connect(PushRunBrkCont, &QPushButton::clicked, this, [this] { PushRunBrkCont_Action(); });

    // ---- ASAS ----
    GroupBox2 = group(QStringLiteral("ASAS"), 630, 541, 175, 166);
    GroupBox2->setToolTip(QStringLiteral("Airborne Separation and Assistance System"));
    Label6 = label(GroupBox2, QStringLiteral("Hot zone"), underlined9, 645, 637, 145, 14);
    Label3 = label(GroupBox2, QStringLiteral("Avoidance"), underlined9, 645, 571, 145, 14);
    Label5 = label(GroupBox2, QStringLiteral("Trial order:"), look9, 645, 615, 50, 14);
    Label7 = label(GroupBox2, QStringLiteral("Ahead distance:"), look9, 645, 659, 75, 14);
    Label4 = label(GroupBox2, QStringLiteral("Rule set:"), look9, 645, 593, 50, 14);
    Label8 = label(GroupBox2, QStringLiteral("Aside width:"), look9, 645, 681, 75, 14);
    FieldRules = field(GroupBox2, QString(), 9, 740, 591, 50, 17);
    FieldOrder = field(GroupBox2, QString(), 9, 740, 613, 50, 17);
    FieldAhead = field(GroupBox2, QString(), 9, 740, 657, 50, 17);
    FieldAside = field(GroupBox2, QString(), 9, 740, 679, 50, 17);

    // ---- Flights ----
    GroupBox3 = group(QStringLiteral("Flights"), 630, 51, 575, 230);
    // The model is given app_.flightrows once, here. Later updates pass no rows; they only ask the
    // model to refresh.
    ListboxFlights =
        new RowList(new RowListModel(app_.flightrows, kFlightHeadings), kFlightWidths, 9, GroupBox3);
    ListboxFlights->setItemDelegate(
        new RowPaintDelegate(app_.colbluish, app_.colwhite, app_.colgrey, app_.colblack, ListboxFlights));
    at.put(ListboxFlights, 645, 82, 545, 183);
    // Right-aligned are the number, Speed, Altitude and Rem.Dist columns; Conflict, column 12, is
    // centred.
    for (int column : {0, 9, 10, 11}) ListboxFlights->rowModel()->setAlignment(column, kRight);
    ListboxFlights->rowModel()->setAlignment(12, kCentre);
    connect(ListboxFlights, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { ListboxFlights_CellClick(index.row(), index.column()); });
    connect(ListboxFlights->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListboxFlights_HeaderPressed(column); });

    LabelVersion = label(Content, QStringLiteral("(version)"), TextLook{11, false, false, false, kCentre}, 320, 730,
                         600, 16);
    setTextColour(LabelVersion, kVersionBlue);

    // ---- Conflicts & Solutions ----
    GroupBox4 = group(QStringLiteral("Conflicts && Solutions"), 630, 296, 575, 230);
    ListboxConflicts =
        new RowList(new RowListModel(app_.conflictrows, kConflictHeadings), kConflictWidths, 9, GroupBox4);
    ListboxConflicts->setItemDelegate(
        new RowPaintDelegate(app_.colredish, app_.colwhite, app_.colgrey, app_.colblack, ListboxConflicts));
    at.put(ListboxConflicts, 645, 328, 545, 183);
    // Right-aligned are the number and Separation columns; centred are New Altitudes, the @ column
    // and the last one, which has no heading.
    for (int column : {0, 4}) ListboxConflicts->rowModel()->setAlignment(column, kRight);
    for (int column : {7, 8, 9}) ListboxConflicts->rowModel()->setAlignment(column, kCentre);
    connect(ListboxConflicts->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListboxConflicts_HeaderPressed(column); });

    // ---- Statistics ----
    GroupBox5 = group(QStringLiteral("Statistics"), 1030, 541, 175, 166);
    FieldFound = field(GroupBox5, QStringLiteral("0"), 9, 1160, 635, 30, 17);
    FieldSolved = field(GroupBox5, QStringLiteral("0"), 9, 1160, 657, 30, 17);
    Label13 = label(GroupBox5, QStringLiteral("Conflicts solved:"), look9, 1043, 659, 96, 14);
    FieldACAS = field(GroupBox5, QStringLiteral("0"), 9, 1160, 679, 30, 17);
    Label14 = label(GroupBox5, QStringLiteral("ACAS RAs required:"), look9, 1043, 681, 96, 14);
    Label12 = label(GroupBox5, QStringLiteral("Conflicts found:"), look9, 1043, 637, 100, 14);
    FieldCompleted = field(GroupBox5, QStringLiteral("0"), 9, 1160, 591, 30, 17);
    Label15 = label(GroupBox5, QStringLiteral("Flights completed:"), look9, 1043, 593, 96, 14);
    Label16 = label(GroupBox5, QStringLiteral("Flights total:"), look9, 1043, 571, 96, 14);
    FieldTotal = field(GroupBox5, QStringLiteral("0"), 9, 1160, 569, 30, 17);
    Label19 = label(GroupBox5, QStringLiteral("Actions"), TextLook{9, false, false, true, kCentre}, 1043, 615, 147, 14);

    // ---- Workload ----
    GroupBox6 = group(QStringLiteral("Workload"), 831, 541, 175, 166);
    Label10 = label(GroupBox6, QStringLiteral("Cycles:"), look9, 848, 571, 90, 14);
    ProgressLoad = new QProgressBar(GroupBox6);
    // The range is fixed here. QProgressBar ignores a value outside it, so loadValue has to stay
    // between 0 and kLoadMax for the bar to follow.
    ProgressLoad->setRange(0, static_cast<int>(Corvane::kLoadMax));
    ProgressLoad->setValue(0);
    ProgressLoad->setTextVisible(false);
    at.put(ProgressLoad, 848, 658, 140, 18);
    LabelInterval = label(GroupBox6, kScale, look9, 848, 681, 142, 14);
    LabelInterval->setEnabled(false);
    FieldCycles = field(GroupBox6, QStringLiteral("0"), 9, 960, 569, 30, 17);
    LineMax = makeMarker(GroupBox6, kMaxMarker);
    // A provisional place for a marker that is still hidden; showRunState moves it before showing
    // it.
    at.put(LineMax, 844, kMarkerTop, 1, kMarkerHeight);
    LineLast = makeMarker(GroupBox6, kLastMarker);
    at.put(LineLast, 840, kMarkerTop, 1, kMarkerHeight);
    Label18 = label(GroupBox6, QStringLiteral("Interval duration:"), look9, 848, 637, 90, 14);
    Label9 = label(GroupBox6, QStringLiteral("Throughput"), underlined9, 848, 615, 142, 14);
    Label17 = label(GroupBox6, QStringLiteral("Flights airborne:"), look9, 848, 593, 96, 14);
    FieldAirborne = field(GroupBox6, QStringLiteral("0"), 9, 960, 591, 30, 17);

    LabelTitle = label(Content, QStringLiteral(" Flight Simulations in a 'Volantis' Air Traffic System"),
                       TextLook{16, true, false, false, kCentre}, 20, 15, 1190, 24);

    // Of the controls only the four buttons take the focus, by Tab, in this order.
    setTabOrder(PushStop, PushRunBrkCont);
    setTabOrder(PushRunBrkCont, PushPrefs);
    setTabOrder(PushPrefs, PushQuit);
    // Lets eventFilter see the keys of a focused button before the button does.
    for (QPushButton* button : {PushStop, PushRunBrkCont, PushPrefs, PushQuit}) button->installEventFilter(this);
}

// ---- Placement and activation -------------------------------------------------------------

void WindowMain::Event_Open() {
    // The stored geometry goes in with top before left. wMain is raised at the end, so that moves
    // made during the placing are not stored by Event_Moved.
    placeOnOpening(*this, WindowGeometry{app_.wmt, app_.wml, app_.wmh, app_.wmw}, app_.platform());
    setOwnBackground(Content, !isDarkMode(), kBackground);
    app_.wMain = true;
}

void WindowMain::Event_Moved() {
    // Moves before the opening is complete or after Event_Close are not the user's and leave the
    // stored position alone.
    if (!app_.wMain) return;
    app_.wmt = geometry().top();
    app_.wml = geometry().left();
}

void WindowMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    application_.guarded([&] { Event_Moved(); });
}

void WindowMain::Event_Activate() {
    // From the last window down, so that closing one leaves the others' places.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The list is a copy, so closing a window does not change it. Windows with WA_DeleteOnClose,
    // such as About and Hints, are deleted later from the event loop, and their pointers stay
    // valid during the loop.
    for (qsizetype k = windows.size() - 1; k >= 0; --k) {
        QWidget* window = windows[k];
        // Hidden windows have nothing to close, and a modal one has to be answered by the user
        // first.
        if (window == this || !window->isVisible() || window->isModal()) continue;
        // Menus, tool tips and floating tool windows are no windows of the list.
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog) continue;
        // Titles decide here: a window with this one's title stays open, and so does Preferences,
        // which can be used next to the main window.
        if (window->windowTitle() == windowTitle()) continue;
        if (window->windowTitle() == QStringLiteral("Preferences")) continue;
        if (window->isMinimized()) continue;
        // Runs the window's own closeEvent, so a window that suspended the run, like About or
        // Hints, resumes it here.
        window->close();
    }
}

void WindowMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange arrives on gaining and on losing activation; only the gain may close the
    // other windows, or each would be closed as soon as it came to the front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        application_.guarded([&] { Event_Activate(); });
    }
}

// ---- Closing ------------------------------------------------------------------------------------

bool WindowMain::Event_CancelClose() {
    CVN_METHOD("WindowMain.Event_CancelClose");
    // A crash has offered the export already; a quit in order asks nothing.
    // The kept file is not made the scenario of the next start.
    if (app_.fCellChange && !app_.fCrash && application_.asksBeforeQuitting()) {
        // Reached only when cells were changed, no crash happened and the application is set to
        // ask.
        app_.keepChangedScenario(QStringLiteral("Would you like to keep the changed scenario before quitting?"),
                                 app_.selectedSceneText());
    }
    // False on both ways through: the question is about keeping the changes, and closeEvent does
    // not use the result.
    return false;
}

void WindowMain::Event_Close() {
    CVN_METHOD("WindowMain.Event_Close");
    // Lowered first, so that moves during the shutdown are no longer stored.
    app_.wMain = false;
    application_.mainWindowClosed();
}

void WindowMain::closeEvent(QCloseEvent* event) {
    application_.guarded([&] {
        // However the window closes, the run stops first.
        app_.stopRun();
        Event_CancelClose();
        Event_Close();
    });
    // Accepted outside the guarded call: the answer to the question about the scenario does not
    // hold the window open.
    event->accept();
}

// ---- Run controls ----------------------------------------------------------------------------

void WindowMain::PushRunBrkCont_Action() {
    application_.guarded([&] { app_.PushRunBrkCont_Action(); });
}

void WindowMain::PushStop_Action() {
    application_.guarded([&] {
        app_.PushStop_Action();
        // Done after the logic has stopped, so that no conflict row stays marked from the ended
        // run.
        ListboxConflicts->clearSelection();
    });
}

void WindowMain::PushQuit_Action() {
    application_.guarded([&] { application_.quit(0); });
}

void WindowMain::PushPrefs_Action() {
    application_.guarded([&] {
        // The logic acts first, and the Preferences window opens on the state it leaves.
        app_.PushPrefs_Action();
        application_.openPreferences();
    });
}

void WindowMain::TimerSim_Action() {
    application_.guarded([&] { app_.TimerSim_Action(); });
}

// ---- Keys and the scenario chooser ---------------------------------------------------------

void WindowMain::Event_KeyDown(const QString& key, bool commandKey) {
    // Starts as None, so nothing is pressed if the guarded call ends before it assigns a command.
    // The command is carried out after that call has returned.
    Corvane::KeyCommand command = Corvane::KeyCommand::None;
    application_.guarded([&] { command = app_.WindowMain_KeyDown(key, commandKey); });
    switch (command) {
    case Corvane::KeyCommand::Quit: PushQuit_Action(); break;
    // click() behaves like the mouse: it does nothing while the button is disabled, so a key
    // cannot start what the button forbids.
    case Corvane::KeyCommand::PressRun: PushRunBrkCont->click(); break;
    case Corvane::KeyCommand::PressStop: PushStop->click(); break;
    case Corvane::KeyCommand::None: break;
    }
}

void WindowMain::CanvasAirspace_KeyDown(const QString& key, bool commandKey) {
    Corvane::KeyCommand command = Corvane::KeyCommand::None;
    application_.guarded([&] { command = app_.CanvasAirspace_KeyDown(key, commandKey); });
    // From the radar only the stop command is acted on; the logic has handled everything else
    // within the call.
    if (command == Corvane::KeyCommand::PressStop) PushStop->click();
}

// Shared by keyPressEvent and eventFilter, so a key has the same effect whether the window or one
// of its buttons has the focus.
void WindowMain::keyPressed(const QKeyEvent& event) {
    // Return presses the default button, the run button.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        PushRunBrkCont->click();
        return;
    }
    Event_KeyDown(keyText(event), commandKeyHeld(event));
}

void WindowMain::keyPressEvent(QKeyEvent* event) {
    keyPressed(*event);
    event->accept();
}

bool WindowMain::eventFilter(QObject* watched, QEvent* event) {
    // A focused button takes no key of its own (Space would press it): every
    // key but Tab is the window's.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            keyPressed(*key);
            // True ends the event here, and the button never sees the key. Tab and Backtab pass,
            // as Qt needs them to move the focus.
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The release is withheld by the same rule as the press, so a button gets either both
        // halves of a key stroke or neither.
        return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowMain::PopupScene_Change(int row) {
    application_.guarded([&] { app_.PopupScene_Change(row); });
    // The chooser shows the row that the logic holds selected.
    const QSignalBlocker block(PopupScene);
    PopupScene->setCurrentIndex(static_cast<int>(app_.popupSceneIndex));
}

// ---- Lists -----------------------------------------------------------------------------------------

void WindowMain::ListboxFlights_CellClick(int row, int) {
    application_.guarded([&] { app_.ListboxFlights_CellClick(row); });
}

void WindowMain::ListboxFlights_HeaderPressed(int column) {
    application_.guarded([&] { app_.ListboxFlights_HeaderPressed(column); });
}

void WindowMain::ListboxConflicts_HeaderPressed(int column) {
    application_.guarded([&] { app_.ListboxConflicts_HeaderPressed(column); });
    // Redrawn here because the click can change the list's contents or order; false keeps the
    // scroll position, as no row was added.
    showConflicts(false);
}

// ---- What the logic reports -------------------------------------------------------------------

void WindowMain::viewChanged(ViewChange change, qint64 index) {
    switch (change) {
    case ViewChange::Restart:
        // The set-up comes first and show() last, so the window appears with the new scenario
        // already filled in.
        showSetUp();
        showRunState();
        showFlights();
        // A new scenario is shown from its first flight, wherever the
        // list was scrolled to before.
        ListboxFlights->scrollToTop();
        showConflicts(false);
        CanvasAirspace->update();
        show();
        break;
    // The index names a flight, not a list row; flightRowOf translates it, and only that row is
    // redrawn.
    case ViewChange::FlightRow: ListboxFlights->rowModel()->refreshRow(app_.flightRowOf(index)); break;
    case ViewChange::FlightList: showFlights(); break;
    case ViewChange::ConflictRow: showConflicts(true); break;
    case ViewChange::Clock:
    case ViewChange::RunButtons: showRunState(); break;
    case ViewChange::Radar: CanvasAirspace->update(); break;
    case ViewChange::VersionLabel: setTextColour(LabelVersion, app_.mainWin.versionLabelColour); break;
    case ViewChange::Trace: LabelTrace->setText(app_.mainWin.traceText); break;
    // Nothing in this window shows routings, so there is nothing to redraw.
    case ViewChange::Routings: break;
    }
}

void WindowMain::showSetUp() {
    {
        // Clearing and refilling the chooser changes its current row several times. Blocked, these
        // changes do not reach PopupScene_Change, which would report choices that the user never
        // made. The block ends with the braces.
        const QSignalBlocker block(PopupScene);
        PopupScene->clear();
        for (qint64 row = 0; row <= app_.popupSceneText.ubound(); ++row) {
            const QString& text = app_.popupSceneText[row];
            if (text == QStringLiteral("-") && app_.popupScenePath[row].isEmpty()) {
                // A separator counts as a row of its own, so the chooser's rows keep the numbering
                // of popupSceneText and popupSceneIndex fits both. An entry with the text "-" but
                // with a path stays an ordinary item.
                PopupScene->insertSeparator(PopupScene->count());
            } else {
                PopupScene->addItem(text);
            }
        }
        PopupScene->setCurrentIndex(static_cast<int>(app_.popupSceneIndex));
    }
    // Outside a dialog this affects only how the button is drawn; keyPressed is what makes Return
    // press it.
    PushRunBrkCont->setDefault(true);

    // entryOf leaves the field empty when the chosen number lies outside the table.
    FieldOrder->setText(entryOf(app_.ordertab, app_.pOrder));
    FieldRules->setText(entryOf(app_.ruletab, app_.pRule));
    FieldAhead->setText(numberText(app_.pAhead) + QStringLiteral(" min."));
    FieldAside->setText(numberText(app_.pAside) + QStringLiteral(" NM"));
    FieldTotal->setText(app_.mainWin.fieldTotalText);

    LabelYNW->setText(app_.mainWin.labelYNWText);
    LabelYWW->setText(app_.mainWin.labelYWWText);
    LabelYSW->setText(app_.mainWin.labelYSWText);
    LabelXSW->setText(app_.mainWin.labelXSWText);
    LabelXSS->setText(app_.mainWin.labelXSSText);
    LabelXSE->setText(app_.mainWin.labelXSEText);

    LabelVersion->setText(app_.longvers + app_.versionMarks());
    // Only ever turns the label dark red; without a new version the colour it already has stays.
    if (app_.newVersionPublished()) setTextColour(LabelVersion, app_.coldarkred);
    LabelCopyright->setText(Corvane::rightsNotice());
    LabelTrace->setText(app_.mainWin.traceText);

    const Placer at(Content);
    // Both lists grow upwards by six pixels with their lower edges fixed: 82 + 183 and 76 + 189
    // both give 265, and for the conflicts 328 + 183 and 322 + 189 both give 511.
    at.put(ListboxFlights, 645, 76, 545, 189);
    at.put(ListboxConflicts, 645, 322, 545, 189);
    // Starts from kScale and not from the label's present text, so repeated restarts do not widen
    // the scale further. The dots get more room first, then a further dot is put before "sec".
    LabelInterval->setText(textReplaceAll(textReplaceAll(kScale, QStringLiteral("."), QStringLiteral(" . ")),
                                          QStringLiteral("sec"), QStringLiteral(" . sec")));
    // One point smaller than in buildControls, as the longer text has to fit the same width of
    // 142.
    LabelInterval->setFont(systemFont(TextLook{8}));
    PushQuit->setText(QStringLiteral("Exit"));
}

void WindowMain::showRunState() {
    FieldTime->setText(app_.mainWin.timeText);
    // Text and colours both come from the logic; the window does not decide what state a colour
    // stands for.
    setFieldColours(FieldTime, app_.mainWin.timeColour, app_.mainWin.timeBack);
    FieldSpeed->setText(numberText(app_.simspeed) + QStringLiteral("x"));
    setFieldColours(FieldSpeed, app_.mainWin.speedColour, app_.mainWin.speedBack);

    PushRunBrkCont->setText(app_.mainWin.runCaption);
    PushRunBrkCont->setEnabled(app_.mainWin.runEnabled);
    PushStop->setText(app_.mainWin.stopCaption);
    PushStop->setEnabled(app_.mainWin.stopEnabled);
    PushPrefs->setEnabled(app_.mainWin.prefsEnabled);

    ProgressLoad->setValue(static_cast<int>(app_.mainWin.loadValue));
    ProgressLoad->setEnabled(app_.mainWin.loadEnabled);
    const Placer at(Content);
    // Only the left edge varies. It is counted from Content, like the places in buildControls: 840
    // becomes 840 - 831 = 9 inside GroupBox6. The marker is moved before it is shown, so it does
    // not flash at its old place.
    at.put(LineLast, static_cast<int>(app_.mainWin.lastLeft), kMarkerTop, 1, kMarkerHeight);
    LineLast->setVisible(app_.mainWin.lastShown);
    at.put(LineMax, static_cast<int>(app_.mainWin.maxLeft), kMarkerTop, 1, kMarkerHeight);
    LineMax->setVisible(app_.mainWin.maxShown);

    FieldCycles->setText(numberText(app_.ctrcycle));
    FieldAirborne->setText(numberText(app_.mainWin.airborne));
    FieldCompleted->setText(numberText(app_.ctrdone));
    FieldFound->setText(numberText(app_.ctrconf));
    FieldSolved->setText(numberText(app_.ctrsol));
    FieldACAS->setText(numberText(app_.ctracas));
}

void WindowMain::showFlights() { ListboxFlights->rowModel()->refresh(); }

void WindowMain::showConflicts(bool rowAdded) {
    // The refresh comes first, so that the new row is in the model when the list scrolls to its
    // end.
    ListboxConflicts->rowModel()->refresh();
    // A new row brings the list's last rows into view.
    if (rowAdded) ListboxConflicts->scrollToBottom();
}

}  // namespace cvn
