#include "menus/scoreScreens.h"

#include <allegro.h>

#include <cstdio>
#include <map>

#include "content/campaigns.h"
#include "display/dialogRunner.h"
#include "display/presenter.h"
#include "input/closeButton.h"
#include "menus/config.h"
#include "input/padMenuKeys.h"
#include "menus/menuState.h"

namespace {

scoreTable scores;
std::string scoresPath;
std::string typedLast = scoreTable::defaultName;

// The edit box's text: 12 characters, each up to 4 bytes in the library's UTF-8.
const int nameBytes = scoreTable::maxNameLength * 4 + 1;
char nameBuffer[nameBytes] = "";
char headline[96] = "";
char summary[96] = "";

// Replays checked this session, by file name; the run asked to be watched.
std::function<bool(const std::string&)> replayProven;
std::map<std::string, bool> provenReplays;
std::string wantedReplay;

bool proven(const std::string& replay) {
    if (replay.empty() || !replayProven) return false;
    auto found = provenReplays.find(replay);
    if (found == provenReplays.end()) found = provenReplays.emplace(replay, replayProven(replay)).first;
    return found->second;
}

// The name entry: a framed box over the last picture of the battle. The
// window's close button ends it as Esc does (the run keeps "Rizidi").
const int nameEditRow = 4;
DIALOG nameDialog[] = {
    // proc, x, y, w, h, fg, bg, key, flags, d1, d2, dp, dp2, dp3
    {close_shadow_box_proc, 0, 0, 360, 112, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_ctext_proc, 180, 12, 0, 0, 0, 0, 0, 0, 0, 0, headline, nullptr, nullptr},
    {d_ctext_proc, 180, 30, 0, 0, 0, 0, 0, 0, 0, 0, summary, nullptr, nullptr},
    {d_text_proc, 40, 58, 0, 0, 0, 0, 0, 0, 0, 0, const_cast<char*>("Your name:"), nullptr, nullptr},
    {d_edit_proc, 136, 54, 13 * 8 + 4, 16, 0, 0, 0, D_EXIT, scoreTable::maxNameLength, 0, nameBuffer, nullptr,
     nullptr},
    {d_ctext_proc, 180, 88, 0, 0, 0, 0, 0, 0, 0, 0, const_cast<char*>("Enter: done    Esc: \"Rizidi\""), nullptr,
     nullptr},
    {d_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

// The table's layout on the screen.
const int tableTop = 40;
const int rowHeight = 18;
const int tableWidth = 376;

const char* ordinal(int place) {
    static const char* const names[scoreTable::maxEntries] = {"1st", "2nd", "3rd", "4th", "5th",
                                                              "6th", "7th", "8th", "9th", "10th"};
    return place >= 0 && place < scoreTable::maxEntries ? names[place] : "";
}

bool hasWaves(int campaign) { return campaign == campaignSurvival; }

void describeRun(int campaign, const scoreEntry& run, char* text, int size) {
    const std::string time = scoreTable::formatTime(run.seconds);
    if (hasWaves(campaign))
        std::snprintf(text, size, "%s, %d kills, wave %d", time.c_str(), run.kills, run.wave);
    else
        std::snprintf(text, size, "%s, %d kills", time.c_str(), run.kills);
}

// Any key, or the window's close button, which then ends the game.
// The key that ends the wait (its scan code), or 0 for the close button.
int waitForAnyKey() {
    clear_keybuf();
    while (!keypressed() && !closeButton::pressed()) {
        padMenuKeys::pump(menuPad());
        presenter::presentSoon();
        rest(20);
    }
    const int code = keypressed() ? readkey() >> 8 : 0;
    clear_keybuf();
    return code;
}

}  // namespace

void scoreScreens::load(const std::string& path) {
    scoresPath = path;
    scores.load(path);
}

scoreTable& scoreScreens::table() { return scores; }

void scoreScreens::setReplayCheck(std::function<bool(const std::string&)> check) {
    replayProven = std::move(check);
    provenReplays.clear();
}

std::string scoreScreens::takeWantedReplay() {
    std::string wanted;
    wanted.swap(wantedReplay);
    return wanted;
}

const std::string& scoreScreens::lastName() { return typedLast; }

void scoreScreens::runFinished(int campaign, const scoreEntry& run, bool ask) {
    const int place = scores.placeFor(campaign, run);
    if (place < 0) {
        if (ask && screen) showTable(campaign, -1);
        return;
    }
    scoreEntry named = run;
    named.name = ask && screen ? askName(campaign, run, place) : typedLast;
    scores.insert(campaign, named);
    // A folder that cannot be written keeps the table for this session only.
    // Saving takes in what another copy of the game saved meanwhile, which
    // may move the run.
    if (!scoresPath.empty()) scores.save(scoresPath);
    if (ask && screen && !closeButton::pressed()) showTable(campaign, scores.placeOf(campaign, named));
}

void scoreScreens::describeBest(int campaign, char* line1, char* line2, int size) {
    const scoreEntry* best = scores.best(campaign);
    const campaignRow* row = campaigns::find(campaign);
    if (!best) {
        std::snprintf(line1, size, "No score yet.");
        std::snprintf(line2, size, " ");
        return;
    }
    const std::string time = scoreTable::formatTime(best->seconds);
    const bool race = row && row->fewerSecondsIsBetter;
    std::snprintf(line1, size, "%s %s, %d kills", race ? "Fastest:" : "Best:", time.c_str(), best->kills);
    if (hasWaves(campaign))
        std::snprintf(line2, size, "wave %d by %s", best->wave, best->name.c_str());
    else
        std::snprintf(line2, size, "by %s", best->name.c_str());
}

std::string scoreScreens::askName(int campaign, const scoreEntry& run, int place) {
    std::snprintf(headline, sizeof headline, "A run for the table: %s place!", ordinal(place));
    describeRun(campaign, run, summary, sizeof summary);
    std::snprintf(nameBuffer, sizeof nameBuffer, "%s", "");
    nameDialog[nameEditRow].d2 = 0;

    // Keys pressed during the battle must not turn up as letters of the name,
    // and the focus stays in the edit box wherever the pointer is.
    clear_keybuf();
    const int mouseFocus = gui_mouse_focus;
    gui_mouse_focus = FALSE;
    set_dialog_color(nameDialog, gui_fg_color, gui_bg_color);
    dialogRunner::centre(nameDialog);
    const int closedBy = dialogRunner::run(nameDialog, nameEditRow);
    gui_mouse_focus = mouseFocus;

    if (closedBy != nameEditRow) return scoreTable::defaultName;  // Esc
    typedLast = scoreTable::cleanName(nameBuffer);
    return typedLast;
}

void scoreScreens::showTable(int campaign, int highlight) {
    BITMAP* page = presenter::canvas();
    if (!page) return;
    const int fg = gui_fg_color, bg = gui_bg_color;
    const int marked = makecol(scoreMark.r, scoreMark.g, scoreMark.b);
    clear_to_color(page, bg);

    const campaignRow* row = campaigns::find(campaign);
    const int cx = page->w / 2, left = cx - tableWidth / 2;
    textout_centre_ex(page, font, row ? row->tableTitle : "", cx, tableTop, fg, -1);
    int y = tableTop + 2 * rowHeight;
    textprintf_ex(page, font, left, y, fg, -1, "      %-12s %7s %6s%s %5s", "Name", "Time", "Kills",
                  hasWaves(campaign) ? "  Wave" : "", "Speed");
    const std::vector<scoreEntry>& runs = scores.entries(campaign);
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
        y += rowHeight;
        const scoreEntry& e = runs[i];
        if (i == highlight) rectfill(page, left - 4, y - 5, left + tableWidth + 4, y + 12, marked);
        char waves[16] = "";
        if (hasWaves(campaign)) std::snprintf(waves, sizeof waves, "  %4d", e.wave);
        // A run at a slower game speed says so; one at full speed shows
        // nothing. A "v" marks a run whose replay plays back to its score.
        char speed[16] = "";
        if (e.speed != scoreEntry::fullSpeed) std::snprintf(speed, sizeof speed, "%d%%", e.speed);
        textprintf_ex(page, font, left, y, fg, -1, "%4s  %-12s %7s %6d%s %5s %s", ordinal(i), e.name.c_str(),
                      scoreTable::formatTime(e.seconds).c_str(), e.kills, waves, speed, proven(e.replay) ? "v" : " ");
    }
    if (runs.empty()) textout_centre_ex(page, font, "No score yet.", cx, y + rowHeight, fg, -1);
    const bool watchable = highlight >= 0 && highlight < static_cast<int>(runs.size()) && proven(runs[highlight].replay);
    const int footer = tableTop + (scoreTable::maxEntries + 4) * rowHeight;
    textout_centre_ex(page, font, "v: the replay plays back to this score", cx, footer - rowHeight, fg, -1);
    textout_centre_ex(page, font, watchable ? "R: watch the replay    any other key: go on" : "Press any key", cx,
                      footer, fg, -1);

    presenter::present(true);
    if (waitForAnyKey() == KEY_R && watchable) wantedReplay = runs[highlight].replay;
}
