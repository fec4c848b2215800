// When the desktop cannot start, the one line that asks for a display is
// for a start that named none; any other failure is told in Qt's words.
#include "ui/main/display_required.h"

#include <gtest/gtest.h>

namespace cvn {
namespace {

TEST(DisplayRequired, AStartNamesADisplayUnlessAnX11OrWaylandPlatformHasNone) {
    const struct {
        const char* platforms;
        const char* display;
        const char* waylandDisplay;
        bool named;
    } cases[] = {
        {"", "", "", false},                  // the desktop's default platform
        {"xcb", "", "", false},
        {"xcb:nograb", "", "", false},
        {"wayland;xcb", "", "", false},
        {"wayland-egl", "", "", false},
        {"", ":0", "", true},
        {"xcb", ":1999", "", true},
        {"wayland", "", "wayland-1", true},
        {"offscreen", "", "", true},           // draws nowhere: its failure is another one
        {"nosuchplatform", "", "", true},
        {"wayland;vnc", "", "", true},         // one that needs no display is tried too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platforms) + " / " + c.display + " / " + c.waylandDisplay);
        EXPECT_EQ(startNamesADisplay(QString::fromLatin1(c.platforms), QString::fromLatin1(c.display),
                                     QString::fromLatin1(c.waylandDisplay)),
                  c.named);
    }
}

}  // namespace
}  // namespace cvn
