#include "battle/battleView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battleMain.h"
#include "help/howToPlay.h"
#include "input/cursor.h"
#include "input/inputObj.h"
#include "kinds/playerUnit.h"
#include "menus/keyNames.h"
#include "shell/dataObj.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/statusLayout.h"
#include "shell/videoSettings.h"
#include "units/arena.h"
#include "units/unit.h"
#include "units/unitList.h"

namespace {

// The sound's on/off notice after M stays this many drawn frames.
const int muteNoticeFrames = 45;

// The help key's hint stands this far below the first round's title.
const int helpHintGap = 8;

// The pause overlay: how dark the frame gets (of 255) and how big the word is.
const int pauseDimAlpha = 128;
const int pauseWordScale = 4;
const int pausePanelHalfWidth = 150;

int grey() { return makecol(128, 128, 128); }

// A buffer of w x h, made again when it has another size; none for an empty size.
void fitBitmap(BITMAP*& bitmap, int w, int h) {
    if (bitmap && bitmap->w == w && bitmap->h == h) return;
    if (bitmap) destroy_bitmap(bitmap);
    bitmap = w > 0 && h > 0 ? create_bitmap(w, h) : nullptr;
}

}  // namespace

battleView::battleView(battleMain& battle, DATAFILE* data)
    : state(battle), pictures(data), mutesSeen(battle.muteToggles()) {
    static const struct {
        BITMAP* battleView::*field;
        int index;
    } own[] = {
        {&battleView::winPic, picRoundWon},          {&battleView::losePic, picRoundLost},
        {&battleView::hpPic, picHPIcon},             {&battleView::timerPic, picTimerIcon},
        {&battleView::invicPic, picInvincibleIcon},  {&battleView::stunPic, picStunIcon},
        {&battleView::hastePic, picHasteIcon},       {&battleView::slowPic, picSlowIcon},
        {&battleView::noJuicePic, picNoJuiceIcon},   {&battleView::juiceBoostPic, picJuiceBoostIcon},
        {&battleView::weakPic, picWeakIcon},         {&battleView::overlayPic, picStunMark},
    };
    for (const auto& p : own) this->*p.field = datafilePicture(pictures, p.index);
    battle.setView(this);
}

battleView::~battleView() {
    state.setView(nullptr);
    if (buffer) destroy_bitmap(buffer);
    if (arenaBuffer) destroy_bitmap(arenaBuffer);
}

dataObj& battleView::settings() const { return *state.getDataObj(); }

void battleView::gameBegins() {
    set_palette(desktop_palette);
    videoSettings* video = state.getDataObj() ? settings().getVideoSettings() : nullptr;
    if (video) fitBitmap(buffer, video->getScreenWidth(), video->getScreenHeight());
}

BITMAP* battleView::getArenaBuffer() {
    arena* field = state.getWorld().getArena();
    if (field) fitBitmap(arenaBuffer, field->getArenaSizeX(), field->getArenaSizeY());
    return arenaBuffer;
}

void battleView::drawFrame() { draw(buffer, getArenaBuffer()); }

void battleView::drawHelpPage() {
    inputObj* devices = settings().getInputObj();
    const howToPlay::padView pad{&settings().getPadBindings(), padName};
    if (buffer && devices) howToPlay::draw(buffer, *devices->getKeyMap(), pictures, playerKeyName, pad);
}

// The round's title in its intro, and the won or lost round's picture (not
// on the closing screen, and a lost Survival run shows its own words instead).
BITMAP* battleView::phasePicture() const {
    const int phase = state.getRoundPhase();
    const bool closing = state.onClosingScreen();
    if (phase == PHASE_INTRO) return state.roundTitle();
    if (phase == PHASE_LOST && !closing && state.getMode().showsLosePicture()) return losePic;
    if (phase == PHASE_WON && !closing) return winPic;
    return nullptr;
}

// ---- Drawing -------------------------------------------------------------

void battleView::draw(BITMAP* screenBuf, BITMAP* arenaBuf) {
    if (!screenBuf || !state.getDataObj()) return;
    drawBackground(screenBuf, arenaBuf);
    if (arenaBuf) {
        drawUnits(arenaBuf);
        videoSettings* video = settings().getVideoSettings();
        arena* field = state.getWorld().getArena();
        int aw = field->getArenaSizeX(), ah = field->getArenaSizeY();
        int scale = video->getArenaScale();
        // Never read beyond the arena bitmap, should the arena change size without a restart.
        if (aw > 0 && ah > 0)
            stretch_blit(arenaBuf, screenBuf, 0, 0, std::min(aw, arenaBuf->w), std::min(ah, arenaBuf->h),
                         video->getArenaPosX(), video->getArenaPosY(), videoSettings::scaledPixels(scale, aw),
                         videoSettings::scaledPixels(scale, ah));
    }
    drawCursor(screenBuf);
    drawDisplay(screenBuf);
    // The intro freezes the round by itself and shows its title instead.
    if (state.isPaused() && state.getRoundPhase() != PHASE_INTRO) drawPaused(screenBuf);
}

