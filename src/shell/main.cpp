#include <allegro.h>

// Placeholder; the real start-up follows.
int main() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    return 0;
}
END_OF_MAIN()
