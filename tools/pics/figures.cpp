/*
 * Draws the game's figures and icons with the pen, each in its own units and facing up, and builds
 * their picture sets. Pose structs carry the parts that vary. The draw functions paint back to
 * front, so later calls cover earlier ones, and they save and restore the pen matrix so some parts
 * ignore a turn. The make functions copy a base pose, change a few fields per frame, render each
 * through sprite and store the result at a fixed picture id in a vector the caller has already
 * sized. Dead and dying frames are rendered without an outline, then recoloured or shattered, and
 * only then outlined.
 */
#include "pics/figures.h"

#include "shell/pictureIds.h"

namespace picTool {

// ---------------------------------------------------------------- Rizidi

void drawStars(pen& p, float cx, float cy, float rx, float ry, float turn, int count, float size) {
    // Places count stars evenly on an ellipse using the pen's compass convention (0 = up,
    // clockwise); a smaller ry flattens the ring, as over a head seen from above. With count 3 and
    // turn 20 the stars sit at 20, 140 and 260 degrees. With count 0 the loop never runs, so the
    // division is never reached.
    for (int i = 0; i < count; i++) {
        float a = (turn + i * 360.0f / count) * PI / 180.0f;
        float x = cx + rx * std::sin(a), y = cy - ry * std::cos(a);
        // Five-point star with an inner radius of 0.45 of size; each star's tips turn by twice the
        // ring turn plus 40 degrees per star, so the stars spin twice as fast as the ring advances
        // between frames.
        p.star(x, y, size, size * 0.45f, 5, turn * 2 + i * 40, {255, 228, 60});
        p.dot(x, y, size * 0.3f, {255, 255, 210});
    }
}

void drawRizidi(pen& p, const riziPose& q) {
    // Saved so the lean applied below can be undone before the large orbs and stars, which must
    // not tilt with the body.
    pen::matrix base = p.get();
    // The aura and the small orb dots come before the turn, so they stay upright under lean and
    // sit behind everything painted later.
    if (q.aura) {
        for (int i = 0; i < 12; i++) {
            float a = i * 30.0f + 15;
            // Twelve rays between radius 11.8 and 14.6, offset by 15 degrees so none points
            // straight up.
            p.stroke(p.ax(16, 11.8f, a), p.ay(16, 11.8f, a), p.ax(16, 14.6f, a), p.ay(16, 14.6f, a), 1.0f,
                     {255, 244, 170});
        }
        p.ring(16, 16, 13.2f, 1.7f, {255, 205, 70});
        p.ring(16, 16, 11.4f, 0.6f, {255, 250, 215});
    }
    if (q.orbs) {
        for (int i = 0; i < 18; i++) {
            // Eighteen faint dots every 20 degrees trace the orbit that the three big orbs drawn
            // at the end follow, at the same radius of 12.
            float a = q.orbTurn + i * 20.0f;
            p.dot(p.ax(16, 12, a), p.ay(16, 12, a), 0.45f, ORB_LIGHT);
        }
    }
    p.turn(16, 16, q.lean);
    if (q.step) p.oval(13.0f, 10.0f, 1.6f, 2.3f, R_BOOT);
    // the cape hangs behind the shoulders
    float s = q.sway, e = q.spread;
    // Five hem points as x,y pairs from left to right; spread pushes the outer corners apart, and
    // sway shifts the middle fully but the corners only by half. For walk (sway -1.6, spread 0)
    // the centre point moves to 14.4 and the left corner to 7.7.
    const float hem[] = {8.5f - e + s * 0.5f, 27.0f, 12.0f + s, 29.8f, 16 + s, 28.8f, 20.0f + s, 29.8f,
                         23.5f + e + s * 0.5f, 27.0f};
    // The polygon runs along the shoulders from left to right, then back along the hem from its
    // right end, so its outline never crosses itself.
    p.shape({10.5f, 18, 21.5f, 18, hem[8], hem[9], hem[6], hem[7], hem[4], hem[5], hem[2], hem[3], hem[0], hem[1]},
            R_CAPE);
    p.stroke(13.5f, 22, 12.5f + s * 0.8f - e * 0.5f, 28.0f, 0.9f, R_CAPE_DARK);
    p.stroke(18.5f, 22, 19.5f + s * 0.8f + e * 0.5f, 28.0f, 0.9f, R_CAPE_DARK);
    // i stops at 6, giving four trim segments between the five hem points.
    for (int i = 0; i + 3 < 10; i += 2) p.stroke(hem[i], hem[i + 1], hem[i + 2], hem[i + 3], 0.8f, R_TRIM);

    // Recoil lowers both hands, so any gun drawn from them drops with them.
    float lhy = q.lhy + q.gunDrop, rhy = q.rhy + q.gunDrop;
    // Each arm is a wide dark stroke with a narrower armour stroke over it, which leaves a rim;
    // the shoulder pads drawn later cover the arm roots.
    p.stroke(8.6f, 16.5f, q.lhx, lhy, 3.7f, R_RIM);
    p.stroke(23.4f, 16.5f, q.rhx, rhy, 3.7f, R_RIM);
    p.stroke(8.6f, 16.5f, q.lhx, lhy, 2.5f, R_ARMOUR_DARK);
    p.stroke(23.4f, 16.5f, q.rhx, rhy, 2.5f, R_ARMOUR_DARK);
    // gun 1 is a short barrel pointing up from the right hand. gun 2 is a longer barrel drawn at x
    // 16 whatever the hand positions, so the shoot pose puts both hands near it.
    if (q.gun == 1) {
        p.stroke(q.rhx, rhy + 1, q.rhx, rhy - 5.5f, 2.0f, R_METAL);
        p.stroke(q.rhx, rhy - 1, q.rhx, rhy - 5, 0.6f, R_METAL_LIGHT);
        p.dot(q.rhx, rhy - 6, 0.9f, R_TRIM);
    } else if (q.gun == 2) {
        float top = 5.2f + q.gunDrop;
        p.stroke(16, 11 + q.gunDrop, 16, top, 2.6f, R_METAL);
        p.stroke(16, 10 + q.gunDrop, 16, top + 0.5f, 0.8f, R_METAL_LIGHT);
        p.dot(16, top - 0.4f, 1.1f, R_TRIM);
    }
    // Glowing hands replace the gloves with a light dot and a white core.
    if (q.glowHands) {
        p.dot(q.lhx, lhy, 2.5f, ORB_LIGHT);
        p.dot(q.rhx, rhy, 2.5f, ORB_LIGHT);
        p.dot(q.lhx, lhy, 1.2f, WHITE);
        p.dot(q.rhx, rhy, 1.2f, WHITE);
    } else {
        p.dot(q.lhx, lhy, 1.7f, R_GLOVE);
        p.dot(q.rhx, rhy, 1.7f, R_GLOVE);
    }

    // shoulders and pauldrons, wider than the cape
    p.oval(16, 17.6f, 9.6f, 4.0f, R_ARMOUR);
    p.dot(7.0f, 17.4f, 3.9f, R_RIM);
    p.dot(25.0f, 17.4f, 3.9f, R_RIM);
    p.dot(7.0f, 17.4f, 3.1f, R_PAD);
    p.dot(25.0f, 17.4f, 3.1f, R_PAD);
    p.dot(6.3f, 16.4f, 1.3f, R_PAD_LIGHT);
    p.dot(24.3f, 16.4f, 1.3f, R_PAD_LIGHT);

    // head seen from above: silver hair swept back in spikes, a band across the brow
    for (int i = 0; i < 3; i++) {
        float a = 150 + i * 30.0f;
        // Three hair spikes at 150, 180 and 210 degrees point down the sprite, behind the head.
        // Each is a triangle 40 degrees wide at its base radius of 3.4, reaching out to 6.2.
        p.shape({p.ax(16, 3.4f, a - 20), p.ay(16.5f, 3.4f, a - 20), p.ax(16, 6.2f, a), p.ay(16.5f, 6.2f, a),
                 p.ax(16, 3.4f, a + 20), p.ay(16.5f, 3.4f, a + 20)},
                R_HAIR_DARK);
    }
    // Rim, then the hair disk; the skin and band arcs span only the upper side (-40..40 and
    // -80..80 degrees), the facing direction.
    p.dot(16, 16.5f, 5.1f, R_RIM);
    p.dot(16, 16.5f, 4.3f, R_HAIR);
    p.arc(16, 16.5f, 4.0f, -40, 40, 1.4f, R_SKIN);
    p.arc(16, 16.5f, 3.0f, -80, 80, 1.1f, R_BAND);
    p.stroke(14.4f, 17.4f, 13.6f, 20.2f, 0.8f, R_HAIR_DARK);
    p.stroke(17.6f, 17.4f, 18.4f, 20.2f, 0.8f, R_HAIR_DARK);
    p.dot(15.0f, 17.0f, 1.0f, R_HAIR_LIGHT);

    // The flash sits at the top, in front of the figure. flash 2 is smaller and turned 22.5
    // degrees, half the spacing between an eight-point star's tips, so its tips fall between those
    // of the big flash.
    if (q.flash == 1) {
        p.star(16, 3.0f, 3.1f, 1.2f, 8, 0, FLASH);
        p.dot(16, 3.0f, 1.1f, WHITE);
    } else if (q.flash == 2) {
        p.star(16, 3.4f, 2.1f, 0.9f, 8, 22.5f, {255, 175, 60});
        p.dot(16, 3.4f, 0.7f, {255, 245, 200});
    }
    // Restores the matrix from before the lean, so the big orbs and stun stars keep their places
    // whatever the body's turn.
    p.set(base);
    if (q.orbs) {
        for (int i = 0; i < 3; i++) {
            // Three orbs 120 degrees apart on the same orbit as the small dots, drawn last so they
            // cover the figure.
            float a = q.orbTurn + i * 120.0f, x = p.ax(16, 12, a), y = p.ay(16, 12, a);
            p.dot(x, y, 2.5f, ORB_BLUE);
            p.dot(x, y, 1.7f, ORB_LIGHT);
            p.dot(x - 0.4f, y - 0.4f, 0.8f, WHITE);
        }
    }
    // Stars on a flat ellipse above the head.
    if (q.stars) drawStars(p, 16, 12.5f, 7.5f, 3.0f, q.starTurn, 3, 2.3f);
}

riziPose standPose() {
    // The default members give the standing pose: gun in the right hand, hands at the header's
    // default positions, no effects.
    return riziPose();
}

// ---------------------------------------------------------------- Vuzu

void drawVuzu(pen& p, const vuzuPose& q) {
    // Three hip heights, from front to back; the legs are painted first so the shell drawn after
    // them covers their roots.
    const float hipY[3] = {13.5f, 18.5f, 23.5f};
    for (int i = 0; i < 3; i++) {
        for (int side = -1; side <= 1; side += 2) {
            // Swing signs alternate along each side and across the sides: left front, left back
            // and right middle get +legSwing, the other three -legSwing, so the two triples move
            // against each other.
            float sw = q.legSwing * ((i % 2 == 0) == (side < 0) ? 1.0f : -1.0f);
            float hx = 16 + side * 7.0f, hy = hipY[i];
            // Knee and foot heights fan out by leg: for i = 0, 1, 2 the knee offset is -5, -1.5
            // and 2, and the foot offset -9.5, -3 and 3.5 before swing, so the front legs reach
            // forward and the back legs backward.
            float kx = 16 + side * 11.5f, ky = hy + (i - 1) * 3.5f - 1.5f + sw;
            float fx = 16 + side * 13.6f, fy = hy + (i - 1) * 6.5f - 3.0f + sw * 1.6f;
            // Curled legs ignore legSwing; the foot sits closer in than the knee (9.5 against 10.5
            // from the centre), folding each leg back under the shell.
            if (q.curled) {
                kx = 16 + side * 10.5f;
                ky = hy + (i - 1) * 1.5f;
                fx = 16 + side * 9.5f;
                fy = hy + (i - 1) * 1.5f - 2.2f;
            }
            p.stroke(hx, hy, kx, ky, 1.6f, V_LEG);
            p.stroke(kx, ky, fx, fy, 1.2f, V_LEG);
        }
    }
    // Shell, two highlights tilted opposite ways, the centre seam and spots, then the front plate
    // and head on top.
    p.oval(16, 19.2f, 9, 10.3f, V_SHELL);
    p.oval(12.3f, 18.0f, 2.2f, 5.4f, V_SHELL_LIGHT, -8);
    p.oval(19.7f, 18.0f, 2.2f, 5.4f, V_SHELL_LIGHT, 8);
    p.stroke(16, 12, 16, 28.8f, 0.9f, V_SHELL_DARK);
    p.dot(12.4f, 25, 1.2f, V_SHELL_DARK);
    p.dot(19.6f, 25, 1.2f, V_SHELL_DARK);
    p.oval(16, 11.3f, 7.2f, 3.6f, V_PLATE);
    p.oval(13.6f, 10.5f, 2.6f, 1.1f, V_SHELL_LIGHT, -10);
    p.oval(16, 7.4f, 4.6f, 2.9f, V_HEAD);
    // mandibles and the great horn
    p.stroke(13.0f, 6.6f, 11.0f, 4.3f, 1.3f, V_HORN);
    p.stroke(11.0f, 4.3f, 11.8f, 2.5f, 1.0f, V_HORN);
    p.stroke(19.0f, 6.6f, 21.0f, 4.3f, 1.3f, V_HORN);
    p.stroke(21.0f, 4.3f, 20.2f, 2.5f, 1.0f, V_HORN);
    p.shape({14.5f, 7.2f, 17.5f, 7.2f, 17.1f, 4.0f, 16, 1.3f, 14.9f, 4.0f}, V_HORN);
    p.stroke(16, 6.5f, 16, 3.0f, 0.5f, {196, 170, 128});
    // Dizzy eyes are white, with small pupils set off-centre in different directions; otherwise
    // the eyes are plain yellow.
    if (q.dizzy) {
        p.dot(13.5f, 7.8f, 1.0f, WHITE);
        p.dot(18.5f, 7.8f, 1.0f, WHITE);
        p.dot(13.8f, 7.9f, 0.45f, INK);
        p.dot(18.2f, 7.6f, 0.45f, INK);
    } else {
        p.dot(13.5f, 7.8f, 0.95f, V_EYE);
        p.dot(18.5f, 7.8f, 0.95f, V_EYE);
    }
    // Two jagged crack lines across the shell, drawn last so they lie over the seam.
    if (q.cracked) {
        colour c = {50, 12, 8};
        p.stroke(16, 15, 12.5f, 18.5f, 0.6f, c);
        p.stroke(12.5f, 18.5f, 13.8f, 21.5f, 0.6f, c);
        p.stroke(13.8f, 21.5f, 10.5f, 24.5f, 0.6f, c);
        p.stroke(17, 20, 20.5f, 22.5f, 0.6f, c);
        p.stroke(20.5f, 22.5f, 19.2f, 26.5f, 0.6f, c);
    }
}

// Energy spiralling inwards: the way an enemy arrives on the arena.
void drawSwirl(pen& p, float cx, float cy, float radius, float turn, colour outer, colour inner) {
    // Three arms 120 degrees apart, each sweeping 260 degrees from 0.15 of the radius out to the
    // full radius. The spiral's first colour is used at its inner end, so inner is passed first
    // even though this function lists outer first.
    for (int arm = 0; arm < 3; arm++) {
        p.spiral(cx, cy, radius * 0.15f, radius, turn + arm * 120.0f, 260, radius * 0.06f, radius * 0.2f, inner,
                 outer);
    }
    // A core disk with a white centre covers the point where the arms begin.
    p.dot(cx, cy, radius * 0.25f, inner);
    p.dot(cx, cy, radius * 0.12f, WHITE);
}

// ---------------------------------------------------------------- Dod Izaz

void drawDod(pen& p, const dodPose& q) {
    // Four tentacle roots around x 12, the centre of the 24-unit picture; each tentacle is nine
    // dots from y 14 to 22.
    const float roots[4] = {8.6f, 10.9f, 13.1f, 15.4f};
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j <= 8; j++) {
            float t = j / 8.0f;
            // Each tentacle fans out from the centre by 0.45 of its root's distance at the tip
            // (root 8.6 ends near 7.1). It also sways sideways by wave times a sine whose
            // amplitude grows towards the tip; phase shifts the sine per frame and i offsets it
            // per tentacle.
            float x = roots[i] + (roots[i] - 12) * 0.45f * t + q.wave * 1.7f * t * std::sin(q.phase + j * 0.9f + i * 1.7f);
            float y = 14 + t * 8.0f;
            // The radius shrinks linearly from 1.9 at the root to 0.45 at the tip, and only the
            // last dot takes the tip colour.
            p.dot(x, y, 1.45f * (1 - t) + 0.45f, j == 8 ? D_TIP : D_TENT);
        }
    }
    // bob moves the body, horns, eyes and mouth but not the tentacles, which are already drawn.
    float b = q.bob;
    // Two horns, drawn before the body so its dark disk covers their bases.
    p.shape({7.0f, 8.0f + b, 9.8f, 6.0f + b, 5.2f, 2.0f + b}, D_DARK);
    p.shape({17.0f, 8.0f + b, 14.2f, 6.0f + b, 18.8f, 2.0f + b}, D_DARK);
    p.dot(12, 11.0f + b, 6.6f, D_DARK);
    p.dot(11.7f, 10.3f + b, 5.9f, D_BODY);
    p.dot(8.9f, 7.6f + b, 1.4f, D_LIGHT);
    p.oval(9.6f, 9.4f + b, 1.7f, 0.95f, D_EYE, 28);
    p.oval(14.4f, 9.4f + b, 1.7f, 0.95f, D_EYE, -28);
    p.dot(9.9f, 9.5f + b, 0.45f, D_CORE);
    p.dot(14.1f, 9.5f + b, 0.45f, D_CORE);
    const float mouth[] = {9.2f, 12.6f, 10.2f, 13.6f, 11.2f, 12.7f, 12.2f, 13.6f, 13.2f, 12.7f, 14.3f, 13.6f};
    // Six zigzag points give five mouth segments.
    for (int i = 0; i + 3 < 12; i += 2) {
        p.stroke(mouth[i], mouth[i + 1] + b, mouth[i + 2], mouth[i + 3] + b, 0.55f, D_MOUTH);
    }
    p.star(12, 6.6f + b, 1.2f, 0.5f, 4, 0, D_EYE);
    if (q.sparks) {
        const float spots[] = {2.5f, 7.0f, 21.2f, 5.5f, 2.6f, 16.5f, 21.0f, 15.0f};
        // Four corner sparks, used only by the idle picture.
        for (int i = 0; i < 8; i += 2) p.star(spots[i], spots[i + 1], 1.3f, 0.5f, 4, 45.0f * i, D_EYE);
    }
}

