#include "shell/windowClass.h"

#include <allegro.h>

#ifdef ALLEGRO_WITH_XWINDOWS
#include <xalleg.h>
#endif

const char* const windowClass::name = "vork";

void windowClass::apply() {
#ifdef ALLEGRO_WITH_XWINDOWS
    if (!system_driver || system_driver->id != SYSTEM_XWINDOWS) return;
    xwin_set_window_name(name, name);
    // That names only the library's drawing window. The desktop sees its
    // parent, made when the library started and mapped when the graphics
    // mode is set, so it is named here too, before it is mapped.
    XLOCK();
    if (_xwin.display && _xwin.wm_window != None) {
        XClassHint hint;
        hint.res_name = const_cast<char*>(name);
        hint.res_class = const_cast<char*>(name);
        XSetClassHint(_xwin.display, _xwin.wm_window, &hint);
    }
    XUNLOCK();
#endif
}
