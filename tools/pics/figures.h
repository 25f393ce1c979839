#ifndef VORK_TOOLS_PICS_FIGURES_H
#define VORK_TOOLS_PICS_FIGURES_H

// The figures of the game: Rizidi, Vuzu and Dod Izaz in their poses, the small
// pictures (shots, projectiles, the aim marker, status icons), and the picture
// sets of the unit kinds. Everything is drawn facing up.

#include <vector>

#include "pics/paint.h"

namespace picTool {

const colour R_CAPE{28, 42, 124}, R_CAPE_DARK{14, 22, 74}, R_TRIM{90, 196, 250};
const colour R_ARMOUR{72, 158, 242}, R_ARMOUR_DARK{42, 104, 196}, R_PAD{132, 228, 255}, R_PAD_LIGHT{225, 252, 255};
const colour R_HAIR{214, 222, 240}, R_HAIR_LIGHT{255, 255, 255}, R_HAIR_DARK{140, 154, 196}, R_BAND{90, 224, 255}, R_SKIN{240, 200, 166};
const colour R_GLOVE{130, 228, 255}, R_METAL{72, 78, 98}, R_METAL_LIGHT{160, 170, 190}, R_BOOT{44, 56, 110};
const colour R_RIM{18, 22, 58};
const colour GOLD{255, 222, 90}, FLASH{255, 240, 130}, ORB_BLUE{60, 170, 245}, ORB_LIGHT{190, 248, 255};
// Each only in its own picture, so the window tests find a shot or a projectile by it.
const colour ORB_RING{100, 215, 255}, SHOT_CORE{255, 190, 40};
struct riziPose {
    float lhx = 10.0f, lhy = 10.8f;  // left hand
    float rhx = 22.6f, rhy = 10.4f;  // right hand
    int gun = 1;                     // 0 none, 1 in the right hand, 2 both hands forward
    float gunDrop = 0;               // recoil
    float sway = 0;                  // cape hem sideways
    float spread = 0;                // cape hem wider
    int flash = 0;                   // muzzle flash: 0 none, 1 big, 2 small
    bool orbs = false;
    float orbTurn = 0;
    bool aura = false;
    bool glowHands = false;
    bool step = false;  // a boot shows in front while walking
    float lean = 0;     // whole body turned
    bool stars = false;
    float starTurn = 0;
};

const colour V_SHELL{208, 50, 30}, V_SHELL_LIGHT{252, 130, 52}, V_SHELL_DARK{120, 22, 14};
const colour V_PLATE{160, 34, 22}, V_HEAD{100, 26, 18}, V_HORN{246, 226, 176}, V_LEG{70, 26, 16};
const colour V_EYE{255, 232, 60};
struct vuzuPose {
    float legSwing = 0;
    bool curled = false;  // legs pulled in: dead
    bool dizzy = false;   // pale eyes: stunned
    bool cracked = false;
};

const colour D_BODY{128, 50, 175}, D_LIGHT{186, 110, 226}, D_DARK{68, 20, 98}, D_TENT{100, 34, 140};
const colour D_TIP{105, 230, 90}, D_EYE{150, 255, 90}, D_CORE{238, 255, 215}, D_MOUTH{32, 8, 42};
struct dodPose {
    float phase = 0;
    float wave = 1;
    float bob = 0;
    bool sparks = false;
};

void drawStars(pen& p, float cx, float cy, float rx, float ry, float turn, int count, float size);
void drawRizidi(pen& p, const riziPose& q);
riziPose standPose();
void drawVuzu(pen& p, const vuzuPose& q);
void drawSwirl(pen& p, float cx, float cy, float radius, float turn, colour outer, colour inner);
void drawDod(pen& p, const dodPose& q);
void drawJuiceBox(pen& p);
void drawOrb(pen& p, float bright, bool cracked);
void drawOrbShards(pen& p);
void drawShot(pen& p);
void drawAimMarker(pen& p);
void drawStunMark(pen& p);
void drawHeart(pen& p);
void drawHourglass(pen& p);
void drawBadge(pen& p, colour rim);
void drawJuiceDrop(pen& p, float cx, float cy, float size, colour c);
void drawWeakIcon(pen& p);
void drawInvincibleIcon(pen& p);
void drawJuiceBoostIcon(pen& p);
void drawNoJuiceIcon(pen& p);
void drawSlowIcon(pen& p);
void drawHasteIcon(pen& p);
void drawStunIcon(pen& p);
BITMAP* rizidi(const riziPose& q);
void makeRizidi(std::vector<BITMAP*>& pics);
void makeVuzu(std::vector<BITMAP*>& pics);
void makeDodIzaz(std::vector<BITMAP*>& pics, noiseGen& gen);

}  // namespace picTool

#endif
