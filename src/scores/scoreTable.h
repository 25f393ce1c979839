#ifndef VORK_SCORES_SCORETABLE_H
#define VORK_SCORES_SCORETABLE_H

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/gameSpeed.h"

// One finished run as the table keeps it.
struct scoreEntry {
    static constexpr int fullSpeed = gameSpeed::full;
    std::string name;
    int seconds = 0;  // time survived, or the time a won campaign took
    int kills = 0;    // Zudev defeated: the tie-break
    int wave = 0;     // the wave the run ended in; 0 where there are no waves
    int speed = fullSpeed;  // the game speed it was played at, in per cent
    std::string replay;     // the run's file in replays/; empty when it has none
};

// The ten best runs of every campaign, kept in the plain text file
// vorkScores.txt. A campaign ranks by seconds (more is better, or fewer for a
// race to the end), then by kills; a run that only ties one already in the
// table goes below it.
class scoreTable {
public:
    static constexpr int maxEntries = 10;
    static constexpr std::size_t maxNameLength = 12;
    static const char* const defaultName;

    // The place (0 is the best) a run would take, or -1 when it would not make the ten.
    int placeFor(int campaign, const scoreEntry& run) const;
    // Enters a run under its cleaned name; returns its place, or -1 when it
    // did not make the ten or the campaign is unknown.
    int insert(int campaign, const scoreEntry& run);
    // The runs of a campaign, best first (empty for an unknown campaign).
    const std::vector<scoreEntry>& entries(int campaign) const;
    // The replay files the table's runs name.
    std::set<std::string> replays() const;
    // The best run of a campaign, or null.
    const scoreEntry* best(int campaign) const;

    // Replaces the table with the valid lines of a file, read line by line
    // to its end in little memory. A missing, damaged or hand-edited file
    // never fails: lines that do not read as a run of a known campaign, and
    // lines too long to be one, are skipped; the best runs of all the rest
    // are kept.
    void load(const std::string& path);
    // Saves the runs entered since the last load or save. Under a lock shared
    // with other copies of the game, the file is read again and these runs go
    // in among what it holds now, so a run another copy saved meanwhile is
    // kept; the table becomes what was written. Written through the one
    // careful writer, which makes the folder first; false (the old file
    // untouched, the table and its new runs kept for the next save) when the
    // folder cannot be written.
    bool save(const std::string& path);
    // Where a run stands in the table (its last place when runs tie exactly), or -1.
    int placeOf(int campaign, const scoreEntry& run) const;

    // A typed name made fit for the table: printable ASCII only, without
    // blanks at either end, at most 12 characters; "Rizidi" when nothing is left.
    static std::string cleanName(const std::string& typed);
    // One line of the file: campaign, seconds, kills, wave and the name, then
    // fields each behind a tab: "speed" with the per cent (only for a run
    // slowed down) and "replay" with its file's name; false for anything else.
    static bool parseLine(const std::string& line, int& campaign, scoreEntry& run);
    // Seconds as minutes and seconds, "2:05".
    static std::string formatTime(int seconds);

private:
    static bool ranksAbove(int campaign, const scoreEntry& a, const scoreEntry& b);
    // Puts a run in its place among the ten; its place, or -1.
    int enter(int campaign, const scoreEntry& run);
    // The file's text: the version line, then one run per line.
    std::string text() const;

    std::map<int, std::vector<scoreEntry> > tables;
    // Runs entered and not yet saved, with their campaigns.
    std::vector<std::pair<int, scoreEntry> > unsaved;
};

#endif
