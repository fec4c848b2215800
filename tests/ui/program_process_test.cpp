// The program itself, started as a child process with a home of its own on
// the offscreen platform, or on an X server of the test's own: how it ends
// when a signal asks it to, when no display can be opened, and when its
// display goes away.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A spawned process reads nothing and what it writes to its error output
// goes to the file (its standard output to nowhere).
void onlyErrorsInto(posix_spawn_file_actions_t& files, const QByteArray& errorFile) {
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a display, a session or the user's own settings would bring in.
bool inheritedUnchanged(const QByteArray& entry) {
    for (const char* prefix : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "HOME=", "XDG_", "CORVANE_",
                               "SESSION_MANAGER="}) {
        if (entry.startsWith(prefix)) return false;
    }
    return true;
}

// One run of the program. Its home, configuration and data folders lie in a
// folder of its own; the three quit signals have their usual effect in it
// and none is blocked, however this test was started.
class ProgramRun {
public:
    explicit ProgramRun(std::vector<QByteArray> environment) {
        const QString base = home.path();
        for (const char* folder : {"config", "data", "runtime"}) QDir(base).mkpath(QString::fromLatin1(folder));
        ::chmod(QFile::encodeName(base + QStringLiteral("/runtime")).constData(), 0700);
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (inheritedUnchanged(*entry)) environment_.emplace_back(*entry);
        }
        const QByteArray local = QFile::encodeName(base);
        environment_.push_back("HOME=" + local);
        environment_.push_back("XDG_CONFIG_HOME=" + local + "/config");
        environment_.push_back("XDG_DATA_HOME=" + local + "/data");
        environment_.push_back("XDG_RUNTIME_DIR=" + local + "/runtime");
        for (QByteArray& entry : environment) environment_.push_back(std::move(entry));
    }
    ~ProgramRun() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    QString prefsFile() const { return home.path() + QStringLiteral("/config/Corvane Prefs"); }
    QString configFile() const { return home.path() + QStringLiteral("/config/Corvane/corvane.conf"); }
    QString errorOutput() const { return QString::fromLocal8Bit(fileBytes(home.path() + QStringLiteral("/stderr"))); }

    bool start() {
        std::vector<char*> envp;
        for (QByteArray& entry : environment_) envp.push_back(entry.data());
        envp.push_back(nullptr);
        const QByteArray errors = QFile::encodeName(home.path() + QStringLiteral("/stderr"));
        char program[] = CORVANE_PROGRAM;
        char* argv[] = {program, nullptr};

        posix_spawn_file_actions_t files;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&files);
        onlyErrorsInto(files, errors);
        posix_spawnattr_init(&attributes);
        sigset_t usual;
        sigemptyset(&usual);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&usual, signal);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &usual);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        const int failed = ::posix_spawn(&pid_, program, &files, &attributes, argv, envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        return failed == 0;
    }

    // The program catches the quit signals: it has begun to start. (A
    // signal that comes from then on waits until it can be handled.)
    bool catchesQuitSignals(std::chrono::milliseconds within) const {
        const auto end = std::chrono::steady_clock::now() + within;
        const QString status = QStringLiteral("/proc/%1/status").arg(pid_);
        while (std::chrono::steady_clock::now() < end) {
            for (const QByteArray& line : fileBytes(status).split('\n')) {
                if (!line.startsWith("SigCgt:")) continue;
                const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
                if (caught & (1ULL << (SIGTERM - 1))) return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    void send(int signal) const { ::kill(pid_, signal); }

    // The wait status once the program has ended; nothing when it is still
    // running after the time given (it is then killed).
    std::optional<int> ended(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (!status_ && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        return status_;
    }

    QTemporaryDir home;

private:
    std::vector<QByteArray> environment_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

QByteArray prefsOf(const char* scenario) {
    return QByteArray("Corvane Prefs\r\n-----------------\r\nVersion: 2024/1\r\nVisits: 7\r\nLast: 5.3.2024,09:07\r\n"
                      "Upgrade: True\r\nDebug mode: False\r\nWindows: WM00000000,WP00000000,WH00000000,WR00000000\r\n"
                      "Pref panel: 1\r\r\nScenario: ") +
           scenario +
           "\r\nRules: 1\r\nOrder: 1\r\nSpeed: 60\r\nTurn-off: 30\r\nLevel-change: 1000\r\nAhead: 10\r\n"
           "Aside: 3\r\n/*\r\n";
}

// A file that ends before its end marker: start-up keeps it as a backup and
// says so in a notice that waits for its answer.
const QByteArray kDamagedPrefs = "Corvane Prefs\r\n-----------------\r\nVersion: 2024/1\r\nVisits: 7\r\n"
                                 "Turn-off: 45\r\nScenario: Switzerland\r\n";

// Takes the preferences folder away and puts a file in its place: no write
// can go there any more.
bool blockFolder(const QString& folder) {
    return QDir().rename(folder, folder + QStringLiteral(".away")) && writeFile(folder, "not a folder");
}

// However the signal comes, the program quits as the Quit command does,
// without waiting for any box: status 0, and the preferences file written
// at the quit (the visit of this run counted, or the defaults after a
// damaged file); status 1, and the reason on the error output, when the
// file cannot be written. The runs go on side by side.
TEST(ProgramProcess, AQuitSignalEndsTheProgramInOrder) {
    const auto mainWindowUp = 3500ms;  // the intro shows for 2 s
    const struct {
        const char* name;
        std::vector<int> sent;
        std::chrono::milliseconds after;  // once it catches the signals
        QByteArray prefs;
        bool fifoConfig;
        bool prefsBlocked;  // just before the signal
        int status;
        const char* prefsLine;  // in the file afterwards; null: no file is written
        const char* errorLine;  // on the error output; null: none is looked for
    } cases[] = {
        {"SIGTERM at the start", {SIGTERM}, 0ms, prefsOf("Switzerland"), false, false, 0, "\r\nVisits: 8\r\n",
         nullptr},
        {"SIGINT with the main window up", {SIGINT}, mainWindowUp, prefsOf("Switzerland"), false, false, 0,
         "\r\nVisits: 8\r\n", nullptr},
        {"SIGHUP with the main window up", {SIGHUP}, mainWindowUp, prefsOf("Switzerland"), false, false, 0,
         "\r\nVisits: 8\r\n", nullptr},
        {"SIGTERM while a notice waits for its answer", {SIGTERM}, mainWindowUp, prefsOf("No Such Scenario"), false,
         false, 0, "\r\nVisits: 8\r\n", nullptr},
        {"SIGTERM while the start-up's notice of a damaged file waits", {SIGTERM}, mainWindowUp, kDamagedPrefs,
         false, false, 0, "\r\nTurn-off: 30\r\n", nullptr},
        {"SIGTERM, then SIGINT while it quits", {SIGTERM, SIGINT}, mainWindowUp, prefsOf("Switzerland"), false,
         false, 0, "\r\nVisits: 8\r\n", nullptr},
        {"SIGTERM with a FIFO as the configuration file", {SIGTERM}, mainWindowUp, prefsOf("Switzerland"), true,
         false, 0, "\r\nVisits: 8\r\n", nullptr},
        {"SIGTERM when the preferences cannot be written", {SIGTERM}, mainWindowUp, prefsOf("Switzerland"), false,
         true, 1, nullptr, "Unable to write preferences to "},
    };
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = std::make_unique<ProgramRun>(std::vector<QByteArray>{"QT_QPA_PLATFORM=offscreen"});
        ASSERT_TRUE(writeFile(run->prefsFile(), c.prefs));
        if (c.fifoConfig) {
            ASSERT_TRUE(QDir().mkpath(run->home.path() + QStringLiteral("/config/Corvane")));
            ASSERT_EQ(::mkfifo(QFile::encodeName(run->configFile()).constData(), 0600), 0);
        }
        ASSERT_TRUE(run->start());
        runs.push_back(std::move(run));
    }
    for (const auto& run : runs) ASSERT_TRUE(run->catchesQuitSignals(30s));
    const auto caught = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::this_thread::sleep_until(caught + cases[i].after);
        if (cases[i].prefsBlocked) {
            ASSERT_TRUE(blockFolder(runs[i]->home.path() + QStringLiteral("/config")));
        }
        for (const int signal : cases[i].sent) runs[i]->send(signal);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::optional<int> status = runs[i]->ended(30s);
        if (!status) {
            ADD_FAILURE() << "still running";
            continue;
        }
        const QString errors = runs[i]->errorOutput();
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), c.status) << errors.toStdString();
        if (c.prefsLine != nullptr) {
            EXPECT_TRUE(fileBytes(runs[i]->prefsFile()).contains(c.prefsLine));
        }
        if (c.errorLine != nullptr) {
            EXPECT_TRUE(errors.contains(QString::fromLatin1(c.errorLine))) << errors.toStdString();
        }
    }
}

