#ifndef VORK_AUDIO_SOUNDIDS_H
#define VORK_AUDIO_SOUNDIDS_H

// The samples of sndData.dat, by object index. The sound tool writes them in
// this order and the game takes them by these indices.
enum soundId {
    sndShot = 0,         // Rizidi's shot
    sndCirclesBought,    // circling projectiles bought
    sndProjectileHit,    // one of Rizidi's projectiles strikes
    sndExplosion,        // the explosion set off
    sndEnemyHit,         // an enemy takes a hit and lives
    sndStun,             // an enemy is stunned
    sndKill,             // an enemy dies
    sndSupaArrives,      // the SupaVuzu appears
    sndCurse,            // Dod Izaz's curse lands on Rizidi
    sndJuice,            // a juice box picked up
    sndPlayerHurt,       // Rizidi takes damage
    sndRefused,          // too few HP to pay for an attack
    sndRoundTitle,       // a round's title comes up
    sndRoundWon,
    sndRoundLost,
    sndCampaignWon,      // the closing "YOU WIN!!!" screen
    sndMenuButton,
    sndKeyRebound,       // a key binding taken
    sndMenuMusic,        // looping
    sndBattleMusic,      // looping
    numSounds
};

// The samples' common format: mono, 16 bits, this many samples a second.
const int soundRate = 22050;

#endif
