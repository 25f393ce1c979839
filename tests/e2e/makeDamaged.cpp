// Writes one of the damaged datafiles the unit tests know, for the window tests.
//   vorkDamage "<kind>" <file>      vorkDamage --list
#include <cstdio>
#include <cstring>
#include <fstream>

#include "datafileMaker.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const datafileMaker::recipe& r : datafileMaker::damaged()) std::printf("%s\n", r.name);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s \"<kind>\" <file> | --list\n", argv[0]);
        return 2;
    }
    for (const datafileMaker::recipe& r : datafileMaker::damaged()) {
        if (std::strcmp(r.name, argv[1]) != 0) continue;
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << r.make();
        return out.good() ? 0 : 1;
    }
    std::fprintf(stderr, "%s: no damaged datafile \"%s\" (see --list)\n", argv[0], argv[1]);
    return 2;
}
