/*
 * Builds the preferences window's controls and gives each its place. CreateControls makes the tab
 * panel first, since a control needs its page as parent and put() needs an estimate of where the
 * pages begin. put() places a control by that estimate and keeps its window rectangle in
 * pagePlaces_; placePageControls, run from showEvent, places it again from the panel's real
 * origin. The editable lists get callbacks that go through handle(), so an edit reaches the logic
 * and the result is shown. The fields' starting texts stand until showData writes the logic's own
 * over them.
 */
#include "radar/paint/radar_paint.h"
#include "ui/prefs/prefs_list.h"
#include "ui/main/widget_kit.h"
#include "ui/prefs/window_prefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace cvn {

namespace {

// The layout gives every control's place in the window's content area, also
// for the controls on a page of the tab panel.
constexpr int kTabLeft = 25;
constexpr int kTabTop = 20;
// The heights of the fields, and of the pop-ups and Reset; their font sizes
// are chosen so that their texts show whole in them.
constexpr int kFieldHeight = 16;
constexpr int kPopupHeight = 18;

QFont fontOf(int points, bool italic = false) {
    TextLook look;
    look.points = points;
    look.italic = italic;
    return systemFont(look);
}

// A label showing our own text, as plain text like every label.
QLabel* makeTextLabel(QWidget* parent, const QString& text, bool italic = false) {
    TextLook look;
    look.points = 10;
    look.italic = italic;
    return makeLabel(parent, text, look);
}

// The text given here is only a start: showData later replaces it with setText, which does not
// emit textEdited, so filling a field is never taken for typing.
QLineEdit* makeEditField(QWidget* parent, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(fontOf(10));
    setFieldColours(field, 0x000000, 0xFFFFFF);
    return field;
}

QComboBox* makePopup(QWidget* parent) {
    auto* popup = new QComboBox(parent);
    popup->setFont(fontOf(11));
    // Click focus only: the Tab key passes over the pop-ups, as it does over CheckUpdate.
    popup->setFocusPolicy(Qt::ClickFocus);
    return popup;
}

QPushButton* makeFocusButton(QWidget* parent, const QString& caption, int points = 0) {
    auto* button = makeButton(parent, caption);
    // Strong focus takes clicks as well as the Tab key. A click on Save thus first moves the focus
    // out of the field being typed in, and that field's check starts before the button's clicked
    // signal.
    button->setFocusPolicy(Qt::StrongFocus);
    // Zero points keeps the font that makeButton gave the button.
    if (points > 0) button->setFont(fontOf(points));
    return button;
}

// A picture in the place of a canvas of the layout.
QLabel* makePicture(QWidget* parent, const char* file, int width, int height) {
    auto* canvas = new QLabel(parent);
    canvas->setPixmap(QPixmap::fromImage(loadPicture(QString::fromLatin1(file), width, height, 0x999999)));
    // The pixmap is stretched to the label, so the size given to put() decides what is seen,
    // whatever size was loaded.
    canvas->setScaledContents(true);
    return canvas;
}

// Makes a table without rows whose columns the user cannot drag: Fixed mode leaves their widths to
// setColumnWidth. The widths match the headings one for one, from left to right.
QTableWidget* makeDisabledList(QWidget* parent, const QStringList& headings, const QList<int>& widths) {
    auto* list = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    setPrefsListLook(*list);
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < widths.size(); ++column) list->setColumnWidth(column, widths[column]);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setEnabled(false);
    return list;
}

}  // namespace

// The tab number is the page's index in the panel, so this works only once CreateControls has
// added the pages.
QWidget* WindowPrefs::page(qint64 tab) const { return TabPrefs->widget(static_cast<int>(tab)); }

// Puts a control on a page at its place in window coordinates. Where the
// pages begin is the tab panel's to say once it has laid them out, at its
// first showing: until then an estimate stands, and the place is kept.
void WindowPrefs::put(QWidget* widget, int left, int top, int width, int height) {
    const QRect place(left, top, width, height);
    // The widget must be a child of a page, as its geometry counts from the page's corner. With a
    // tab bar 24 pixels high the estimate is (26, 45), and a list placed at (170, 70) in the
    // window lands at (144, 25) on its page.
    widget->setGeometry(place.translated(-pageOrigin_));
    pagePlaces_.push_back({widget, place});
}

