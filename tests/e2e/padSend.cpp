// Sends events to the window tests' fake pad (fakePad.cpp): each argument
// after the FIFO is one js_event, "b<button>=<0|1>" or "a<axis>=<value>"
// with the value in the kernel's -32767..32767, written as the kernel writes
// them. Fails when nothing holds the pad open.
//   vorkPadSend pad.fifo b7=1 b7=0 a3=32767
#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

bool parseEvent(const std::string& text, js_event& e) {
    const size_t eq = text.find('=');
    if (text.size() < 4 || eq == std::string::npos || eq < 2 || (text[0] != 'a' && text[0] != 'b')) return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str() + 1, &end, 10);
    if (end != text.c_str() + eq || number < 0 || number > 255) return false;
    const long value = std::strtol(text.c_str() + eq + 1, &end, 10);
    if (*end != '\0' || value < -32767 || value > 32767) return false;
    if (text[0] == 'b' && value != 0 && value != 1) return false;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    e.time = static_cast<__u32>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
    e.value = static_cast<__s16>(value);
    e.type = text[0] == 'a' ? JS_EVENT_AXIS : JS_EVENT_BUTTON;
    e.number = static_cast<__u8>(number);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <fifo> b<button>=<0|1> | a<axis>=<value> ...\n", argv[0]);
        return 2;
    }
    // Without a reader the FIFO will not open for writing without blocking: no pad in use.
    const int fd = open(argv[1], O_WRONLY | O_NONBLOCK);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        js_event e{};
        if (!parseEvent(argv[i], e)) {
            std::fprintf(stderr, "%s: not an event: %s\n", argv[0], argv[i]);
            return 2;
        }
        if (write(fd, &e, sizeof e) != static_cast<ssize_t>(sizeof e)) {
            std::perror("write");
            return 1;
        }
    }
    close(fd);
    return 0;
}
