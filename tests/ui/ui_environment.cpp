#include "ui/main/guarded_application.h"

#include <gtest/gtest.h>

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

}  // namespace
