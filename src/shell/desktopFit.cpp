/*
 * Tells whether a graphics mode fits the desktop. modeFitsThisDesktop reads the desktop size, and
 * modeFitsDesktop applies the size limit only when driverMayBeWindowed says the driver may open a
 * window.
 */
#include "shell/desktopFit.h"

#include <allegro.h>

bool driverMayBeWindowed(int card) {
    switch (card) {
        case GFX_AUTODETECT_FULLSCREEN:
            return false;
        case GFX_AUTODETECT:
        case GFX_AUTODETECT_WINDOWED:
        case GFX_SAFE:
            return true;
        default:
            break;
    }
    // The system driver's own list is used when it offers one; otherwise the library's default
    // list is used.
    _DRIVER_INFO* drivers = system_driver && system_driver->gfx_drivers ? system_driver->gfx_drivers()
                                                                         : _gfx_driver_list;
    for (_DRIVER_INFO* d = drivers; d && d->id; ++d) {
        if (d->id != card) continue;
        const GFX_DRIVER* driver = static_cast<const GFX_DRIVER*>(d->driver);
        // A listed entry without a driver struct counts as windowed.
        return !driver || driver->windowed;
    }
    return true;
}

bool modeFitsDesktop(int card, int w, int h, int desktopW, int desktopH) {
    if (desktopW <= 0 || desktopH <= 0) return true;
    if (!driverMayBeWindowed(card)) return true;
    return w <= desktopW && h <= desktopH;
}

bool modeFitsThisDesktop(int card, int w, int h) {
    int desktopW = 0, desktopH = 0;
    if (!system_driver || get_desktop_resolution(&desktopW, &desktopH) != 0) return true;
    return modeFitsDesktop(card, w, h, desktopW, desktopH);
}
