#include "scores/scoreTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/campaigns.h"

namespace {

const char* const versionLine = "vorkScores 1";

// No real table comes near this; a bigger file is read up to here.
const std::size_t maxFileBytes = 64 * 1024;
// Longer lines cannot be a run: skipped whole.
const std::size_t maxLineLength = 128;

// Upper limits of the numbers a run can have: beyond any real run, well
// inside an int.
const long long maxSeconds = 100000000;
const long long maxKills = 100000000;
const long long maxWave = 1000000;

// A whole number without sign from position `pos`, up to a blank; moves `pos` past it.
bool readNumber(const std::string& line, std::size_t& pos, long long limit, int& value) {
    std::size_t start = pos;
    long long v = 0;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
        v = v * 10 + (line[pos] - '0');
        if (v > limit) return false;
        ++pos;
    }
    if (pos == start || (pos < line.size() && line[pos] != ' ')) return false;
    value = static_cast<int>(v);
    return true;
}

bool printable(char c) { return c >= ' ' && c <= '~'; }

// The line after a run that names its replay; older readers skip it as no run.
const std::string replayWord = "replay ";
const std::size_t maxReplayName = 64;

bool replayNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A replay line's file name (a plain name in replays/), or empty.
std::string replayOf(const std::string& line) {
    if (line.compare(0, replayWord.size(), replayWord) != 0) return std::string();
    std::string name = line.substr(replayWord.size());
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.empty() || name.size() > maxReplayName || name[0] == '.') return std::string();
    for (char c : name)
        if (!replayNameChar(c)) return std::string();
    return name;
}

}  // namespace

const char* const scoreTable::defaultName = "Rizidi";

bool scoreTable::ranksAbove(int campaign, const scoreEntry& a, const scoreEntry& b) {
    if (a.seconds != b.seconds) {
        const campaignRow* row = campaigns::find(campaign);
        bool fewer = row && row->fewerSecondsIsBetter;
        return fewer ? a.seconds < b.seconds : a.seconds > b.seconds;
    }
    return a.kills > b.kills;
}

int scoreTable::placeFor(int campaign, const scoreEntry& run) const {
    if (!campaigns::find(campaign)) return -1;
    const std::vector<scoreEntry>& list = entries(campaign);
    int place = 0;
    // Below every run it does not beat, so an equal run stays ahead.
    while (place < static_cast<int>(list.size()) && !ranksAbove(campaign, run, list[place])) ++place;
    return place < maxEntries ? place : -1;
}

int scoreTable::insert(int campaign, const scoreEntry& run) {
    int place = placeFor(campaign, run);
    if (place < 0) return -1;
    std::vector<scoreEntry>& list = tables[campaign];
    scoreEntry kept = run;
    kept.name = cleanName(run.name);
    list.insert(list.begin() + place, kept);
    if (static_cast<int>(list.size()) > maxEntries) list.resize(maxEntries);
    return place;
}

const std::vector<scoreEntry>& scoreTable::entries(int campaign) const {
    static const std::vector<scoreEntry> none;
    auto found = tables.find(campaign);
    return found == tables.end() ? none : found->second;
}

std::set<std::string> scoreTable::replays() const {
    std::set<std::string> names;
    for (const auto& table : tables)
        for (const scoreEntry& run : table.second)
            if (!run.replay.empty()) names.insert(run.replay);
    return names;
}

const scoreEntry* scoreTable::best(int campaign) const {
    const std::vector<scoreEntry>& list = entries(campaign);
    return list.empty() ? nullptr : &list.front();
}

std::string scoreTable::cleanName(const std::string& typed) {
    std::string name;
    for (char c : typed)
        if (printable(c)) name.push_back(c);
    std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return defaultName;
    std::size_t last = name.find_last_not_of(' ');
    name = name.substr(first, last - first + 1);
    if (name.size() > maxNameLength) name.resize(name.find_last_not_of(' ', maxNameLength - 1) + 1);
    return name;
}

bool scoreTable::parseLine(const std::string& line, int& campaign, scoreEntry& run) {
    std::size_t pos = 0;
    scoreEntry read;
    int id = 0;
    // Fields are separated by blanks; a hand-edited line may have several.
    auto nextField = [&](long long limit, int& value) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        return readNumber(line, pos, limit, value);
    };
    if (!nextField(maxWave, id) || !campaigns::find(id)) return false;
    if (!nextField(maxSeconds, read.seconds) || !nextField(maxKills, read.kills) || !nextField(maxWave, read.wave))
        return false;
    std::string name = line.substr(pos);
    if (!name.empty() && name.back() == '\r') name.pop_back();  // a file saved with CR LF
    for (char c : name)
        if (!printable(c)) return false;
    std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return false;  // a run without a name
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.size() > maxNameLength) return false;
    read.name = name;
    campaign = id;
    run = read;
    return true;
}

std::string scoreTable::formatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void scoreTable::load(const std::string& path) {
    tables.clear();
    std::error_code error;
    // A folder or a device by that name is no table.
    if (!std::filesystem::is_regular_file(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return;

    std::string line;
    bool overlong = false;
    std::size_t total = 0;
    // The run a following replay line belongs to.
    scoreEntry* last = nullptr;
    auto take = [&]() {
        int campaign = 0;
        scoreEntry run;
        const std::string replay = replayOf(line);
        if (!replay.empty() && last) {
            last->replay = replay;
            last = nullptr;
            return;
        }
        last = nullptr;
        if (overlong || !parseLine(line, campaign, run)) return;
        const int place = insert(campaign, run);
        if (place >= 0) last = &tables[campaign][place];
    };
    std::streambuf* buf = in.rdbuf();
    for (int c = buf->sbumpc(); c != EOF && total < maxFileBytes; c = buf->sbumpc(), ++total) {
        if (c != '\n') {
            if (line.size() < maxLineLength)
                line.push_back(static_cast<char>(c));
            else
                overlong = true;
            continue;
        }
        take();
        line.clear();
        overlong = false;
    }
    // The last line may lack its line end, unless the file was cut off by the limit.
    if (total < maxFileBytes) take();
}

bool scoreTable::save(const std::string& path) const {
    const std::string tempPath = path + ".tmp";
    std::ofstream out(tempPath, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    out << versionLine << '\n';
    for (const auto& table : tables)
        for (const scoreEntry& run : table.second) {
            out << table.first << ' ' << run.seconds << ' ' << run.kills << ' ' << run.wave << ' ' << run.name
                << '\n';
            if (!replayOf(replayWord + run.replay).empty()) out << replayWord << run.replay << '\n';
        }
    out.close();
    if (out.fail() || std::rename(tempPath.c_str(), path.c_str()) != 0) {
        std::remove(tempPath.c_str());
        return false;
    }
    return true;
}
