#pragma once

#include <QMainWindow>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace cvn {

class Application;

// A fixed window with a short user guide and a Close button. It reopens
// where the user left it; while it is open a running simulation is
// suspended.
class WindowHints : public QMainWindow {
public:
    explicit WindowHints(Application& application);

    QPushButton* PushClose = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;

    // The guide, with CR LF line ends; the addresses are plain text.
    static QString hintText(const QString& thesisAddress, const QString& feedbackAddress);

    // A key pressed in the window, as one character; Ctrl held.
    void Event_KeyDown(const QString& key, bool commandKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void Event_Moved();
    void Event_Close();

    Application& application_;
};

}  // namespace cvn
