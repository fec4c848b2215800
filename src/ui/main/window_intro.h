#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace cvn {

class Application;

// The splash window of the start-up: a borderless picture box with the
// product name, a description, the version and the copyright notice. It
// takes no input; the intro timer closes it and starts the scenario.
class WindowIntro : public QWidget {
public:
    explicit WindowIntro(Application& application);

    QLabel* LabelText1 = nullptr;
    QLabel* LabelText2 = nullptr;
    QLabel* LabelCopyright = nullptr;
    QLabel* LabelText3 = nullptr;
    QLabel* LabelVersion = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Places the window in the middle of the screen and fills the version
    // and copyright labels.
    void Event_Open();

    Application& application_;
    QImage backdrop_;
};

}  // namespace cvn
