#ifndef VORK_REPLAY_REPLAYFOLDER_H
#define VORK_REPLAY_REPLAYFOLDER_H

#include <ctime>
#include <set>
#include <string>
#include <vector>

// The folder of recorded runs (replays/ beside the settings file). Each run
// is a file named by its campaign and the local date and time it began,
// "survival-2026-12-13-041500.vrp", with "-2", "-3" ... when two begin in the
// same second. The folder keeps the newest runs and every run the caller
// names (those of the high-score table); anything in it not named like a run
// is left alone.
class replayFolder {
public:
    static const char* const extension;
    static const int keptRuns = 20;

    explicit replayFolder(const std::string& path) : folder(path) {}
    const std::string& path() const { return folder; }

    // Makes the folder (its parent, the settings folder, must exist); true
    // when it is a folder afterwards.
    bool make() const;

    // The name of a run of `campaign` begun at `when`, the `copy`th of that second.
    static std::string fileName(int campaign, const std::tm& when, int copy = 1);
    // A name of that kind that no file of the folder has yet.
    std::string newFileName(int campaign, const std::tm& when) const;
    // `name` inside the folder.
    std::string file(const std::string& name) const;

    // The runs in the folder, newest first.
    std::vector<std::string> runs() const;
    // Removes every run but the newest keptRuns and those named in `keep`;
    // returns how many it removed.
    int prune(const std::set<std::string>& keep) const;

private:
    std::string folder;
};

#endif