// A TCP server on 127.0.0.1 that takes connections and never says a word,
// as a usage-log server that hangs: the program's opening then waits for
// its 5-second time-out.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        for (const int connection : held_) ::close(connection);
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }
    // Takes the next connection and holds it open; false when none came in time.
    bool accepts(std::chrono::milliseconds within) {
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(within.count())) != 1) return false;
        const int connection = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return false;
        held_.push_back(connection);
        return true;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> held_;
};

// A quit signal while the quit waits for the usage log (here an opening
// that a silent server holds until its 5-second time-out) ends the program
// at once, with the quit's status: the preferences were written before the
// wait. The signal is sent again every 100 ms from the moment the file is
// written, so one of them comes after the wait has begun, however the two
// processes are scheduled.
TEST(ProgramProcess, ASecondSignalDuringTheUsageLogsClosingWaitEndsAtOnce) {
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    ProgramRun run({"QT_QPA_PLATFORM=offscreen", "CORVANE_LOG_HOST=127.0.0.1",
                    "CORVANE_LOG_PORT=" + QByteArray::number(server.port()), "CORVANE_LOG_DATABASE=corvane_log",
                    "CORVANE_LOG_USER=corvane_log"});
    ASSERT_TRUE(writeFile(run.prefsFile(), prefsOf("Switzerland")));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(server.accepts(60s)) << "the usage log's opening";
    run.send(SIGTERM);

    const auto waitingFrom = std::chrono::steady_clock::now();
    while (!fileBytes(run.prefsFile()).contains("\r\nVisits: 8\r\n")) {
        ASSERT_LT(std::chrono::steady_clock::now() - waitingFrom, 30s) << "the preferences were not written";
        std::this_thread::sleep_for(10ms);
    }
    const auto firstAgain = std::chrono::steady_clock::now();
    std::optional<int> status;
    while (!status && std::chrono::steady_clock::now() - firstAgain < 30s) {
        run.send(SIGTERM);
        status = run.ended(100ms);
    }
    const auto took = std::chrono::steady_clock::now() - firstAgain;

    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << run.errorOutput().toStdString();
    // Without it the program waits out the opening's time-out, seconds more.
    EXPECT_LT(took, 2s);
}

