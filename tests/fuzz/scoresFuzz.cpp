// The high-score reader on any bytes: reading never fails or hangs, what it
// keeps is a well-formed table (ten runs at most per campaign, best first,
// clean names), and a save read back gives the same table.
#include <cstdio>
#include <string>
#include <vector>

#include "content/campaigns.h"
#include "fuzzFile.h"
#include "scores/scoreTable.h"

namespace {

// The table's order, told from its file format's side.
bool ranksAbove(int campaign, const scoreEntry& a, const scoreEntry& b) {
    if (a.seconds != b.seconds) return campaigns::find(campaign)->fewerSecondsIsBetter ? a.seconds < b.seconds
                                                                                      : a.seconds > b.seconds;
    return a.kills > b.kills;
}

void checkTable(const scoreTable& table) {
    for (int i = 0; i < campaigns::count(); ++i) {
        const int id = campaigns::at(i)->id;
        const std::vector<scoreEntry>& runs = table.entries(id);
        if (runs.size() > static_cast<size_t>(scoreTable::maxEntries)) fuzzFault("more than ten runs were kept");
        for (size_t k = 0; k < runs.size(); ++k) {
            const scoreEntry& e = runs[k];
            if (e.seconds < 0 || e.kills < 0 || e.wave < 0) fuzzFault("a negative number was kept");
            if (e.speed < 1 || e.speed > scoreEntry::fullSpeed) fuzzFault("a game speed beyond 1..100 was kept");
            if (scoreTable::cleanName(e.name) != e.name) fuzzFault("a name that is not clean was kept");
            if (!e.replay.empty() && (e.replay[0] == '.' || e.replay.find('/') != std::string::npos))
                fuzzFault("a replay that is no plain file name was kept");
            if (k > 0 && ranksAbove(id, e, runs[k - 1])) fuzzFault("the runs are out of order");
        }
    }
}

bool sameTables(const scoreTable& a, const scoreTable& b) {
    for (int i = 0; i < campaigns::count(); ++i) {
        const int id = campaigns::at(i)->id;
        const std::vector<scoreEntry>& x = a.entries(id);
        const std::vector<scoreEntry>& y = b.entries(id);
        if (x.size() != y.size()) return false;
        for (size_t k = 0; k < x.size(); ++k)
            if (x[k].name != y[k].name || x[k].seconds != y[k].seconds || x[k].kills != y[k].kills ||
                x[k].wave != y[k].wave || x[k].speed != y[k].speed ||
                x[k].replay != y[k].replay)
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const std::string input = fuzzPath("vorkScores.txt");
    writeInput(input, data, size);

    scoreTable first;
    first.load(input);
    checkTable(first);
    // Saved over the file it came from, as the game does: read again and
    // merged, it must be the same table, now in a clean file.
    const scoreTable loaded = first;
    if (!first.save(input)) fuzzFault("the table could not be saved");
    if (!sameTables(first, loaded)) fuzzFault("saving over its own file changed the table");
    scoreTable second;
    second.load(input);
    if (!sameTables(first, second)) fuzzFault("the saved table read back differently");
    return 0;
}
