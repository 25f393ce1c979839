/*
 * Limits how often each sound starts, turns arena columns into pans through the stage setStage
 * stores, and scales the table's volumes by the settings' percents, giving zero while muted.
 */
#include "audio/soundPolicy.h"

#include <algorithm>

#include "audio/soundIds.h"
#include "audio/soundTable.h"
#include "events/eventSink.h"

namespace {

const int fullDevice = 255;
const int fullPercent = maxVolume;
const int panRight = 255;

int percent(int v) { return std::max(0, std::min(fullPercent, v)); }

}  // namespace

soundPolicy::soundPolicy()
    : lastStart(numSounds, -1), stageLeft(0), stageArenaWidth(0), stageScreenArena(0), stageScreenWidth(0),
      effectsPercent(defaultSoundVolume), musicPercent(defaultMusicVolume), muted(false) {}

// Checks run in order: unknown sound, the cap, then the gap. Only an admitted start moves
// lastStart, so for the shot (gap 120) a start at 1000 refuses one at 1100 and admits one at 1120.
bool soundPolicy::admit(const soundRule& rule, long nowMs, int playing) {
    if (rule.sound < 0 || rule.sound >= numSounds) return false;
    if (playing >= rule.maxAtOnce) return false;
    long& last = lastStart[rule.sound];
    if (last >= 0 && nowMs - last < rule.minGapMs) return false;
    last = nowMs;
    return true;
}

void soundPolicy::forgetStarts() { std::fill(lastStart.begin(), lastStart.end(), -1); }

void soundPolicy::setStage(int arenaLeft, int arenaWidth, int arenaScreenWidth, int screenWidth) {
    stageLeft = arenaLeft;
    stageArenaWidth = arenaWidth;
    stageScreenArena = arenaScreenWidth;
    stageScreenWidth = screenWidth;
}

int soundPolicy::panFor(int arenaX) const {
    if (arenaX == eventSink::noPosition || stageArenaWidth <= 0 || stageScreenWidth <= 1) return centrePan;
    // The wide arithmetic keeps the products from overflowing int. With the arena at column 0,
    // shown 640 wide for 320 columns on a 640 screen, arenaX 160 gives column 320 and pan
    // 320*255/639 = 127.
    const long long column = stageLeft + static_cast<long long>(arenaX) * stageScreenArena / stageArenaWidth;
    const long long pan = column * panRight / (stageScreenWidth - 1);
    return static_cast<int>(std::max(0LL, std::min(static_cast<long long>(panRight), pan)));
}

void soundPolicy::setVolumes(int effects, int music) {
    effectsPercent = percent(effects);
    musicPercent = percent(music);
}

int soundPolicy::effectVolume(const soundRule& rule) const {
    if (muted) return 0;
    return std::max(0, std::min(fullDevice, rule.volume)) * effectsPercent / fullPercent;
}

int soundPolicy::pannedVolume(int volume, int pan) {
    const int p = std::max(0, std::min(panRight, pan));
    const int nearSide = std::max(p, panRight - p);
    // A centred voice keeps its volume; at pan 255 a volume of 200 becomes 200*128/255 = 100.
    return nearSide <= centrePan ? volume : volume * centrePan / nearSide;
}

int soundPolicy::musicVolume(bool paused) const {
    if (muted) return 0;
    const int v = fullDevice * musicPercent / fullPercent;
    return paused ? v * pausedMusicPercent / fullPercent : v;
}