// ---------------------------------------------------------------- small pictures

void drawJuiceBox(pen& p) {
    // A carton in three faces (front, a dark side and a light top), then a label and a bent straw.
    colour green{64, 196, 52}, dark{34, 128, 30}, light{170, 240, 90};
    p.shape({4.5f, 6.0f, 14.5f, 6.0f, 14.5f, 18.5f, 4.5f, 18.5f}, green);
    p.shape({14.5f, 6.0f, 16.6f, 4.4f, 16.6f, 16.9f, 14.5f, 18.5f}, dark);
    p.shape({4.5f, 6.0f, 14.5f, 6.0f, 16.6f, 4.4f, 6.6f, 4.4f}, light);
    p.box(5.7f, 9.0f, 13.3f, 15.6f, {255, 228, 48});
    p.dot(9.5f, 12.6f, 2.1f, {255, 140, 30});
    p.oval(10.8f, 10.0f, 1.3f, 0.6f, {40, 150, 30}, -30);
    p.stroke(12.2f, 5.2f, 13.4f, 2.2f, 1.2f, {255, 110, 160});
    p.stroke(13.4f, 2.2f, 15.6f, 1.2f, 1.2f, {255, 110, 160});
    p.stroke(12.6f, 4.2f, 13.0f, 3.2f, 0.5f, WHITE);
}

