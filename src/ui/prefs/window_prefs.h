#pragma once

#include "core/corvane.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace cvn {

class Application;
class PrefsList;

// The preferences window: nine tabs with the settings fields, the pop-ups,
// the update box and the four editable scenario lists. It shows what the
// logic keeps in the application object's prefsWin, hands every action of
// the user to the logic's handler for it, and then shows the result and
// carries out what the logic asked of it (an editor to open, a field to
// focus, the window to close). There is at most one, kept by the
// application (Application::windowPrefs).
class WindowPrefs : public QMainWindow {
public:
    explicit WindowPrefs(Application& application);

    // Fills and shows the window, creating it when it is not open; an open
    // window is brought to the front as it is. The caller pauses a run.
    static WindowPrefs* open(Application& application);
    // The File menu's Save: the window's Save without the usage-log step.
    static void saveFromMenu(Application& application);
    // Lets the main window's Preferences button open this window.
    static void install(Application& application);

    // Shows the logic's data and carries out its requests.
    void showData();

    // The controls, by the names the rest of the program knows them by.
    QTabWidget* TabPrefs = nullptr;
    PrefsList* ListboxAircraft = nullptr;
    PrefsList* ListboxAD = nullptr;
    PrefsList* ListboxFlights = nullptr;
    PrefsList* ListboxNavaids = nullptr;
    QTableWidget* ListboxEmer = nullptr;
    QTableWidget* ListboxRest = nullptr;
    QLineEdit* FieldTurn = nullptr;
    QLineEdit* FieldLvlch = nullptr;
    QLineEdit* FieldAhead = nullptr;
    QLineEdit* FieldAside = nullptr;
    QLineEdit* FieldSpeed = nullptr;
    QComboBox* PopupScenarios = nullptr;
    QComboBox* PopupRules = nullptr;
    QComboBox* PopupOrder = nullptr;
    QCheckBox* CheckUpdate = nullptr;
    QLabel* LabelSimSpeed = nullptr;
    QLabel* LabelEgg = nullptr;
    QLabel* LabelTrace = nullptr;
    QPushButton* PushReset = nullptr;
    QPushButton* PushSave = nullptr;
    QPushButton* PushNew = nullptr;
    QPushButton* PushDelete = nullptr;
    QPushButton* PushCancel = nullptr;

    PrefsList* listOfTab(qint64 tab) const;
    QLineEdit* field(Corvane::PrefsField which) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void createListTab(QWidget* page, qint64 tab, PrefsList*& list, Corvane::TextList& texts,
                       const QStringList& headings, const QList<int>& widths, int left, int width);
    QWidget* page(qint64 tab) const;
    void put(QWidget* widget, int left, int top, int width, int height);
    // Moves the controls of the pages to their places once the tab panel
    // shows where its pages begin.
    void placePageControls();
    // Runs a handler of the logic, then shows what it left.
    template <typename F>
    void handle(F&& action);
    void showPopup(QComboBox* popup, const Corvane::PrefsWindowData::Popup& data);
    void carryOutRequests();
    // The focus has left a settings field: its check runs, once.
    void leaveField(Corvane::PrefsField which);

    Application& application_;
    Corvane& app_;
    QPoint pageOrigin_;
    struct PagePlace {
        QPointer<QWidget> widget;
        QRect rect;  // in the window's content area
    };
    std::vector<PagePlace> pagePlaces_;
    int depth_ = 0;
    bool showing_ = false;
    bool checkingField_ = false;
};

template <typename F>
void WindowPrefs::handle(F&& action) {
    ++depth_;
    app_.guarded(std::forward<F>(action));
    --depth_;
    if (depth_ == 0) showData();
}

}  // namespace cvn