TEST(ProgramProcess, WithoutADisplayItSaysWhyAndEndsWithStatusOne) {
    const QString oneLine = QStringLiteral("Corvane needs a graphical display, and none could be opened.\n");
    const struct {
        const char* name;
        std::vector<QByteArray> environment;
        const char* reason;  // in Qt's messages; null: the one line
    } cases[] = {
        {"no display named", {}, nullptr},
        {"no display named for the X11 platform", {"QT_QPA_PLATFORM=xcb"}, nullptr},
        {"a display with no server behind it", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:1999"}, ":1999"},
        {"a platform that does not exist", {"QT_QPA_PLATFORM=nosuchplatform"}, "\"nosuchplatform\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.environment);
        ASSERT_TRUE(run.start());
        const std::optional<int> status = run.ended(30s);
        ASSERT_TRUE(status.has_value()) << "still running";
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        if (c.reason == nullptr) {
            EXPECT_EQ(run.errorOutput(), oneLine);
        } else {
            EXPECT_TRUE(run.errorOutput().contains(QString::fromLatin1(c.reason))) << run.errorOutput().toStdString();
            EXPECT_FALSE(run.errorOutput().contains(oneLine));
        }
        EXPECT_FALSE(QFile::exists(run.prefsFile())) << "nothing is written";
    }
}

// An X server of the test's own, on a display number that it picks itself
// among the free ones (-displayfd). What it says goes to the log file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const QString& log) {
        const QByteArray logFile = QFile::encodeName(log);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        onlyErrorsInto(files, logFile);
        posix_spawn_file_actions_adddup2(&files, ends[1], kNumberFd);
        char program[] = "Xvfb";
        char displayFd[] = "-displayfd";
        char fd[] = "3";
        char screen[] = "-screen";
        char first[] = "0";
        char size[] = "1280x1024x24";
        char noTcp[] = "-nolisten";
        char tcp[] = "tcp";
        // Without it the server starts over whenever its last client leaves,
        // as each xdotool search does, and a program connecting just then is
        // turned away ("could not connect to display").
        char noReset[] = "-noreset";
        char* argv[] = {program, displayFd, fd, screen, first, size, noTcp, tcp, noReset, nullptr};
        const bool started = ::posix_spawnp(&pid_, program, &files, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&files);
        ::close(ends[1]);
        if (started) name_ = readNumber(ends[0]);
        ::close(ends[0]);
    }
    ~VirtualDisplay() { end(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":7", say; empty when the server did not start.
    const QByteArray& name() const { return name_; }
    void end() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static constexpr int kNumberFd = 3;

    // The display number the server writes once it is ready, then a line end.
    static QByteArray readNumber(int fd) {
        QByteArray number;
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (!number.endsWith('\n') && std::chrono::steady_clock::now() < end) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 100) != 1) continue;
            char buffer[16];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) return {};
            number.append(buffer, got);
        }
        return number.endsWith('\n') ? ":" + number.trimmed() : QByteArray();
    }

    pid_t pid_ = -1;
    QByteArray name_;
};