void battleView::drawBackground(BITMAP* screenBuf, BITMAP* arenaBuf) {
    int r = 0, g = 0, b = 0;
    settings().getVideoSettings()->getBkg(r, g, b);
    clear_to_color(screenBuf, makecol(r, g, b));
    if (!arenaBuf) return;
    clear_to_color(arenaBuf, makecol(64, 64, 64));
    arena* field = state.getWorld().getArena();
    if (BITMAP* floor = field->getArenaPic())
        stretch_sprite(arenaBuf, floor, 0, 0, field->getArenaSizeX(), field->getArenaSizeY());
}

void battleView::drawUnits(BITMAP* arenaBuf) {
    unitList* units = state.getUnitList();
    if (!units) return;
    for (unit* u : *units->getUnits()) u->draw(arenaBuf, overlayPic);
}

void battleView::drawCursor(BITMAP* screenBuf) {
    inputObj* input = settings().getInputObj();
    cursor* c = input ? input->getCursor() : nullptr;
    if (!c) return;
    int x = 0, y = 0;
    c->getCursorShouldBe(x, y);
    c->setCursor(x, y);
    if (BITMAP* pic = c->getCursorPic()) draw_sprite(screenBuf, pic, x - pic->w / 2, y - pic->h / 2);
}

void battleView::drawDisplay(BITMAP* screenBuf) {
    playerUnit* player = state.findPlayer();
    drawHPBar(screenBuf, player);
    drawTimerBar(screenBuf, state.roundTimer());
    if (player) drawStatus(screenBuf, player);

    BITMAP* phasePic = phasePicture();
    if (phasePic) {
        videoSettings* video = settings().getVideoSettings();
        const int top = (video->getScreenHeight() - phasePic->h) / 2;
        draw_sprite(screenBuf, phasePic, (video->getScreenWidth() - phasePic->w) / 2, top);
        // A new player learns where the help is as the first round comes up.
        if (state.getRoundPhase() == PHASE_INTRO && state.getMode().hintsHelp(state.getBattleRound()))
            drawHelpHint(screenBuf, top + phasePic->h + helpHintGap);
    }
    drawRunTitles(screenBuf);
    drawMuteNotice(screenBuf);
}

// A moment's word after M, at the top of the screen.
void battleView::drawMuteNotice(BITMAP* screenBuf) {
    if (state.muteToggles() != mutesSeen) {
        mutesSeen = state.muteToggles();
        muteNotice = muteNoticeFrames;
    }
    if (muteNotice <= 0) return;
    --muteNotice;
    const char* text = settings().getSoundMuted() ? "Sound off (M)" : "Sound on (M)";
    const int x = screenBuf->w / 2;
    const int y = text_height(font);
    textout_centre_ex(screenBuf, font, text, x, y, makecol(255, 255, 255), makecol(0, 0, 0));
}

void battleView::drawRunTitles(BITMAP* screenBuf) {
    videoSettings* video = settings().getVideoSettings();
    inputObj* input = settings().getInputObj();
    std::vector<int>* keys = input ? input->getKeyMap() : nullptr;
    const int restartKey = keys && (int)keys->size() > actionMenu ? (*keys)[actionMenu] : 0;
    state.getMode().drawTitles(screenBuf, state.getRun(), state.getRoundPhase() == PHASE_LOST, restartKey,
                               video->getScreenWidth(), video->getScreenHeight());
}

namespace {

// What the HP bar says besides its colour: a mark at every count of circling
// projectiles Rizidi can buy and a longer one at the explosion's price,
// reaching beyond the bar, and the HP as a number.
const int ringMarkReach = 3;       // pixels above the bar; down to its middle
const int explosionMarkReach = 5;  // pixels above and below the bar
const int hpTextInset = 4;         // from the bar's right end

int markColour() { return makecol(255, 255, 255); }

// Where the HP bar stands on the screen.
struct barBox {
    int x, y, w, h;
};

barBox hpBarOf(videoSettings& video) {
    return {video.getHPBarStartX(), video.getHPBarStartY(), video.getHPBarSizeX(), video.getHPBarSizeY()};
}

// The column of the bar where `hp` of `maxHP` ends, as the fill would end there.
int barColumn(const barBox& bar, int hp, int maxHP) { return bar.x + (int)((long long)bar.w * hp / maxHP); }

// Text in white with a black outline, readable on every colour of the bar.
void outlinedText(BITMAP* dest, const char* text, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) textout_ex(dest, font, text, x + dx, y + dy, makecol(0, 0, 0), -1);
    textout_ex(dest, font, text, x, y, makecol(255, 255, 255), -1);
}

