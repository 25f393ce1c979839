#ifndef VORK_SHELL_PICTUREIDS_H
#define VORK_SHELL_PICTUREIDS_H

// Every object of the picture datafile picData.dat, by its index. The game,
// the picture tool that draws the file (tools/) and the tests take their
// numbers from here; scripts read this file too (one "name = index," per
// line, see tests/e2e/lib.sh picture_index and tools/packPics.sh).
// Objects not named here are spares that nothing shows.
enum pictureId {
    picFloorRound0 = 0,
    picFloorRound1 = 1,
    picFloorRound2 = 2,
    picDodIzazDying0 = 3,
    picDodIzazDying1 = 4,
    picDodIzazDying2 = 5,
    picDodIzazIdle = 6,
    picDodIzazMove0 = 7,
    picDodIzazMove1 = 8,
    picDodIzazMove2 = 9,
    picTimerIcon = 10,
    picWeakIcon = 11,
    picStunMark = 12,
    picHPIcon = 13,
    picVuzuStand = 14,
    picVuzuDead = 15,
    picVuzuAppear0 = 16,
    picVuzuAppear1 = 17,
    picVuzuAppear2 = 18,
    picVuzuStunned0 = 19,
    picVuzuStunned1 = 20,
    picVuzuStunned2 = 21,
    picVuzuStunned3 = 22,
    picRoundTitle0 = 23,
    picRoundTitle1 = 24,
    picRoundTitle2 = 25,
    picClosing = 26,  // the closing screen's title, floor and arena size at once
    picInvincibleIcon = 27,
    picJuiceBox = 28,
    picJuiceBoostIcon = 29,
    picCircle = 31,
    picCircleCracked = 32,
    picCircleShards = 33,
    picMenuTitle = 34,
    picPortraitPlaceholder = 36,  // the start dialog's picture until Rizidi's is shown
    picNoJuiceIcon = 37,
    picAimMarker = 39,
    picRizidiShoot0 = 40,
    picRizidiShoot1 = 41,
    picRizidiSummon0 = 42,
    picRizidiSummon1 = 43,
    picRizidiSummon2 = 44,
    picRizidiSummon3 = 45,
    picRizidiDead = 46,
    picRizidiBlast = 47,
    picRizidiPortrait = 48,
    picRizidiStand = 49,
    picRizidiWalk = 50,
    picRizidiStunned = 51,
    picExplosion = 52,
    picShot = 53,
    picSlowIcon = 54,
    picHasteIcon = 55,
    picStunIcon = 56,
    picCursor = 57,
    picRoundLost = 58,
    picRoundWon = 59,
    pictureCount = 60,  // objects the game needs, all bitmaps
};

#endif