// Whether a window with the title (WM_NAME) is shown on the display, within
// the time given: xdotool finds one.
bool windowShown(const QByteArray& display, const char* title, std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    QByteArray displayEntry = "DISPLAY=" + display;
    char* envp[] = {displayEntry.data(), nullptr};
    char program[] = "xdotool";
    char search[] = "search";
    char visible[] = "--onlyvisible";
    char byName[] = "--name";
    QByteArray pattern = QByteArray("^") + title + "$";
    char* argv[] = {program, search, visible, byName, pattern.data(), nullptr};
    while (std::chrono::steady_clock::now() < end) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const bool started = ::posix_spawnp(&pid, program, &files, nullptr, argv, envp) == 0;
        posix_spawn_file_actions_destroy(&files);
        int status = 0;
        if (!started || ::waitpid(pid, &status, 0) != pid) return false;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The X server goes away with the main window up: the program still writes
// the preferences of the session, as a quit does, and ends with status 1.
TEST(ProgramProcess, ALostDisplayStillWritesThePreferences) {
    const QTemporaryDir logs;
    const QString serverLog = logs.path() + QStringLiteral("/Xvfb.log");
    VirtualDisplay display(serverLog);
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start: " << fileBytes(serverLog).toStdString();
    ProgramRun run({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name()});
    ASSERT_TRUE(writeFile(run.prefsFile(), prefsOf("Switzerland")));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(windowShown(display.name(), "Corvane", 60s))
        << run.errorOutput().toStdString() << "Xvfb: " << fileBytes(serverLog).toStdString();
    display.end();

    const std::optional<int> status = run.ended(30s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 1) << run.errorOutput().toStdString();
    EXPECT_TRUE(fileBytes(run.prefsFile()).contains("\r\nVisits: 8\r\n")) << run.errorOutput().toStdString();
}

}  // namespace
