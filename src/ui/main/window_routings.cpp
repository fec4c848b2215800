#include "ui/main/window_routings.h"

#include "ui/main/application.h"
#include "ui/main/row_list.h"
#include "ui/main/widget_kit.h"
#include "ui/main/window_main.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>

namespace cvn {

namespace {

// The list sits inside the window with this margin on its left and top.
constexpr int kListMargin = 15;
constexpr int kListWidth = 435;

}  // namespace

WindowRoutings::WindowRoutings(Application& application)
    : application_(application), app_(application.corvane()) {
    setAttribute(Qt::WA_DeleteOnClose);
    // It floats over the other windows and comes up without taking the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Routings"));
    if (application.installMenuBar) application.installMenuBar(*this);
    content_ = new QWidget(this);
    content_->setFixedSize(static_cast<int>(Corvane::kRoutingsWidth), static_cast<int>(app_.routingsWin.height));
    setOwnBackground(content_, true, 0xB0B0B0);
    setCentralWidget(content_);
    // The window follows its content's height, down as well as up.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* model = new RowListModel(app_.routingsWin.rows, {"Wpt", "Name", "Long", "Lat", "Track", "Dist", "Alt", " "});
    Listing = new RowList(model, {50, 50, 80, 80, 40, 60, 60, 15}, 10, content_);
    Listing->setItemDelegate(
        new RowPaintDelegate(app_.colgreenish, app_.colwhite, app_.colwhite, app_.colgrey, Listing));
    // The window is sized for rows and a heading of these heights; the
    // program's font fits them, and so every row that the height leaves
    // room for shows whole.
    Listing->verticalHeader()->setDefaultSectionSize(static_cast<int>(Corvane::kRoutingsRowHeight));
    Listing->horizontalHeader()->setFixedHeight(static_cast<int>(Corvane::kRoutingsListHeader) -
                                                2 * Listing->frameWidth());
    Listing->setGeometry(kListMargin, kListMargin, kListWidth, static_cast<int>(app_.routingsWin.listHeight));
    model->setAlignment(5, Qt::AlignRight);
    model->setAlignment(6, Qt::AlignRight);
    connect(Listing, &QTableView::clicked, this, [this](const QModelIndex& index) {
        app_.guarded([&] { app_.Listing_CellClick(index.row(), index.column()); });
    });
    connect(Listing->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { app_.routingsWin.scroll = value; });
}

void WindowRoutings::install(Application& application) {
    application.addViewListener([&application](ViewChange change, qint64) {
        if (change == ViewChange::Routings) refresh(application);
    });
}

void WindowRoutings::refresh(Application& application) {
    Corvane& app = application.corvane();
    if (!app.fRoutings) {
        if (WindowRoutings* window = application.windowRoutings()) window->close();
        return;
    }
    app.guarded([&] { app.showRoutings(); });
    if (!app.fRoutings) return;
    WindowRoutings* window = application.windowRoutings();
    if (window == nullptr) {
        window = new WindowRoutings(application);
        application.adopt(window);
    }
    // The logic sized the window for what the desktop added around it when
    // it was last measured; a window that measures otherwise is sized anew
    // before it shows.
    window->layOut();
    const qint64 added = window->addedHeight();
    if (added != app.routingsWin.frameHeight) {
        app.routingsWin.frameHeight = added;
        app.guarded([&] { app.showRoutings(); });
        if (!app.fRoutings) return;
        window->layOut();
    }
    window->showData();
}

void WindowRoutings::layOut() {
    const int height = static_cast<int>(app_.routingsWin.height);
    const int listHeight = static_cast<int>(app_.routingsWin.listHeight);
    content_->setFixedSize(static_cast<int>(Corvane::kRoutingsWidth), height);
    Listing->setGeometry(kListMargin, kListMargin, kListWidth, listHeight);
    placing_ = true;
    // The place is the content area's, as it is remembered (see the note on places).
    adjustSize();
    setGeometry(QRect(QPoint(static_cast<int>(app_.routingsWin.left), static_cast<int>(app_.routingsWin.top)), size()));
    placing_ = false;
}

qint64 WindowRoutings::addedHeight() const {
    // The menu bar, where the desktop shows it inside the window.
    const int inside = height() - content_->height();
    // The window manager frames a window only once it stands on the screen,
    // an instant after it is shown; until then the main window's frame,
    // from the same window manager, stands in.
    int frame = frameGeometry().height() - geometry().height();
    if (frame == 0 && application_.hasWindowMain()) {
        const QWidget& main = application_.windowMain();
        frame = main.frameGeometry().height() - main.geometry().height();
    }
    return inside + frame;
}

void WindowRoutings::showData() {
    Listing->rowModel()->refresh();
    if (app_.routingsWin.topRow >= 0) Listing->scrollToRow(static_cast<int>(app_.routingsWin.topRow));
    if (app_.routingsWin.selectedRow >= 0) {
        Listing->selectRow(static_cast<int>(app_.routingsWin.selectedRow));
    } else {
        Listing->clearSelection();
    }
    if (!isVisible()) show();
}

void WindowRoutings::closeEvent(QCloseEvent* event) {
    application_.windowClosed(this);
    if (app_.wRoutings) app_.guarded([&] { app_.WindowRoutings_Event_Close(); });
    event->accept();
}

void WindowRoutings::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!placing_) app_.guarded([&] { app_.WindowRoutings_Event_Moved(geometry().top(), geometry().left()); });
}

void WindowRoutings::keyPressEvent(QKeyEvent* event) {
    QString key = event->text();
    if (event->key() == Qt::Key_Escape) key = app_.esc;
    if (event->key() == Qt::Key_Period) key = QStringLiteral(".");
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    app_.guarded([&] { app_.WindowRoutings_Event_KeyDown(key, command); });
    // The key is never consumed here.
    event->ignore();
}

}  // namespace cvn
