// Where the desktop's platform keeps the preferences file.
#include "ui/main/qt_platform.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>

namespace cvn {
namespace {

// Sets an environment variable, or unsets it, for one scope.
class ScopedVariable {
public:
    // The name is kept as a pointer, not copied, so the caller's string must outlive this object;
    // the test passes literals.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Stays empty when the variable was not set, which lets the destructor tell unset from set
        // but empty.
        if (qEnvironmentVariableIsSet(name)) saved_ = qgetenv(name);
        // A null value removes the variable, while "" is passed on as a value: the cases use both
        // for HOME.
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (saved_) {
            qputenv(name_, *saved_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

TEST(QtPlatformFolders, ThePreferencesFolderNeedsAHomeOrAConfigurationFolder) {
    const struct {
        const char* name;
        const char* home;
        const char* configHome;
        const char* expected;
    } cases[] = {
        {"a home folder", "/home/pilot", nullptr, "/home/pilot/.config"},
        {"a configuration folder of one's own", nullptr, "/srv/pilot/config", "/srv/pilot/config"},
        {"no home folder", nullptr, nullptr, ""},
        {"an empty home folder", "", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Locals are destroyed in reverse order, so both variables are put back after the platform
        // is gone and before the next case.
        const ScopedVariable home("HOME", c.home);
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        QtPlatform platform;
        EXPECT_EQ(platform.preferencesFolder(), QString::fromLatin1(c.expected));
    }
}

}  // namespace
}  // namespace cvn
