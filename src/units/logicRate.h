#ifndef VORK_UNITS_LOGICRATE_H
#define VORK_UNITS_LOGICRATE_H

#include <allegro.h>

// Logic frames (battle timer ticks) a second: every duration in frames counts in them.
const int logicRate = 30;

// The battle timer's period in the library's timer units when the game runs
// at `speedPercent` of full speed: a slower game only spaces the same logic
// frames further apart.
constexpr long logicTimerPeriod(int speedPercent) {
    return TIMERS_PER_SECOND * 100 / (static_cast<long>(logicRate) * speedPercent);
}
static_assert(logicTimerPeriod(100) == BPS_TO_TIMER(logicRate), "full speed is the plain logic rate");

#endif