void drawOrb(pen& p, float bright, bool cracked) {
    // bright scales every layer, the white highlight included, towards black; a value of 1 keeps
    // the colours as they are.
    p.dot(8, 8, 6.5f, dim(ORB_BLUE, bright));
    p.dot(8, 8, 5.0f, dim(ORB_RING, bright));
    p.dot(8, 8, 3.3f, dim(ORB_LIGHT, bright));
    p.dot(7.3f, 7.3f, 1.6f, dim(WHITE, bright));
    // A cracked orb swaps the glint star for crack lines.
    if (cracked) {
        colour c{20, 50, 110};
        p.stroke(3.0f, 6.0f, 7.0f, 8.5f, 0.7f, c);
        p.stroke(7.0f, 8.5f, 6.0f, 13.0f, 0.7f, c);
        p.stroke(7.0f, 8.5f, 12.5f, 5.0f, 0.7f, c);
        p.stroke(9.5f, 7.0f, 12.0f, 11.5f, 0.6f, c);
    } else {
        p.star(4.8f, 4.6f, 2.2f, 0.6f, 4, 0, WHITE);
    }
}

void drawOrbShards(pen& p) {
    colour c{150, 225, 250};
    for (int i = 0; i < 5; i++) {
        // Five shards 72 degrees apart at radius 5 around the centre of the 16-unit picture.
        float a = i * 72.0f + 20, x = p.ax(8, 5.0f, a), y = p.ay(8, 5.0f, a);
        // Each shard is a triangle whose tip points outward along a, with its other two corners
        // 120 degrees round at a smaller radius.
        p.shape({p.ax(x, 1.8f, a), p.ay(y, 1.8f, a), p.ax(x, 1.1f, a + 120), p.ay(y, 1.1f, a + 120),
                 p.ax(x, 1.1f, a + 240), p.ay(y, 1.1f, a + 240)},
                c);
    }
    p.dot(8, 8, 1.0f, {120, 200, 240});
}

