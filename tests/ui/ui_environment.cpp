#include "ui/main/guarded_application.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>

namespace {

// The windows need the program's Qt application; without a display it runs
// on the offscreen platform.
class UiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() != nullptr) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<cvn::GuardedApplication>(argc_, argv_);
        cvn::GuardedApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[8] = "test_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<cvn::GuardedApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kUi = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

// A test that quits the application outside an event loop leaves Qt's quit
// flag set, and every later event loop of this process (a modal dialog's
// included) would return at once. The application's own loop clears the
// flag as it starts and ends, so one short turn of it after each test lets
// the next test begin as in a fresh process.
class QuitFlagReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (QCoreApplication::instance() == nullptr) return;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

[[maybe_unused]] const bool kQuitFlagReset = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new QuitFlagReset);
    return true;
}();

}  // namespace
