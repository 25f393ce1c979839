#include "scores/scoreTable.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "content/campaigns.h"
#include "shell/atomicFile.h"
#include "shell/fileLock.h"
#include "shell/regularFile.h"

namespace {

const char* const versionLine = "vorkScores 1";
// The lock file beside the table, for copies of the game saving at once.
const char* const lockSuffix = ".lock";

// Longer lines cannot be a run: skipped whole.
const std::size_t maxLineLength = 160;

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

// After the name, fields that older files lack, each behind a tab (which no
// name holds): "speed 50" for a run played at half speed, "replay NAME" for
// the run's file in replays/. A field of a later version is passed over; a
// speed outside 1..100 spoils the line, a replay that is no plain file name
// is dropped.
const char fieldSeparator = '\t';
const char* const speedField = "speed ";
const char* const replayField = "replay ";
const std::size_t maxReplayName = 64;

bool replayNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool plainReplayName(const std::string& name) {
    if (name.empty() || name.size() > maxReplayName || name[0] == '.') return false;
    for (char c : name)
        if (!replayNameChar(c)) return false;
    return true;
}

bool startsWith(const std::string& field, const char* word) {
    return field.compare(0, std::strlen(word), word) == 0;
}

bool readTrailingFields(const std::string& fields, scoreEntry& run) {
    std::size_t start = 0;
    while (start <= fields.size()) {
        std::size_t end = fields.find(fieldSeparator, start);
        if (end == std::string::npos) end = fields.size();
        const std::string field = fields.substr(start, end - start);
        if (startsWith(field, speedField)) {
            std::size_t pos = std::strlen(speedField);
            if (!readNumber(field, pos, scoreEntry::fullSpeed, run.speed) || pos != field.size() || run.speed < 1)
                return false;
        } else if (startsWith(field, replayField)) {
            const std::string name = field.substr(std::strlen(replayField));
            run.replay = plainReplayName(name) ? name : std::string();
        }
        start = end + 1;
    }
    return true;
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
    const int place = enter(campaign, run);
    if (place >= 0) unsaved.emplace_back(campaign, entries(campaign)[place]);
    return place;
}

int scoreTable::enter(int campaign, const scoreEntry& run) {
    int place = placeFor(campaign, run);
    if (place < 0) return -1;
    std::vector<scoreEntry>& list = tables[campaign];
    scoreEntry kept = run;
    kept.name = cleanName(run.name);
    list.insert(list.begin() + place, kept);
    if (static_cast<int>(list.size()) > maxEntries) list.resize(maxEntries);
    return place;
}

int scoreTable::placeOf(int campaign, const scoreEntry& run) const {
    const std::vector<scoreEntry>& list = entries(campaign);
    const std::string name = cleanName(run.name);
    for (int place = static_cast<int>(list.size()) - 1; place >= 0; --place) {
        const scoreEntry& e = list[place];
        if (e.name == name && e.seconds == run.seconds && e.kills == run.kills && e.wave == run.wave) return place;
    }
    return -1;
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
    const std::size_t fieldsAt = name.find(fieldSeparator);
    if (fieldsAt != std::string::npos) {
        if (!readTrailingFields(name.substr(fieldsAt + 1), read)) return false;
        name.resize(fieldsAt);
    }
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
    // A folder, FIFO or device by that name is no table.
    regularFile::forEachLine(path.c_str(), maxLineLength, [this](const std::string& line) {
        int campaign = 0;
        scoreEntry run;
        if (parseLine(line, campaign, run)) enter(campaign, run);
    });
    unsaved.clear();
}

std::string scoreTable::text() const {
    std::ostringstream out;
    out << versionLine << '\n';
    for (const auto& table : tables)
        for (const scoreEntry& run : table.second) {
            out << table.first << ' ' << run.seconds << ' ' << run.kills << ' ' << run.wave << ' ' << run.name;
            if (run.speed != scoreEntry::fullSpeed) out << fieldSeparator << speedField << run.speed;
            if (plainReplayName(run.replay)) out << fieldSeparator << replayField << run.replay;
            out << '\n';
        }
    return out.str();
}

bool scoreTable::save(const std::string& path) {
    // The lock file lives beside the table, so its folder comes first.
    if (path.empty() || !atomicFile::makeFolderOf(path)) return false;
    const fileLock lock(path + lockSuffix);
    scoreTable merged;
    merged.load(path);
    for (const auto& run : unsaved) merged.insert(run.first, run.second);
    if (!atomicFile::write(path, merged.text())) return false;
    tables = merged.tables;
    unsaved.clear();
    return true;
}