void drawShot(pen& p) {
    // Orange tail below the core: pictures face up, so the tail trails behind the direction of
    // flight.
    p.shape({2.9f, 5.2f, 5.1f, 5.2f, 4.0f, 7.3f}, {255, 120, 24});
    // SHOT_CORE belongs to this picture alone, as the header reserves it for finding shots.
    p.oval(4, 3.8f, 1.8f, 2.9f, SHOT_CORE);
    p.oval(4, 3.6f, 1.0f, 2.1f, {255, 250, 185});
    p.dot(4, 2.8f, 0.6f, WHITE);
}

void drawAimMarker(pen& p) {
    colour ring{255, 214, 64};
    // Four arcs of 64 degrees centred on the diagonals leave gaps at up, right, down and left.
    for (int i = 0; i < 4; i++) p.arc(32, 32, 26, 45 + i * 90 - 32, 45 + i * 90 + 32, 2.2f, ring);
    // Ticks fill only the right, down and left gaps; the up gap holds the arrowhead drawn below.
    for (int i = 1; i < 4; i++) {
        float a = i * 90.0f;
        p.stroke(p.ax(32, 23, a), p.ay(32, 23, a), p.ax(32, 28.5f, a), p.ay(32, 28.5f, a), 1.6f, ring);
    }
    // Arrowhead at the top of the ring on the 64-unit picture, with a lighter inner arrowhead over
    // it.
    p.shape({32, 1.8f, 38.2f, 10.0f, 32, 7.8f, 25.8f, 10.0f}, {255, 96, 40});
    p.shape({32, 3.8f, 35.0f, 8.0f, 32, 7.0f, 29.0f, 8.0f}, {255, 190, 120});
}

