/*
 * Shows a scrollable guide text with a Close button in a window of fixed size. The constructor
 * builds the controls, freezes the size and calls Event_Open last, which places the window from
 * the geometry kept in Corvane and raises wHints. While that flag is up, each move is written back
 * to Corvane, so the next opening finds the last position. The button, Return and the keys that
 * Event_KeyDown knows all end in close(), whose closeEvent resumes the run and lowers the flag.
 */
#include "ui/main/window_hints.h"

#include "ui/main/application.h"
#include "ui/main/radar_canvas.h"
#include "ui/main/widget_kit.h"
#include "ui/main/window_placement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace cvn {

namespace {

constexpr int kWidth = 610;
constexpr int kHeight = 500;
constexpr Colour kBackground = 0xB0B0B0;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// The thesis lies on the maker's web site, beside the download page.
QString thesisAddressOf(const QString& downloadPage) {
    // Scheme, host and port stay as they are, and the path is replaced as a whole: a page at
    // /get/index.html?v=2#top gives /thesis.pdf on the same host. The null strings remove the
    // query and the fragment; left in, they would be carried over to the new address.
    QUrl url(downloadPage);
    url.setPath(QStringLiteral("/thesis.pdf"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString();
}

}  // namespace

WindowHints::WindowHints(Application& application)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint),
      application_(application) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Hints"));
    // installMenuBar may be unset, and the window then goes without a menu bar.
    if (application_.installMenuBar) application_.installMenuBar(*this);

    auto* content = new QWidget(this);
    content->setFixedSize(kWidth, kHeight);
    setCentralWidget(content);
    const Placer at(content);

    PushClose = makeButton(content, QStringLiteral("Close"));
    at.put(PushClose, 255, 460, 100, 20);
    connect(PushClose, &QPushButton::clicked, this, [this] { close(); });

    GroupBox1 = makeGroup(content, QString());
    at.put(GroupBox1, 20, 20, 570, 420);

    const Config& config = application_.corvane().config;
    // The text area is a child of the group box, yet its place below is given in content
    // coordinates. Placer subtracts the box's position: 35 - 20 = 15 on both axes. The box must
    // therefore be placed before this child.
    TextArea1 = new QPlainTextEdit(GroupBox1);
    TextArea1->setReadOnly(true);
    // Without focus the text area receives no keys, so they reach keyPressEvent of the window
    // instead of scrolling the text.
    TextArea1->setFocusPolicy(Qt::NoFocus);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextArea1->setPlainText(shownText(hintText(thesisAddressOf(config.downloadPage), config.feedbackAddress)));
    // Text and base are both set, so the guide stays black on white even when the desktop's
    // palette is dark.
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Text, toQColor(kBlack));
    palette.setColor(QPalette::Base, toQColor(kWhite));
    TextArea1->setPalette(palette);
    at.put(TextArea1, 35, 35, 540, 390);

    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The content has a fixed size of 610 by 500; adjustSize adds what a menu bar needs, and the
    // result is then frozen as the only size. This has to come after the menu bar and the content
    // are in place.
    adjustSize();
    setFixedSize(size());
    Event_Open();
}

QString WindowHints::hintText(const QString& thesisAddress, const QString& feedbackAddress) {
    const QString lf = QStringLiteral("\r\n");
    const QString bullet = QStringLiteral("\u2022 ");
    QString text;
    // Ends every line with CR LF, so a call with a null string gives an empty line. The
    // constructor passes the finished text through shownText before it is displayed.
    const auto line = [&](const QString& content) { text += content + lf; };
    // It begins with a line end: the first line is empty.
    text += lf;
    line(QStringLiteral("Corvane \u00a9"));
    line(QString());
    line(QString());
    line(bullet + QStringLiteral("What is the purpose?"));
    line(QStringLiteral("This simulation was made to show that possible air-traffic collision scenarios can be solved "
                        "neatly with the ASAS technique (Airborne Separation and Assistance System)."));
    line(QStringLiteral("The thesis behind the work can be downloaded from ") + thesisAddress + QStringLiteral("."));
    line(QString());
    line(bullet + QStringLiteral("How do you start it?"));
    line(QStringLiteral("Choose the scenario in the pop-up menu in the upper left corner."));
    line(QStringLiteral("The buttons 'Run' and 'Stop' launch, abort and pause a scenario."));
    line(QStringLiteral("Most scenarios are fixed, except 'Random', which generates up to 20 aerodromes and up to 80 "
                        "flights in a remote part of the world and then runs that unpredictable scenario."));
    line(QString());
    line(bullet + QStringLiteral("What can you monitor?"));
    line(QStringLiteral("All flights are listed with their position and status, together with every measure taken to "
                        "avoid a collision, such as a turn or a level change; when no solution is found, ACAS takes "
                        "over."));
    line(QStringLiteral("The three small group boxes show the chosen ASAS rules and parameters."));
    line(QStringLiteral("The workload progress bar in the middle box shows the load of the computations, with further "
                        "statistics to its right."));
    line(QString());
    line(bullet + QStringLiteral("Can I make changes?"));
    line(QStringLiteral("In the preferences the ASAS parameters can be changed and all flight details seen; cells are "
                        "changed by clicking them, and rows are added or deleted with the buttons."));
    line(QStringLiteral("For the 'Random' scenario the menu 'New...' generates a fresh random scenario on the spot, "
                        "'Export' saves such a scenario and 'Import' runs it again."));
    line(QString());
    line(bullet + QStringLiteral("Anything else?"));
    line(QStringLiteral("Comments, reports of faults found and questions are welcome by mail to ") + feedbackAddress +
         QStringLiteral("."));
    line(QString());
    line(QStringLiteral("Enjoy, Tamsel"));
    return text;
}

void WindowHints::Event_Open() {
    Corvane& app = application_.corvane();
    // The stored geometry is handed over with top before left. wHints is raised only after the
    // placing, because Event_Moved would otherwise take moves made during the placing for the
    // user's own.
    placeOnOpening(*this, WindowGeometry{app.wht, app.whl, app.whh, app.whw}, app.platform());
    setOwnBackground(centralWidget(), !isDarkMode(), kBackground);
    app.wHints = true;
}

void WindowHints::Event_Moved() {
    Corvane& app = application_.corvane();
    if (!app.wHints) return;
    // The position is that of the client area, without the frame. The size is not stored here,
    // since the user cannot change it.
    app.wht = geometry().top();
    app.whl = geometry().left();
}

void WindowHints::Event_KeyDown(const QString& key, bool commandKey) {
    const Corvane& app = application_.corvane();
    if (key == app.esc) {
        close();
    } else if (key == QStringLiteral(".") && commandKey) {
        close();
    }
}

void WindowHints::Event_Close() {
    Corvane& app = application_.corvane();
    app.resumeRun();
    app.wHints = false;
}

void WindowHints::keyPressEvent(QKeyEvent* event) {
    // Return presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() takes the same way as the mouse, through the connection made in the constructor.
        // The other keys go to Event_KeyDown, and none are passed on to QMainWindow.
        PushClose->click();
        return;
    }
    application_.guarded([&] { Event_KeyDown(keyText(*event), commandKeyHeld(*event)); });
}

void WindowHints::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    application_.guarded([&] { Event_Moved(); });
}

void WindowHints::closeEvent(QCloseEvent* event) {
    application_.guarded([&] { Event_Close(); });
    event->accept();
}

}  // namespace cvn