void WindowPrefs::placePageControls() {
    // The page's parent is the stack that holds all pages of the panel, so one origin serves every
    // page, including those not yet shown. Mapping its corner to the central widget gives the
    // offset in the same coordinates as the kept rectangles.
    const QPoint origin = page(Corvane::kTabGeneral)->parentWidget()->mapTo(centralWidget(), QPoint());
    for (const PagePlace& place : pagePlaces_) {
        // The pointer is null if the widget has been destroyed since put(); such an entry is
        // skipped.
        if (place.widget) place.widget->setGeometry(place.rect.translated(-origin));
    }
    // An empty list tells showEvent that the work is done, so a later showing does not place the
    // controls again.
    pagePlaces_.clear();
}

// Sets the window's list member through the reference, which is how listOfTab finds the list
// afterwards. The model keeps a reference to texts rather than a copy, so texts must outlive the
// list.
void WindowPrefs::createListTab(QWidget* onPage, qint64 tab, PrefsList*& list, Corvane::TextList& texts,
                                const QStringList& headings, const QList<int>& widths, int left, int width) {
    PrefsListEvents events;
    // The callbacks outlive this call, so they capture the tab by value. Each runs through
    // handle(), which shows the data only when the outermost handler ends: one callback set off
    // inside another does not refresh the window halfway.
    events.cellClick = [this, tab](qint64 row, qint64 column) {
        handle([&] { app_.PrefsListbox_CellClick(tab, row, column); });
    };
    events.cellGotFocus = [this, tab](qint64 row, qint64 column) {
        handle([&] { app_.PrefsListbox_CellGotFocus(tab, row, column); });
    };
    events.cellTextChange = [this, tab](qint64 row, qint64 column, const QString& text) {
        handle([&] { app_.PrefsListbox_CellTextChange(tab, row, column, text); });
    };
    events.cellLostFocus = [this, tab](qint64 row, qint64 column) {
        handle([&] { app_.PrefsListbox_CellLostFocus(tab, row, column); });
    };
    // Keys from the in-place editor reach the same handler as those of keyPressEvent, here with
    // the command flag always false.
    events.key = [this](const QString& key) { handle([&] { app_.PrefsEvent_KeyDown(key, false); }); };
    list = new PrefsList(app_, texts, headings, widths, std::move(events), onPage);
    put(list, left, 70, width, 198);
}