// How much of the HP bar is filled: the player's share of its HP, none without one.
float hpFraction(playerUnit* player) {
    float fraction = 0.0f;
    if (player && player->getMaxHP() != 0) {
        fraction = (float)((double)player->getHP() / (double)player->getMaxHP());
        if (fraction < 0.0f) fraction = 0.0f;
        if (fraction > 1.0f) fraction = 1.0f;
    }
    return fraction;
}

// Marks on the HP bar at the attacks' prices.
void drawPriceMarks(BITMAP* screenBuf, const barBox& bar, playerUnit* player) {
    const int maxHP = player->getMaxHP();
    auto mark = [&](int price, int top, int bottom) {
        if (price > 0 && price < maxHP) vline(screenBuf, barColumn(bar, price, maxHP), top, bottom, markColour());
    };
    for (int n = 1; n <= player->getAttacks().maxCircles; ++n)
        mark(n * player->getAttackCost2(), bar.y - ringMarkReach, bar.y + bar.h / 2);
    mark(player->getAttackCost3(), bar.y - explosionMarkReach, bar.y + bar.h + explosionMarkReach);
}

// The HP as a number at the bar's right end, when it fits.
void drawHPNumber(BITMAP* screenBuf, const barBox& bar, playerUnit* player) {
    const int maxHP = player->getMaxHP();
    if (maxHP <= 0) return;
    char number[32];
    std::snprintf(number, sizeof number, "%d / %d", std::max(0, player->getHP()), maxHP);
    const int w = text_length(font, number), h = text_height(font);
    if (w + 2 * hpTextInset <= bar.w && h + 2 <= bar.h)
        outlinedText(screenBuf, number, bar.x + bar.w - hpTextInset - w, bar.y + (bar.h - h) / 2 + 1);
}

}  // namespace

void battleView::drawHPBar(BITMAP* screenBuf, playerUnit* player) {
    const barBox bar = hpBarOf(*settings().getVideoSettings());
    const int hx = bar.x, hy = bar.y, hw = bar.w, hh = bar.h;
    int colour = player ? player->getHPBarColor() : 0;
    int fill = (int)(hw * hpFraction(player));

    rectfill(screenBuf, hx, hy, hx + hw, hy + hh, makecol(0, 0, 0));
    rectfill(screenBuf, hx, hy, hx + fill, hy + hh, colour);
    if (player) drawPriceMarks(screenBuf, bar, player);
    rect(screenBuf, hx, hy, hx + hw, hy + hh, grey());
    if (hpPic) stretch_sprite(screenBuf, hpPic, hx - hh, hy, hh, hh);
    if (player) drawHPNumber(screenBuf, bar, player);
}

void battleView::drawHelpHint(BITMAP* screenBuf, int y) {
    const std::string hint = howToPlay::hint(playerKeyName);
    outlinedText(screenBuf, hint.c_str(), (screenBuf->w - text_length(font, hint.c_str())) / 2, y);
}

void battleView::drawTimerBar(BITMAP* screenBuf, int ticks) {
    videoSettings* video = settings().getVideoSettings();
    arena* field = state.getWorld().getArena();
    char count[16];
    std::snprintf(count, sizeof count, "%d", ticks);
    const std::string status = state.getMode().runStatus(state.getRun());
    const char* roundDesc = state.roundText();
    const statusLayout layout(*video, field->getArenaSizeY(), text_height(font), text_length(font, count),
                              status.empty() ? 0 : text_length(font, status.c_str()), text_length(font, roundDesc));

    const statusLayout::box& icon = layout.getTimerIcon();
    if (timerPic) stretch_sprite(screenBuf, timerPic, icon.x, icon.y, icon.w, icon.h);
    textout_ex(screenBuf, font, count, layout.getCount().x, layout.getCount().y, grey(), -1);
    if (layout.hasRunStatus())
        textout_ex(screenBuf, font, status.c_str(), layout.getRunStatus().x, layout.getRunStatus().y, grey(), -1);
    textout_ex(screenBuf, font, roundDesc, layout.getRoundText().x, layout.getRoundText().y, grey(), -1);
}

