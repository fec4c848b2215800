#pragma once

#include <QWidget>

class QLabel;

namespace cvn {

class Application;

// A small fixed window that names the program, shows a picture, the credits
// and a logo. A click, any key or leaving it closes it; while it is open a
// running simulation is suspended.
class WindowAbout : public QWidget {
public:
    explicit WindowAbout(Application& application);

    QLabel* LabelText1 = nullptr;
    QLabel* CanvasCV = nullptr;
    QLabel* LabelText2 = nullptr;
    QLabel* Canvas1 = nullptr;

    // The credits: three paragraphs with two empty lines between them.
    static QString creditsText(const QString& feedbackAddress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void Event_Close();

    Application& application_;
    bool wasActive_ = false;
};

}  // namespace cvn
