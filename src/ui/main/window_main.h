#pragma once

#include "core/platform.h"

#include <QMainWindow>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cvn {

class Application;
class Corvane;
class RadarCanvas;
class RowList;

// The program's main window: the radar canvas and the run controls on the
// left, the flights and conflicts lists on the right, the resolution
// settings, the workload meter and the statistics below them. It shows what
// the application object keeps and hands every action to it; the logic
// tells it through view notices what changed.
class WindowMain : public QMainWindow {
public:
    explicit WindowMain(Application& application);
    ~WindowMain() override;

    // ---- Controls, named as the layout names them -----------------------------------
    QWidget* Content = nullptr;
    QLabel* LabelTitle = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel* LabelVersion = nullptr;
    QFrame* Separator0 = nullptr;
    QLabel* LabelCopyright = nullptr;
    QPushButton* PushPrefs = nullptr;
    QPushButton* PushQuit = nullptr;
    QLabel* LabelTrace = nullptr;

    QComboBox* PopupScene = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* FieldTime = nullptr;
    QLabel* LabelYNW = nullptr;
    RadarCanvas* CanvasAirspace = nullptr;
    QLabel* LabelYMid1 = nullptr;
    QLabel* LabelYWW = nullptr;
    QLabel* LabelYMid2 = nullptr;
    QLabel* LabelYSW = nullptr;
    QLabel* LabelXSW = nullptr;
    QLabel* LabelXMid1 = nullptr;
    QLabel* LabelXSS = nullptr;
    QLabel* LabelXMid2 = nullptr;
    QLabel* LabelXSE = nullptr;
    QPushButton* PushStop = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* FieldSpeed = nullptr;
    QPushButton* PushRunBrkCont = nullptr;

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* FieldRules = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* FieldOrder = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* FieldAhead = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* FieldAside = nullptr;

    QLabel* Label10 = nullptr;
    QLineEdit* FieldCycles = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* FieldAirborne = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label18 = nullptr;
    QProgressBar* ProgressLoad = nullptr;
    QLabel* LabelInterval = nullptr;
    QWidget* LineMax = nullptr;
    QWidget* LineLast = nullptr;

    QLabel* Label16 = nullptr;
    QLineEdit* FieldTotal = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* FieldCompleted = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* FieldFound = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* FieldSolved = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* FieldACAS = nullptr;

    RowList* ListboxFlights = nullptr;
    RowList* ListboxConflicts = nullptr;

    // ---- Handlers -------------------------------------------------------------------------
    void PushRunBrkCont_Action();
    void PushStop_Action();
    void PushQuit_Action();
    void PushPrefs_Action();
    void TimerSim_Action();
    void PopupScene_Change(int row);
    // A key of the window, as one character (arrow keys and Esc as the
    // application object's control characters); commandKey: Ctrl held.
    void Event_KeyDown(const QString& key, bool commandKey);
    void CanvasAirspace_KeyDown(const QString& key, bool commandKey);
    void ListboxFlights_CellClick(int row, int column);
    void ListboxFlights_HeaderPressed(int column);
    void ListboxConflicts_HeaderPressed(int column);
    // The main window came to the front: the other windows close.
    void Event_Activate();

    // The logic reports a change of something shown.
    void viewChanged(ViewChange change, qint64 index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Event_Open();
    void Event_Moved();
    bool Event_CancelClose();
    void Event_Close();
    // A key reaching the window or one of its buttons.
    void keyPressed(const QKeyEvent& event);

    // What a scenario start sets up, after the logic's part.
    void showSetUp();
    // Clock, speed, run buttons, load meter and counters.
    void showRunState();
    void showFlights();
    void showConflicts(bool rowAdded);

    Application& application_;
    Corvane& app_;
};

}  // namespace cvn