namespace {

// The tint of a status icon fades from this level (of 255) as its time runs out.
const int strongestStatusTint = 128;

}  // namespace

void battleView::drawStatus(BITMAP* screenBuf, playerUnit* player) {
    struct statusIcon {
        int code;
        BITMAP* pic;
        bool right;  // helps the player: right of the arena
        int row;
    };
    const statusIcon icons[] = {
        {ailmentInvic, invicPic, true, 0},     {ailmentHaste, hastePic, true, 2},
        {ailmentJuiceBoost, juiceBoostPic, true, 1}, {ailmentStun, stunPic, false, 0},
        {ailmentNoJuice, noJuicePic, false, 1}, {ailmentSlow, slowPic, false, 2},
        {ailmentWeak, weakPic, false, 3},
    };
    if (!player) return;
    videoSettings* video = settings().getVideoSettings();
    arena* field = state.getWorld().getArena();
    int resY = video->getScreenHeight();
    int side = resY / 8;
    if (side <= 0) return;
    int ax = video->getArenaPosX(), ay = video->getArenaPosY();
    int rightX = ax + videoSettings::scaledPixels(video->getArenaScale(), field->getArenaSizeX());

    BITMAP* scratch = create_bitmap(side, side);
    if (!scratch) return;
    clear_bitmap(scratch);
    int r = 0, g = 0, b = 0;
    video->getTransCol(r, g, b);
    set_trans_blender(r, g, b, 255);

    for (const statusIcon& icon : icons) {
        int remaining = icon.code == ailmentInvic  ? player->getInvicTime()
                        : icon.code == ailmentStun ? player->getStunTime()
                                                   : player->getStatusAilment(icon.code);
        if (remaining <= 0 || !icon.pic) continue;
        int biggest = player->getBiggestStatusTime(icon.code);
        // A fresh status is tinted at most this far, so its picture always shows.
        int level = biggest >= 1 ? remaining * strongestStatusTint / biggest : 0;
        // A time above its recorded biggest would tint beyond that.
        if (level > strongestStatusTint) level = strongestStatusTint;
        clear_bitmap(scratch);
        stretch_blit(icon.pic, scratch, 0, 0, icon.pic->w, icon.pic->h, 0, 0, side, side);
        int x = icon.right ? rightX : ax - side;
        int y = ay + (resY * icon.row) / 8;
        draw_lit_sprite(screenBuf, scratch, x, y, level);
    }
    destroy_bitmap(scratch);
}

// The paused frame dimmed, "PAUSED" over it and the player's own keys to go on.
void battleView::drawPaused(BITMAP* screenBuf) {
    const int cx = screenBuf->w / 2;
    const int cy = screenBuf->h / 2;
    const char* word = "PAUSED";
    const int wordW = text_length(font, word), wordH = text_height(font);
    const int lineH = text_height(font) + 6;

    // Dimmed twice behind the words, so they read well over a busy arena.
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, pauseDimAlpha);
    rectfill(screenBuf, 0, 0, screenBuf->w - 1, screenBuf->h - 1, makecol(0, 0, 0));
    rectfill(screenBuf, cx - pausePanelHalfWidth, cy - wordH * pauseWordScale - 20, cx + pausePanelHalfWidth,
             cy + 10 + 3 * lineH + 4, makecol(0, 0, 0));
    solid_mode();

    const int white = makecol(255, 255, 255);
    if (BITMAP* small = create_bitmap(wordW, wordH)) {
        clear_to_color(small, bitmap_mask_color(small));
        textout_ex(small, font, word, 0, 0, white, -1);
        stretch_sprite(screenBuf, small, cx - wordW * pauseWordScale / 2, cy - wordH * pauseWordScale - 10,
                       wordW * pauseWordScale, wordH * pauseWordScale);
        destroy_bitmap(small);
    }

    std::vector<int>* keys = settings().getInputObj() ? settings().getInputObj()->getKeyMap() : nullptr;
    const struct {
        int action;
        const char* what;
    } lines[] = {{actionPause, "resume"}, {actionMenu, "restart the round"}, {actionQuit, "leave to the main menu"}};
    int y = cy + 10;
    for (const auto& line : lines) {
        const int code = keys && line.action < static_cast<int>(keys->size()) ? (*keys)[line.action] : 0;
        textprintf_centre_ex(screenBuf, font, cx, y, white, -1, "%s: %s", playerKeyName(code), line.what);
        y += lineH;
    }
}
