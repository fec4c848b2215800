#include "core/corvane.h"
#include "core/texts.h"
#include "ui/menu/menu_enabling.h"

namespace cvn {

QString windowKey(const QString& title, qint64 position) {
    return (textEq(title, kMainWindowTitle) ? QStringLiteral("0") : QStringLiteral("9")) + title + QString::number(position);
}

void sortWindowMenu(Column<QString>& wintab) {
    // Few keys: a plain insertion sort, letter case ignored.
    for (qint64 i = 2; i <= wintab.ubound(); ++i) {
        for (qint64 k = i; k > 1 && QString::compare(wintab[k - 1], wintab[k], Qt::CaseInsensitive) > 0; --k) {
            std::swap(wintab[k - 1], wintab[k]);
        }
    }
}

void windowListStep(MenuCvn& bar, Corvane& app, const OpenWindows& windows) {
    CVN_METHOD("Corvane.windowListStep");
    // The fixed items live in the same item vector as the window items that
    // this step appends: no reference into it may outlive an append, so
    // Close and Show are decided first and set after the last one.
    bool closeOn = false;
    bool showOn = false;
    MenuItem& routings = bar.item(QStringLiteral("MenuWindowRoutings"));
    routings.enabled = app.fAdmin;
    // The caption tells what the item will do, also after the routings
    // window was closed another way.
    routings.caption = app.fRoutings ? QStringLiteral("Hide Routings") : QStringLiteral("Show Routings");

    // The last pass's window items stand after the last separator.
    std::vector<MenuItem>& items = bar.menu(QStringLiteral("MenuWindow")).items;
    while (!items.empty() && !items.back().isSeparator()) items.pop_back();

    app.wintab.clear();
    app.wintab.append(QString());
    const qint64 listed = std::min<qint64>(static_cast<qint64>(windows.size()), MenuCvn::kWindowItems);
    for (qint64 i = 0; i < listed; ++i) app.wintab.append(windowKey(windows[static_cast<std::size_t>(i)].title, i));
    sortWindowMenu(app.wintab);

    const QString& frontTitle = windows.empty() ? QString() : windows.front().title;
    for (qint64 k = 1; k <= app.wintab.ubound(); ++k) {
        const QString& key = app.wintab[k];
        const qint64 position = key.right(1).toLongLong();
        MenuItem made;
        made.caption = key.mid(1, key.size() - 2);
        made.name = QStringLiteral("MenuWindow") + QString::number(position);
        if (windows[static_cast<std::size_t>(position)].minimised) {
            made.checked = true;
            showOn = true;
        } else {
            if (textEq(made.caption, frontTitle)) made.checked = true;
            closeOn = true;
        }
        items.push_back(made);
    }
    bar.item(QStringLiteral("MenuWindowClose")).enabled = closeOn;
    bar.item(QStringLiteral("MenuWindowShow")).enabled = showOn;
}

}  // namespace cvn
