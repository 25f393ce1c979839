#ifndef VORK_MENUS_SCORESCREENS_H
#define VORK_MENUS_SCORESCREENS_H

#include <functional>
#include <string>

#include "scores/scoreTable.h"

// The high-score table of the running game and its two screens: the name
// entry after a run that makes the table, and the table itself with the new
// run highlighted. The table is read once at start-up and written after
// every run it takes; a file that cannot be written leaves it in memory.
class scoreScreens {
public:
    // Reads the table from its file, which later runs are saved to.
    static void load(const std::string& path);
    static scoreTable& table();

    // A finished run of a campaign. It enters the table when it is good
    // enough and the table is saved. With `ask` (the player left the battle)
    // and a screen to show them on, the player names a run that made the
    // table and then sees the table until a key is pressed; otherwise the
    // run goes in under the name typed last.
    static void runFinished(int campaign, const scoreEntry& run, bool ask);

    // The two lines the start dialog shows about a campaign's best run.
    static void describeBest(int campaign, char* line1, char* line2, int size);

    // The name typed last in this session ("Rizidi" before any).
    static const std::string& lastName();

    // How the table learns whether a run's replay is present and plays back
    // to its end (such runs are marked "v"); unset, none is marked.
    static void setReplayCheck(std::function<bool(const std::string& replay)> proven);
    // The replay the player asked to watch on the table (R), once; empty when none.
    static std::string takeWantedReplay();

    // The screens themselves.
    static std::string askName(int campaign, const scoreEntry& run, int place);
    static void showTable(int campaign, int highlight);
};

#endif
