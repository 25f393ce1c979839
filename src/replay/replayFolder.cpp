/*
 * Names, lists and trims the replay files of one folder. fileName builds a name from the
 * campaign's file word, a local-time stamp and an optional copy number, and newFileName probes the
 * folder for the first copy number not yet taken. runs parses every plain file's name back into
 * stamp and copy and sorts them newest first. prune deletes entries past the first keptRuns unless
 * the caller names them, and names that do not parse are never listed, so never deleted.
 */
#include "replay/replayFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "content/campaigns.h"
#include "shell/atomicFile.h"

namespace fs = std::filesystem;

const char* const replayFolder::extension = ".vrp";

namespace {

// The word used when campaigns::find does not know the campaign, so such runs still get a name
// that parses.
const char* const unknownCampaignWord = "run";
// Characters in the stamp: a four-digit year, two two-digit fields and a six-digit time, joined by
// three dashes.
const std::size_t stampLength = 17;  // 2026-12-13-041500
// Once copies 1 to 999 are all taken, newFileName returns the name of copy 1000 without checking
// it.
const int mostCopies = 1000;         // of one second, before a new name gives up

// A run's file name taken apart: when it began, and which copy of that second.
struct runName {
    std::string name;
    std::string stamp;
    int copy = 1;
};

// The bounds test comes first, so a short name fails instead of being read past its end.
bool digits(const std::string& s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool stampShape(const std::string& s) {
    return digits(s, 0, 4) && s[4] == '-' && digits(s, 5, 2) && s[7] == '-' && digits(s, 8, 2) && s[10] == '-' &&
           digits(s, 11, 6);
}

// word-stamp[-copy].vrp, the word in lower-case letters.
bool parseRunName(const std::string& name, runName& run) {
    // For example, a word, a dash, the 17-character stamp, "-12" and the extension give copy 12;
    // with nothing after the stamp the copy is 1. The copy has at most four digits, so stoi cannot
    // overflow.
    const std::string ext = replayFolder::extension;
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
    const std::string stem = name.substr(0, name.size() - ext.size());
    // The first dash ends the word, which must be one or more lower-case letters; the dashes
    // inside the stamp come after it.
    const std::size_t dash = stem.find('-');
    if (dash == 0 || dash == std::string::npos) return false;
    for (std::size_t i = 0; i < dash; ++i)
        if (stem[i] < 'a' || stem[i] > 'z') return false;
    std::string rest = stem.substr(dash + 1);
    if (rest.size() < stampLength || !stampShape(rest)) return false;
    run.copy = 1;
    if (rest.size() > stampLength) {
        const std::string copy = rest.substr(stampLength + 1);
        if (rest[stampLength] != '-' || copy.empty() || copy.size() > 4 || !digits(copy, 0, copy.size()))
            return false;
        run.copy = std::stoi(copy);
    }
    run.name = name;
    run.stamp = rest.substr(0, stampLength);
    return true;
}

// The stamp's fixed-width digits, largest unit first, make string order the same as time order. A
// higher copy of the same second is newer, and the whole name breaks any remaining tie, so the
// order does not depend on the directory listing.
bool newerFirst(const runName& a, const runName& b) {
    if (a.stamp != b.stamp) return a.stamp > b.stamp;
    if (a.copy != b.copy) return a.copy > b.copy;
    return a.name > b.name;
}

}  // namespace

// Made the way every folder of the game's is, missing parents included (a
// first run may end before the settings were ever saved); a link in the
// folder's place is not followed.
bool replayFolder::make() const {
    if (folder.empty() || !atomicFile::makeFolder(folder)) return false;
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string replayFolder::fileName(int campaign, const std::tm& when, int copy) {
    const campaignRow* row = campaigns::find(campaign);
    char stamp[64];
    // strftime returns 0 when the stamp does not fit. The name then has an empty stamp, which
    // parseRunName rejects, so such a file is never listed or pruned.
    if (std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when) == 0) stamp[0] = '\0';
    std::string name = std::string(row ? row->fileWord : unknownCampaignWord) + "-" + stamp;
    if (copy > 1) name += "-" + std::to_string(copy);
    return name + extension;
}

std::string replayFolder::newFileName(int campaign, const std::tm& when) const {
    for (int copy = 1; copy < mostCopies; ++copy) {
        const std::string name = fileName(campaign, when, copy);
        struct stat info;
        // Any lstat failure counts as free. lstat rather than stat means a dangling link at that
        // name counts as taken.
        if (lstat(file(name).c_str(), &info) != 0) return name;
    }
    return fileName(campaign, when, mostCopies);
}

std::string replayFolder::file(const std::string& name) const {
    // With an empty folder the name is returned as it is, relative to the working directory.
    return folder.empty() ? name : (fs::path(folder) / name).string();
}

std::vector<std::string> replayFolder::runs() const {
    std::vector<runName> found;
    std::error_code error;
    // Errors come back through error_code rather than being thrown. A missing or unreadable
    // folder, or a failure partway through, ends the loop, and the runs found so far are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        runName run;
        // Only plain files: a link or a folder of such a name is not ours.
        if (it->symlink_status(error).type() == fs::file_type::regular &&
            parseRunName(it->path().filename().string(), run))
            found.push_back(run);
    }
    std::sort(found.begin(), found.end(), newerFirst);
    std::vector<std::string> names;
    for (const runName& run : found) names.push_back(run.name);
    return names;
}

int replayFolder::prune(const std::set<std::string>& keep) const {
    const std::vector<std::string> all = runs();
    int removed = 0;
    // Indices below keptRuns are the newest and are skipped outright; a failed unlink is not
    // counted and that file stays.
    for (std::size_t i = keptRuns; i < all.size(); ++i)
        if (!keep.count(all[i]) && unlink(file(all[i]).c_str()) == 0) ++removed;
    return removed;
}
