#ifndef VORK_BATTLE_REPLAYVIEWER_H
#define VORK_BATTLE_REPLAYVIEWER_H

#include <string>

class battleMain;
class battleView;

// Shows a recorded run in the window as it was played, pictures, sound and
// aim marker: Space or P pauses, 1, 2 and 4 play at that many times the
// speed, Esc (or the window's close button) leaves.
class replayViewer {
public:
    // Plays `file` in `battle`, drawn by `view`, to its end or until the
    // player leaves; false, with the reason in `why`, when it is no readable
    // replay of this version.
    static bool watch(battleMain& battle, battleView& view, const std::string& file, std::string& why);
};

#endif