void WindowPrefs::CreateControls() {
    QWidget* content = centralWidget();
    TabPrefs = new QTabWidget(content);
    // The panel spans 25 to 725 across and 20 to 300 down; the buttons below it start at 330.
    TabPrefs->setGeometry(kTabLeft, kTabTop, 700, 280);
    TabPrefs->setUsesScrollButtons(false);
    // The font and the tabs must be set before the tab bar's size hint is read below, because the
    // height of the bar depends on them.
    TabPrefs->setFont(fontOf(9));
    for (const char* caption : {"General", "ASAS", "Scenarios", "Aircraft", "Aerodromes", "Flights", "Navaids",
                                "Emergencies", "Restrictions"}) {
        // The order of adding fixes each page's index, so the captions must stay in the order of
        // the kTab constants. The panel takes ownership of the page.
        TabPrefs->addTab(new QWidget(), QString::fromLatin1(caption));
    }
    // Where a page's own origin lies in the window: below the tabs.
    pageOrigin_ = QPoint(kTabLeft + 1, kTabTop + TabPrefs->tabBar()->sizeHint().height() + 1);

    // A reference, not a copy: the lists made below stay bound to the rows in prefsWin that the
    // logic changes.
    Corvane::PrefsWindowData& data = app_.prefsWin;
    // The columns add up to 395 of the 410 pixels of width, which leaves 15 over. Changing a
    // column means checking this sum against the list's width.
    createListTab(page(Corvane::kTabAerodromes), Corvane::kTabAerodromes, ListboxAD, data.ListboxAD,
                  {"#", "Name", "Latitude", "Longitude", "Altitude"}, {20, 95, 100, 100, 80}, 170, 410);
    ListboxEmer = makeDisabledList(page(Corvane::kTabEmergencies), {"#", "Flight", "Reason"}, {20, 70, 100});
    put(ListboxEmer, 275, 70, 200, 198);
    createListTab(page(Corvane::kTabAircraft), Corvane::kTabAircraft, ListboxAircraft, data.ListboxAircraft,
                  {"#", "Type", "Climb Speed", "Cruise Speed", "Descent Speed", "Max Altitude", "ROC", "ROD", "MTOW"},
                  {20, 60, 80, 80, 85, 80, 60, 60, 80}, 65, 620);
    createListTab(page(Corvane::kTabFlights), Corvane::kTabFlights, ListboxFlights, data.ListboxFlights,
                  {"#", "Flight", "Type", "Origin", "Destination", "STD", "FL", "Routing ", " "},
                  {20, 80, 50, 60, 70, 70, 55, 170, 16}, 80, 590);
    ListboxRest = makeDisabledList(page(Corvane::kTabRestrictions),
                                   {"#", "Name", "Type", "Lat", "Long", "Corner", "Radius", "Min Alt", "Max Alt",
                                    "Time Start", "Time End", ""},
                                   {20, 85, 60, 60, 60, 50, 50, 50, 50, 80, 80, 15});
    // These twelve columns fill the width exactly: they add up to 660.
    put(ListboxRest, 45, 70, 660, 198);
    createListTab(page(Corvane::kTabNavaids), Corvane::kTabNavaids, ListboxNavaids, data.ListboxNavaids,
                  {"#", "Name", "Lat", "Long"}, {20, 60, 80, 80}, 248, 255);

    QWidget* general = page(Corvane::kTabGeneral);
    QWidget* asas = page(Corvane::kTabAsas);
    QWidget* scenarios = page(Corvane::kTabScenarios);
    LabelSimSpeed =
        makeTextLabel(scenarios, QStringLiteral("times\r\n(1 flight minute =\r\n1 simulated seconds)"), true);
    LabelSimSpeed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its explanation is longer than a line: it wraps within the label.
    LabelSimSpeed->setWordWrap(true);
    put(LabelSimSpeed, 240, 118, 120, 57);
    FieldSpeed = makeEditField(scenarios, QStringLiteral("60"));
    put(FieldSpeed, 185, 115, 45, kFieldHeight);
    put(makeTextLabel(scenarios, QStringLiteral("Simulation speed:")), 59, 115, 100, 20);
    PopupScenarios = makePopup(scenarios);
    put(PopupScenarios, 185, 76, 170, kPopupHeight);
    put(makeTextLabel(scenarios, QStringLiteral("Scenario name:")), 59, 75, 100, 20);

    CheckUpdate = new QCheckBox(QStringLiteral(" Check for updated Corvane versions."), general);
    // Nothing is connected yet while the controls are made, and the window listens to clicked,
    // which setChecked does not emit, so this starting state reaches no handler.
    CheckUpdate->setChecked(true);
    CheckUpdate->setFocusPolicy(Qt::ClickFocus);
    put(CheckUpdate, 58, 75, 310, 20);
    put(makeTextLabel(general, QStringLiteral("Set all Corvane preferences to default values:")), 60, 105, 230, 20);
    PushReset = makeFocusButton(general, QStringLiteral("Reset"), 11);
    put(PushReset, 302, 106, 76, kPopupHeight);

    put(makeTextLabel(asas, QStringLiteral("Hot-zone ahead:")), 59, 215, 110, 20);
    // Rows on this page go together by their tops, not by the order of creation: FieldAside at 246
    // belongs to the label at 245, while FieldAhead, made further down, sits at 216 beside the
    // label at 215.
    FieldAside = makeEditField(asas, QStringLiteral("0"));
    put(FieldAside, 185, 246, 45, kFieldHeight);
    put(makeTextLabel(asas, QStringLiteral("minutes   (min 1' / max 10')"), true), 235, 215, 150, 20);
    put(makeTextLabel(asas, QStringLiteral("Hot-zone aside:")), 59, 245, 110, 20);
    put(makeTextLabel(asas, QStringLiteral("NM   (min 1NM / max 10NM)"), true), 235, 245, 150, 20);
    put(makeTextLabel(asas, QStringLiteral("Avoidance rule set:")), 59, 75, 110, 20);
    PopupRules = makePopup(asas);
    put(PopupRules, 185, 76, 80, kPopupHeight);
    put(makeTextLabel(asas, QStringLiteral("Turn limit:")), 59, 145, 110, 20);
    put(makeTextLabel(asas, QStringLiteral("Level-change step:")), 59, 175, 110, 20);
    FieldTurn = makeEditField(asas, QStringLiteral("0"));
    put(FieldTurn, 185, 146, 45, kFieldHeight);
    FieldLvlch = makeEditField(asas, QStringLiteral("0"));
    put(FieldLvlch, 185, 176, 45, kFieldHeight);
    put(makeTextLabel(asas, QStringLiteral("ft   (min 500ft, max 1'000ft)"), true), 235, 175, 150, 20);
    put(makeTextLabel(asas, QStringLiteral("\u00b0   (min 5\u00b0 / max 60\u00b0)"), true), 235, 145, 150, 20);
    put(makeTextLabel(asas, QStringLiteral("Avoidance trial order:")), 59, 105, 110, 20);
    PopupOrder = makePopup(asas);
    put(PopupOrder, 185, 106, 80, kPopupHeight);
    FieldAhead = makeEditField(asas, QStringLiteral("0"));
    put(FieldAhead, 185, 216, 45, kFieldHeight);
    put(makePicture(asas, "kondensstreifenEve.jpg", 280, 185), 405, 75, 280, 185);
    put(makePicture(general, "KondensMoon.jpg", 280, 185), 405, 75, 280, 185);
    put(makePicture(scenarios, "kondensationsstreifen.jpg", 280, 185), 405, 75, 280, 185);

    LabelEgg = makeTextLabel(page(Corvane::kTabEmergencies), QStringLiteral("*"));
    LabelEgg->setFont(fontOf(9));
    LabelEgg->setAlignment(Qt::AlignCenter);
    LabelEgg->setToolTip(QStringLiteral("You found the Easter egg! Happy landings, Tamsel"));
    // Near the lower right corner of the panel, which ends at (725, 300): the label covers 705 to
    // 717 across and 280 to 292 down.
    put(LabelEgg, 705, 280, 12, 12);

    // The buttons are children of the content area, not of a page, so they stay visible on every
    // tab and take window coordinates directly, without put().
    PushSave = makeFocusButton(content, QStringLiteral("Save"));
    PushSave->setGeometry(625, 330, 100, 20);
    PushSave->setDefault(true);
    // Save, New and Delete start disabled and cannot be clicked until showData enables them from
    // the logic's flags.
    PushSave->setEnabled(false);
    PushNew = makeFocusButton(content, QStringLiteral("New"));
    PushNew->setGeometry(270, 330, 80, 20);
    PushNew->setEnabled(false);
    PushDelete = makeFocusButton(content, QStringLiteral("Delete"));
    PushDelete->setGeometry(400, 330, 80, 20);
    PushDelete->setEnabled(false);
    PushCancel = makeFocusButton(content, QStringLiteral("Cancel"));
    PushCancel->setGeometry(25, 330, 100, 20);
    LabelTrace = makeTextLabel(content, QString());
    LabelTrace->setFont(fontOf(9));
    LabelTrace->setAlignment(Qt::AlignCenter);
    setTextColour(LabelTrace, 0xFF0000);
    LabelTrace->setGeometry(0, 358, 753, 12);

    // The keyboard walks the tabs, Reset, the fields and the buttons only.
    setTabOrder(TabPrefs, PushReset);
    // Each call puts its second control right behind its first, so the chain has to be built from
    // front to back. Controls on hidden pages and disabled buttons keep their place in it but are
    // passed over. The buttons follow from left to right, Cancel to Save.
    setTabOrder(PushReset, FieldTurn);
    setTabOrder(FieldTurn, FieldLvlch);
    setTabOrder(FieldLvlch, FieldAhead);
    setTabOrder(FieldAhead, FieldAside);
    setTabOrder(FieldAside, FieldSpeed);
    setTabOrder(FieldSpeed, PushCancel);
    setTabOrder(PushCancel, PushNew);
    setTabOrder(PushNew, PushDelete);
    setTabOrder(PushDelete, PushSave);
}

}  // namespace cvn