void drawStunMark(pen& p) {
    // One and a half turns of spiral from a light centre to a yellow edge, with four stars around
    // it.
    p.spiral(16, 16, 1.5f, 8.5f, 0, 540, 0.9f, 1.8f, {255, 255, 220}, {255, 214, 60});
    drawStars(p, 16, 16, 12.2f, 12.2f, 20, 4, 3.2f);
}

void drawHeart(pen& p) {
    colour red{228, 32, 52};
    // Two lobes and a triangle form the heart; a darker shape shades its lower right and an oval
    // adds a highlight at the upper left.
    p.dot(11.3f, 12.0f, 6.2f, red);
    p.dot(20.7f, 12.0f, 6.2f, red);
    p.shape({5.4f, 14.0f, 26.6f, 14.0f, 16, 27.2f}, red);
    p.shape({21.5f, 17.5f, 26.2f, 14.5f, 16, 27.0f, 16.5f, 24.0f}, {170, 18, 36});
    p.oval(9.8f, 9.8f, 2.4f, 1.5f, {255, 160, 170}, -35);
}

void drawHourglass(pen& p) {
    colour wood{160, 100, 48}, woodDark{105, 62, 28}, glass{196, 228, 246}, sand{244, 204, 90};
    // Posts first, then the glass, the sand and the falling stream, with the wooden caps last so
    // they cover the ends of the glass.
    p.stroke(9.5f, 6, 9.5f, 26, 1.4f, woodDark);
    p.stroke(22.5f, 6, 22.5f, 26, 1.4f, woodDark);
    p.shape({10.6f, 7.5f, 21.4f, 7.5f, 16.8f, 16, 21.4f, 24.5f, 10.6f, 24.5f, 15.2f, 16}, glass);
    p.shape({12.6f, 10.5f, 19.4f, 10.5f, 16, 15.6f}, sand);
    p.shape({16, 19.2f, 20.6f, 24.5f, 11.4f, 24.5f}, sand);
    p.stroke(16, 15.6f, 16, 22, 0.6f, sand);
    p.box(7.5f, 3.5f, 24.5f, 7.2f, wood);
    p.box(7.5f, 24.8f, 24.5f, 28.5f, wood);
    p.box(8.5f, 4.2f, 23.5f, 5.0f, {200, 140, 80});
}

