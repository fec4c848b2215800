#include "test_platform.h"

namespace cvn::testing {

TestPlatform::TestPlatform(std::uint64_t seed) : random(seed) {}

std::vector<QString> TestPlatform::boxTexts() const {
    std::vector<QString> texts;
    for (const Box& box : boxes) texts.push_back(box.text);
    return texts;
}

int TestPlatform::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, int defaultButton) {
    boxes.push_back({text, buttons, icon});
    if (boxAnswers.empty()) return defaultButton;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

void TestPlatform::exitProcess(int code) {
    exitCode = code;
    throw ProcessExit{code};
}

void TestPlatform::pumpEvents() {
    ++pumpCount;
    if (onPump) onPump();
}

void TestPlatform::startTimer(TimerId id, int periodMs, bool repeating) {
    timers[id] = TimerState{true, periodMs, repeating};
}

void TestPlatform::stopTimer(TimerId id) { timers[id].running = false; }

QString TestPlatform::openFileDialog(const QString& filter) {
    openDialogFilters.push_back(filter);
    if (openDialogAnswers.empty()) return {};
    QString answer = openDialogAnswers.front();
    openDialogAnswers.pop_front();
    return answer;
}

QString TestPlatform::saveFileDialog(const QString& folder, const QString& suggestedName, const QString& filter) {
    ++saveDialogCount;
    saveDialogs.push_back({folder, suggestedName, filter});
    if (saveDialogAnswers.empty()) return {};
    QString answer = saveDialogAnswers.front();
    saveDialogAnswers.pop_front();
    return answer;
}

QString TestPlatform::folder(const char* name) {
    const QString path = home.path() + QStringLiteral("/") + QString::fromLatin1(name);
    QDir().mkpath(path);
    return path;
}

std::optional<int> exitCodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProcessExit& exit) {
        return exit.code;
    }
    return std::nullopt;
}

TestApp::TestApp(std::uint64_t seed) : platform(seed), app(platform) { app.App02Definitions(); }

}  // namespace cvn::testing
