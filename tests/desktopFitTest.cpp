// Which graphics modes fit the player's desktop: a window must, a fullscreen
// mode brings its own screen.
#include <allegro.h>
#include <gtest/gtest.h>

#include "shell/desktopFit.h"

namespace {

// A window fits when its width and height are each no larger than the desktop's, so equal sizes
// pass and one pixel more fails. Autodetect, the safe driver and an unknown driver id are all held
// to that rule. A 0x0 desktop takes any mode.
TEST(desktopFit, windowsMustFitTheDesktopFullscreenModesNeedNot) {
    struct fitCase {
        const char* name;
        int card, w, h, desktopW, desktopH;
        bool fits;
    };
    const fitCase cases[] = {
        {"window as big as the desktop", GFX_AUTODETECT_WINDOWED, 1024, 768, 1024, 768, true},
        {"window one pixel too wide", GFX_AUTODETECT_WINDOWED, 1025, 768, 1024, 768, false},
        {"window one pixel too tall", GFX_AUTODETECT_WINDOWED, 1024, 769, 1024, 768, false},
        {"1600x1200 window on 1024x768", GFX_AUTODETECT_WINDOWED, 1600, 1200, 1024, 768, false},
        {"640x480 window on 800x600", GFX_AUTODETECT_WINDOWED, 640, 480, 800, 600, true},
        {"autodetect may open a window", GFX_AUTODETECT, 1280, 1024, 1024, 768, false},
        {"the safe driver may open a window", GFX_SAFE, 1280, 1024, 1024, 768, false},
        {"fullscreen brings its own screen", GFX_AUTODETECT_FULLSCREEN, 1600, 1200, 1024, 768, true},
        {"unknown desktop takes any mode", GFX_AUTODETECT_WINDOWED, 1600, 1200, 0, 0, true},
        {"unknown driver counts as windowed", 999, 1600, 1200, 1024, 768, false},
    };
    for (const fitCase& c : cases)
        EXPECT_EQ(modeFitsDesktop(c.card, c.w, c.h, c.desktopW, c.desktopH), c.fits) << c.name;
}

#ifdef GFX_XWINDOWS
// The X window driver is counted as one that may be windowed, so it must fit. 1280x1024 on a
// 1024x768 desktop is refused.
TEST(desktopFit, theSystemsWindowDriverMustFit) {
    EXPECT_TRUE(driverMayBeWindowed(GFX_XWINDOWS));
    EXPECT_FALSE(modeFitsDesktop(GFX_XWINDOWS, 1280, 1024, 1024, 768));
}
#endif

}  // namespace