// Status icons sit on a round badge whose rim carries the status colour.
void drawBadge(pen& p, colour rim) {
    // The 2-unit gap between the two radii is the coloured rim; each icon function calls this
    // first and draws over the dark centre.
    p.dot(16, 16, 14.6f, rim);
    p.dot(16, 16, 12.6f, {28, 30, 44});
}

void drawJuiceDrop(pen& p, float cx, float cy, float size, colour c) {
    // Every offset and radius scales by size about (cx, cy). The triangle's base corners lie
    // inside the circle, so the two shapes join into one drop.
    p.dot(cx, cy + 2.5f * size, 5.6f * size, c);
    p.shape({cx, cy - 7.6f * size, cx - 5.05f * size, cy + 1.4f * size, cx + 5.05f * size, cy + 1.4f * size}, c);
    p.oval(cx - 2.2f * size, cy + 1.8f * size, 1.1f * size, 2.2f * size, lift(c, 90), 15);
}

// Badge rims group the icons: red for Weak and No Juice, gold or yellow for Invincible and Haste,
// green for Juice Boost, blue for Slow and orange for Stun.
void drawWeakIcon(pen& p) {
    drawBadge(p, {220, 60, 50});
    colour blade{210, 214, 226}, gold{214, 160, 56};
    // A sword in two pieces (lower blade, upper blade and their jagged ends), then the guard, grip
    // and pommel, with two small marks beside the break.
    p.stroke(12.8f, 19.2f, 16.0f, 16.0f, 2.8f, blade);
    p.shape({15.0f, 15.0f, 17.2f, 17.2f, 16.6f, 15.4f, 17.6f, 15.0f}, blade);
    p.stroke(18.6f, 12.2f, 23.0f, 7.8f, 2.8f, blade);
    p.shape({17.6f, 11.6f, 19.6f, 13.6f, 18.4f, 14.4f, 16.9f, 13.1f}, blade);
    p.stroke(9.6f, 16.4f, 15.6f, 22.4f, 2.0f, gold);
    p.stroke(12.6f, 19.4f, 9.0f, 23.0f, 2.2f, {112, 62, 30});
    p.dot(8.4f, 23.6f, 1.6f, gold);
    p.stroke(16.2f, 11.6f, 14.6f, 10.0f, 0.6f, {255, 120, 80});
    p.stroke(20.6f, 17.0f, 22.2f, 18.4f, 0.6f, {255, 120, 80});
}

void drawInvincibleIcon(pen& p) {
    drawBadge(p, {240, 196, 60});
    // Gold shield, a blue inner shield, and a white five-point star.
    p.shape({16, 5.5f, 24.2f, 8.4f, 23.6f, 17.0f, 16, 26.0f, 8.4f, 17.0f, 7.8f, 8.4f}, {246, 206, 70});
    p.shape({16, 8.0f, 22.0f, 10.2f, 21.5f, 16.6f, 16, 23.2f, 10.5f, 16.6f, 10.0f, 10.2f}, {60, 122, 226});
    p.star(16, 15.2f, 4.4f, 1.8f, 5, 0, WHITE);
}

void drawJuiceBoostIcon(pen& p) {
    drawBadge(p, {90, 220, 80});
    // The drop sits left of centre to leave room for the plus sign at the upper right.
    drawJuiceDrop(p, 13.5f, 15.5f, 1.0f, {96, 224, 72});
    colour plus{255, 255, 255};
    p.stroke(22.6f, 6.8f, 22.6f, 14.2f, 2.2f, plus);
    p.stroke(18.9f, 10.5f, 26.3f, 10.5f, 2.2f, plus);
}

void drawNoJuiceIcon(pen& p) {
    drawBadge(p, {220, 60, 50});
    // A grey-green drop under a red ring and a slash.
    drawJuiceDrop(p, 16, 15.5f, 1.0f, {112, 150, 100});
    p.ring(16, 16, 10.6f, 2.2f, {236, 44, 44});
    p.stroke(8.6f, 8.6f, 23.4f, 23.4f, 2.2f, {236, 44, 44});
}

