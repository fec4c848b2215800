#pragma once

#include "test_platform.h"
#include "ui/main/application.h"
#include "ui/main/window_main.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cvn::testing {

// The test platform with the desktop's event pass: pending window events
// run at every pass, and the logic's view notices reach the windows. Timers
// never fire by themselves; a test fires them.
class UiTestPlatform : public TestPlatform {
public:
    std::function<void(ViewChange, qint64)> onViewChanged;
    // Runs at every beep, after it is counted: a refusal beeps before its
    // notice shows.
    std::function<void()> onBeep;

    void pumpEvents() override {
        QCoreApplication::processEvents();
        TestPlatform::pumpEvents();
    }
    void beep() override {
        TestPlatform::beep();
        if (onBeep) onBeep();
    }
    void viewChanged(ViewChange change, qint64 index) override {
        TestPlatform::viewChanged(change, index);
        if (onViewChanged) onViewChanged(change, index);
    }
};

// The desktop application on the test platform, with helpers that start it
// up and fire its timers.
class UiTest : public ::testing::Test {
protected:
    UiTest() : application(platform) {
        platform.onViewChanged = [this](ViewChange change, qint64 index) { application.viewChanged(change, index); };
        // As the program wires its platform: a quit in order runs the Quit
        // command's steps without its questions.
        platform.onQuit = [this](int code) { return application.quitWithoutQuestions(code); };
    }
    ~UiTest() override { QCoreApplication::processEvents(); }

    Corvane& app() { return application.corvane(); }
    WindowMain& window() { return application.windowMain(); }

    bool timerRunning(TimerId id) {
        const auto found = platform.timers.find(id);
        return found != platform.timers.end() && found->second.running;
    }
    // Fires a timer the way the platform does when it runs.
    void fire(TimerId id) { application.timerFired(id); }
    // One tick of the simulation timer, when it runs.
    void tick() {
        if (timerRunning(TimerId::Sim)) fire(TimerId::Sim);
    }

    // Start-up to the main window on the scenario the preferences name.
    void startUp() {
        application.Event_Open();
        fire(TimerId::Intro);
        QCoreApplication::processEvents();
    }

    // Choses a scenario in the main window's chooser as the user does.
    void choose(const QString& scenario) {
        const int row = window().PopupScene->findText(scenario);
        ASSERT_GE(row, 0) << scenario.toStdString();
        window().PopupScene->setCurrentIndex(row);
    }

    QString runCaption() { return window().PushRunBrkCont->text(); }

    UiTestPlatform platform;
    Application application;
};

}  // namespace cvn::testing
