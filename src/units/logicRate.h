#ifndef VORK_UNITS_LOGICRATE_H
#define VORK_UNITS_LOGICRATE_H

// Logic frames (battle timer ticks) a second: every duration in frames counts in them.
const int logicRate = 30;

#endif