void drawSlowIcon(pen& p) {
    drawBadge(p, {80, 130, 230});
    colour body{196, 206, 150}, shell{206, 132, 62}, shellDark{130, 72, 30};
    // Snail body, a neck stroke and two eye stalks with dark tips, then the shell and its spiral.
    p.oval(16.5f, 21.2f, 9.5f, 2.5f, body);
    p.stroke(8.6f, 21.0f, 7.4f, 15.2f, 2.2f, body);
    p.stroke(7.4f, 15.2f, 5.8f, 12.0f, 0.7f, body);
    p.stroke(8.2f, 15.6f, 9.4f, 12.0f, 0.7f, body);
    p.dot(5.8f, 12.0f, 0.8f, INK);
    p.dot(9.4f, 12.0f, 0.8f, INK);
    p.dot(17.5f, 14.8f, 6.6f, shell);
    p.spiral(17.5f, 14.8f, 0.6f, 5.0f, 0, 600, 0.6f, 0.9f, shellDark, shellDark);
}

void drawHasteIcon(pen& p) {
    drawBadge(p, {250, 210, 60});
    // Lightning bolt with a pale highlight along its upper half.
    p.shape({18.5f, 4.8f, 9.2f, 17.6f, 15.0f, 17.6f, 12.4f, 27.4f, 23.2f, 13.4f, 17.4f, 13.4f, 21.2f, 4.8f},
            {255, 230, 60});
    p.shape({18.8f, 6.6f, 11.8f, 16.2f, 15.4f, 16.2f, 17.6f, 11.0f}, {255, 252, 200});
}

void drawStunIcon(pen& p) {
    drawBadge(p, {246, 150, 50});
    p.spiral(16, 16, 1.0f, 7.0f, 0, 630, 0.9f, 1.6f, {255, 255, 220}, {255, 200, 60});
    // Two stars, at 45 and 225 degrees.
    drawStars(p, 16, 16, 9.0f, 9.0f, 45, 2, 2.6f);
}

// ---------------------------------------------------------------- unit picture sets

BITMAP* rizidi(const riziPose& q) {
    // Every Rizidi picture except the dead one goes through here: a 32-unit sprite with the
    // default outline.
    return sprite(32, [&](pen& p) { drawRizidi(p, q); });
}

// pics must already hold every picture id used here, because slots are assigned by index and never
// appended.
void makeRizidi(std::vector<BITMAP*>& pics) {
    riziPose stand = standPose();
    pics[picRizidiStand] = rizidi(stand);

    // Each pose starts as a copy of stand and changes only what differs.
    riziPose walk = stand;
    walk.sway = -1.6f;
    walk.step = true;
    walk.lhy = 9.6f;
    walk.rhy = 12.0f;
    pics[picRizidiWalk] = rizidi(walk);

    // Both hands meet near the centre line, where gun 2 draws its barrel.
    riziPose shoot = stand;
    shoot.gun = 2;
    shoot.lhx = 14.3f;
    shoot.lhy = 9.6f;
    shoot.rhx = 17.7f;
    shoot.rhy = 9.6f;
    shoot.flash = 1;
    pics[picRizidiShoot0] = rizidi(shoot);
    // Second frame: the small flash and 0.8 of recoil.
    shoot.flash = 2;
    shoot.gunDrop = 0.8f;
    pics[picRizidiShoot1] = rizidi(shoot);

    riziPose summon = stand;
    summon.gun = 0;
    summon.lhx = 6.0f;
    summon.lhy = 10.5f;
    summon.rhx = 26.0f;
    summon.rhy = 10.5f;
    summon.glowHands = true;
    summon.orbs = true;
    // Four frames at 30-degree steps. One more step would reach 120, which matches frame 0 for
    // both the three orbs and the 20-degree dots, so the set loops.
    for (int i = 0; i < 4; i++) {
        summon.orbTurn = i * 30.0f;
        pics[picRizidiSummon0 + i] = rizidi(summon);
    }

    riziPose blast = stand;
    blast.gun = 0;
    blast.lhx = 4.6f;
    blast.lhy = 15.0f;
    blast.rhx = 27.4f;
    blast.rhy = 15.0f;
    blast.glowHands = true;
    blast.aura = true;
    blast.spread = 1.5f;
    pics[picRizidiBlast] = rizidi(blast);

    riziPose dead = stand;
    dead.gun = 0;
    dead.lhx = 4.6f;
    dead.lhy = 22.0f;
    dead.rhx = 27.4f;
    dead.rhy = 22.8f;
    dead.spread = 1.8f;
    dead.sway = 1.0f;
    dead.lean = 32;
    // Rendered with no outline, greyed, and only then outlined, so the rim stays INK instead of
    // being greyed with the body.
    pics[picRizidiDead] = sprite(32, [&](pen& p) { drawRizidi(p, dead); }, 1.0f, 0, INK, 0);
    greyOut(pics[picRizidiDead], 0.6f, 0.85f);
    outline(pics[picRizidiDead], INK);

    riziPose stunned = stand;
    stunned.gun = 0;
    stunned.lhx = 5.0f;
    stunned.lhy = 22.0f;
    stunned.rhx = 27.0f;
    stunned.rhy = 22.0f;
    stunned.lean = 14;
    stunned.stars = true;
    stunned.starTurn = 20;
    pics[picRizidiStunned] = rizidi(stunned);
}

