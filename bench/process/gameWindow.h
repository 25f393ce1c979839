// The game's window on the display, for the whole-process probes: the first
// mapped window whose instance name is "vork".
#ifndef VORK_BENCH_GAMEWINDOW_H
#define VORK_BENCH_GAMEWINDOW_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

inline Window findGameWindow(Display* d, Window w) {
    XClassHint hint;
    if (XGetClassHint(d, w, &hint)) {
        const bool ours = hint.res_name && std::strcmp(hint.res_name, "vork") == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        XWindowAttributes a;
        if (ours && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; i++) found = findGameWindow(d, children[i]);
        if (children) XFree(children);
    }
    return found;
}

#endif
