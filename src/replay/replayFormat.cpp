/*
 * Gives the build's version, and finds a header setting by name, returning the first match's value
 * or the fallback.
 */
#include "replay/replayFormat.h"

// The build gives the project's version.
#ifndef VORK_VERSION
#define VORK_VERSION "unknown"
#endif

std::string replayHeader::currentGameVersion() { return VORK_VERSION; }

int64_t replayHeader::setting(const char* name, int64_t otherwise) const {
    for (const replaySetting& s : settings)
        if (s.name == name) return s.value;
    return otherwise;
}