void makeVuzu(std::vector<BITMAP*>& pics) {
    vuzuPose stand;
    pics[picVuzuStand] = sprite(32, [&](pen& p) { drawVuzu(p, stand); });

    vuzuPose dead;
    dead.curled = true;
    dead.cracked = true;
    dead.dizzy = true;
    // Same order as Rizidi's dead frame: grey first and outline last, so the rim keeps its INK
    // colour.
    pics[picVuzuDead] = sprite(32, [&](pen& p) { drawVuzu(p, dead); }, 1.0f, 0, INK, 0);
    greyOut(pics[picVuzuDead], 0.45f, 0.75f);
    outline(pics[picVuzuDead], INK);

    // appearing: a swirl that grows, then the beetle forms inside it
    pics[picVuzuAppear0] = sprite(32, [&](pen& p) { drawSwirl(p, 16, 16, 7, 0, {220, 60, 30}, {255, 220, 120}); });
    // The second swirl is larger and turned. The beetle is scaled to 0.55 about the centre and
    // painted as a dark red silhouette, which stays on for the rest of this drawing.
    pics[picVuzuAppear1] = sprite(32, [&](pen& p) {
        drawSwirl(p, 16, 16, 13.5f, 70, {200, 40, 25}, {255, 200, 90});
        p.turn(16, 16, 0, 0.55f);
        p.flat(true, {96, 22, 14});
        drawVuzu(p, stand);
    });
    pics[picVuzuAppear2] = sprite(32, [&](pen& p) {
        for (int i = 0; i < 6; i++) {
            float a = 140 + i * 60.0f;
            p.star(p.ax(16, 13.5f, a), p.ay(16, 14.0f, a), 1.4f, 0.5f, 4, a, {255, 210, 100});
        }
        // Last appearing frame: sparkles on a ring and the beetle at 0.82 in its own colours.
        p.turn(16, 16, 0, 0.82f);
        drawVuzu(p, stand);
    });

    // stunned: wobbling, with stars over the head
    const float wobble[4] = {-11, -4, 11, 4};
    for (int i = 0; i < 4; i++) {
        vuzuPose dizzy;
        dizzy.dizzy = true;
        dizzy.legSwing = (i % 2 ? 1.2f : -1.2f);
        // The lambda runs inside sprite before the loop moves on, so capturing i and dizzy by
        // reference sees this frame's values.
        pics[picVuzuStunned0 + i] = sprite(32, [&](pen& p) {
            // Saved so that only the beetle wobbles; the stars above the head are drawn after the
            // matrix is restored.
            pen::matrix m = p.get();
            p.turn(16, 16, wobble[i]);
            drawVuzu(p, dizzy);
            p.set(m);
            drawStars(p, 16, 6.5f, 8.0f, 3.0f, i * 30.0f, 3, 2.2f);
        });
    }
}

// gen feeds only shatter; the two shattered frames draw from it in this order, so reordering them
// changes both.
void makeDodIzaz(std::vector<BITMAP*>& pics, noiseGen& gen) {
    dodPose idle;
    idle.wave = 0.5f;
    idle.phase = 0.8f;
    idle.sparks = true;
    pics[picDodIzazIdle] = sprite(24, [&](pen& p) { drawDod(p, idle); });

    // Three moving frames whose phases lie 2.1 apart, with a small bob up and down.
    for (int i = 0; i < 3; i++) {
        dodPose move;
        move.phase = i * 2.1f;
        move.wave = 1.25f;
        move.bob = (i == 1 ? -0.5f : (i == 2 ? 0.3f : 0.0f));
        pics[picDodIzazMove0 + i] = sprite(24, [&](pen& p) { drawDod(p, move); });
    }

    dodPose dying;
    dying.wave = 0.3f;
    // 3: a pale flash, 4: breaking apart, 5: the last shards fading out
    pics[picDodIzazDying0] = sprite(24, [&](pen& p) { drawDod(p, dying); }, 1.0f, 0, INK, 0);
    tint(pics[picDodIzazDying0], {240, 235, 255}, 0.5f);
    outline(pics[picDodIzazDying0], {60, 20, 80});
    pics[picDodIzazDying1] = sprite(24, [&](pen& p) { drawDod(p, dying); }, 1.0f, 0, INK, 0);
    tint(pics[picDodIzazDying1], {200, 200, 215}, 0.35f);
    // Blocks of 3 pixels. This frame keeps about 0.85 of them and pushes them out by 0.22 of their
    // distance from the centre; the next keeps about 0.45 and pushes them by 0.5.
    shatter(pics[picDodIzazDying1], 3, 0.22f, 0.85f, gen);
    outline(pics[picDodIzazDying1], {60, 20, 80});
    pics[picDodIzazDying2] = sprite(24, [&](pen& p) { drawDod(p, dying); }, 1.0f, 0, INK, 0);
    tint(pics[picDodIzazDying2], {185, 185, 200}, 0.6f);
    shatter(pics[picDodIzazDying2], 3, 0.5f, 0.45f, gen);
    outline(pics[picDodIzazDying2], {90, 70, 110});
}

}  // namespace picTool
