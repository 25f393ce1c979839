// A gamepad for the window tests, preloaded into the game (LD_PRELOAD).
// Opening /dev/input/js0 opens instead the FIFO named by VORK_FAKE_PAD, and
// the joystick ioctls on it answer as an Xbox-style pad would: 8 axes, 11
// buttons. The test writes the kernel's 8-byte js_event records into the
// FIFO (vorkPadSend does); the game reads them as from a real pad. Like the
// kernel, the pad first reports its state at rest: every button up, every
// axis in the middle but the triggers (2 and 5), which rest at their lowest.
// Everything else passes through. With VORK_FAKE_PAD_LOG set, each call the
// pad answers is noted there, one line each ("open", "ioctl axes", ...).
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const padDevice = "/dev/input/js0";
const char* const padName = "VORK test pad (Xbox-style)";
const unsigned char padAxes = 8;
const unsigned char padButtons = 11;
const unsigned int padDriverVersion = 0x020100;  // the kernel's joystick API 2.1.0
const int triggerAxes[] = {2, 5};

// The descriptor the game holds for the pad; -1 until it opens it.
int padFd = -1;

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void note(const char* what) {
    const char* log = std::getenv("VORK_FAKE_PAD_LOG");
    if (!log || !*log) return;
    if (FILE* f = std::fopen(log, "a")) {
        std::fprintf(f, "%s\n", what);
        std::fclose(f);
    }
}

bool isPad(const char* path) {
    const char* fifo = std::getenv("VORK_FAKE_PAD");
    return path && fifo && *fifo && std::strcmp(path, padDevice) == 0;
}

bool isTrigger(int axis) {
    for (int t : triggerAxes)
        if (t == axis) return true;
    return false;
}

void sendInitialState(int fd) {
    js_event e{};
    e.type = JS_EVENT_BUTTON | JS_EVENT_INIT;
    for (int b = 0; b < padButtons; ++b) {
        e.number = static_cast<unsigned char>(b);
        if (write(fd, &e, sizeof e) != sizeof e) return;
    }
    e.type = JS_EVENT_AXIS | JS_EVENT_INIT;
    for (int a = 0; a < padAxes; ++a) {
        e.number = static_cast<unsigned char>(a);
        e.value = isTrigger(a) ? -32767 : 0;
        if (write(fd, &e, sizeof e) != sizeof e) return;
    }
}

// Read and write: the pad's own end keeps the FIFO from ever reading as
// ended, whenever the test's writers come and go.
int openPad() {
    const int fd = next<int (*)(const char*, int, ...)>("open")(std::getenv("VORK_FAKE_PAD"), O_RDWR | O_NONBLOCK);
    if (fd < 0) return fd;
    padFd = fd;
    note("open");
    sendInitialState(fd);
    return fd;
}

mode_t modeArgument(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

int answerIoctl(unsigned long request, void* arg) {
    if (request == JSIOCGVERSION) {
        note("ioctl version");
        *static_cast<unsigned int*>(arg) = padDriverVersion;
        return 0;
    }
    if (request == JSIOCGAXES) {
        note("ioctl axes");
        *static_cast<unsigned char*>(arg) = padAxes;
        return 0;
    }
    if (request == JSIOCGBUTTONS) {
        note("ioctl buttons");
        *static_cast<unsigned char*>(arg) = padButtons;
        return 0;
    }
    if (_IOC_TYPE(request) == 'j' && _IOC_NR(request) == _IOC_NR(JSIOCGNAME(0)) && _IOC_DIR(request) == _IOC_READ) {
        note("ioctl name");
        const size_t room = _IOC_SIZE(request);
        const size_t length = std::strlen(padName) + 1;
        std::memcpy(arg, padName, length < room ? length : room);
        return static_cast<int>(length < room ? length : room);
    }
    errno = EINVAL;
    return -1;
}

}  // namespace

extern "C" {

// open and open64 take the same arguments; the pad answers both.
#define FAKE_PAD_OPEN(name)                                                       \
    int name(const char* path, int flags, ...) {                                  \
        va_list args;                                                             \
        va_start(args, flags);                                                    \
        const mode_t mode = modeArgument(flags, args);                            \
        va_end(args);                                                             \
        if (isPad(path)) return openPad();                                        \
        return next<int (*)(const char*, int, ...)>(#name)(path, flags, mode);    \
    }
FAKE_PAD_OPEN(open)
FAKE_PAD_OPEN(open64)

int openat(int dirFd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    if (isPad(path)) return openPad();
    return next<int (*)(int, const char*, int, ...)>("openat")(dirFd, path, flags, mode);
}

int ioctl(int fd, unsigned long request, ...) {
    va_list args;
    va_start(args, request);
    void* arg = va_arg(args, void*);
    va_end(args);
    if (padFd >= 0 && fd == padFd) return answerIoctl(request, arg);
    return next<int (*)(int, unsigned long, ...)>("ioctl")(fd, request, arg);
}

int close(int fd) {
    if (padFd >= 0 && fd == padFd) padFd = -1;
    return next<int (*)(int)>("close")(fd);
}

}  // extern "C"
