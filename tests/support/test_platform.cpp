/*
 * Stands in for the desktop in tests: calls from the logic are recorded, and replies come from
 * queues and hooks the test fills beforehand. Where the process would end, a ProcessExit is thrown
 * and exitCodeOf turns it into a return value. TestApp joins such a platform to an application
 * ready for use.
 */
#include "test_platform.h"

#include <csignal>
#include <utility>
#include <sys/resource.h>

namespace cvn::testing {

TestPlatform::TestPlatform(std::uint64_t seed) : random(seed) {}

std::vector<QString> TestPlatform::boxTexts() const {
    std::vector<QString> texts;
    for (const Box& box : boxes) texts.push_back(box.text);
    return texts;
}

int TestPlatform::messageBox(const MessageBoxRequest& request) {
    boxes.push_back({request, viewChanges.size()});
    // The hook is cleared before it is called, so a box opened from inside it does not run it
    // again.
    if (duringNextBox) std::exchange(duringNextBox, nullptr)();
    if (boxAnswers.empty()) return request.defaultButton;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

void TestPlatform::exitProcess(int code) {
    exitCode = code;
    throw ProcessExit{code};
}

void TestPlatform::quitInOrder(int code) {
    quitCode = code;
    // The hook's status, where there is one, replaces the requested code in the exception, while
    // quitCode keeps the request.
    throw ProcessExit{onQuit ? onQuit(code) : code};
}

void TestPlatform::endAtOnceFromNowOn(int code) {
    endsAtOnceWith = code;
    if (onEndAtOnce) onEndAtOnce();
}

void TestPlatform::pumpEvents() {
    ++pumpCount;
    if (onPump) onPump();
}

bool TestPlatform::eventsPending() {
    ++pendingQueries;
    return !pendingAnswer || pendingAnswer();
}

void TestPlatform::startTimer(TimerId id, int periodMs, bool repeating) {
    timers[id] = TimerState{true, periodMs, repeating};
}

// The period and repeat flag survive a stop; stopping a timer that was never started adds an idle
// entry.
void TestPlatform::stopTimer(TimerId id) { timers[id].running = false; }

QString TestPlatform::openFileDialog(const FileDialogRequest& request) {
    openDialogs.push_back(request);
    if (openDialogAnswers.empty()) return {};
    QString answer = openDialogAnswers.front();
    openDialogAnswers.pop_front();
    return answer;
}

QString TestPlatform::saveFileDialog(const FileDialogRequest& request) {
    ++saveDialogCount;
    saveDialogs.push_back(request);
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

std::optional<int> exitCodeUnderFileSizeLimit(qint64 bytes, const std::function<void()>& action, bool& ok) {
    rlimit saved{};
    ok = getrlimit(RLIMIT_FSIZE, &saved) == 0;
    if (!ok) return std::nullopt;
    rlimit tight = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges.
    tight.rlim_cur = static_cast<rlim_t>(bytes);
    // Past the limit a write fails instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ok = setrlimit(RLIMIT_FSIZE, &tight) == 0;
    std::optional<int> code;
    // A ProcessExit is caught inside exitCodeOf, so the limit and the signal handler are restored
    // after it too.
    if (ok) code = exitCodeOf(action);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return code;
}

TestApp::TestApp(std::uint64_t seed) : platform(seed), app(platform) { app.App02Definitions(); }

}  // namespace cvn::testing
