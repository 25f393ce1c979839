#include "replay/replayFormat.h"

// The build gives the project's version.
#ifndef VORK_VERSION
#define VORK_VERSION "unknown"
#endif

std::string replayHeader::currentGameVersion() { return VORK_VERSION; }
