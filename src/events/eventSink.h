#ifndef VORK_EVENTS_EVENTSINK_H
#define VORK_EVENTS_EVENTSINK_H

// What happens in the game that a player should hear about. The battle, the
// units and the menus report these; whoever listens decides what they sound
// like. Reporting costs nothing while nobody listens.
enum gameEvent {
    evShot = 0,        // Rizidi fires a shot
    evCirclesBought,   // Rizidi buys circling projectiles
    evProjectileHit,   // one of Rizidi's projectiles strikes something
    evExplosion,       // Rizidi sets off the explosion
    evEnemyHit,        // an enemy takes damage and lives
    evStun,            // an enemy is freshly stunned
    evKill,            // an enemy is killed
    evSupaArrives,     // a SupaVuzu enters the arena
    evCurse,           // a curse (harmful ailments) lands on Rizidi
    evJuice,           // Rizidi picks up a juice box
    evPlayerHurt,      // Rizidi takes damage
    evRefused,         // an attack asked for but too dear for Rizidi's HP
    evRoundTitle,      // a round's title comes up
    evRoundWon,
    evRoundLost,
    evCampaignWon,     // the closing "YOU WIN!!!" screen
    evMenuButton,      // a menu button pressed
    evKeyRebound,      // a key binding taken in the controls dialog
    numGameEvents
};

// Where the game is, for the music and for which effects may play.
enum gameScene {
    sceneMenu = 0,      // the menus: menu music, battle effects stopped
    sceneBattle,        // a battle runs: battle music
    sceneBattlePaused,  // a battle is paused: effects held, music lowered
    numGameScenes
};

// Volumes run from 0 (silent) to 100 (full); these are the settings' defaults.
const int maxVolume = 100;
const int defaultSoundVolume = 80;
const int defaultMusicVolume = 60;

// The listener the game reports to. This base class hears nothing; the
// sound module derives from it, and the start-up installs that one.
class eventSink {
public:
    // The position of an event that has none (menus, round phases).
    static constexpr int noPosition = -1000000;

    virtual ~eventSink();

    // `arenaX` is the arena pixel column where it happened, or noPosition.
    virtual void report(int event, int arenaX = noPosition);
    virtual void setScene(int scene);
    // Where the arena sits on the screen: its left edge and width in screen
    // pixels and the screen's width, for placing events left or right.
    virtual void setStage(int arenaLeft, int arenaWidth, int arenaScreenWidth, int screenWidth);
    // Effect and music volume, 0 to maxVolume.
    virtual void setVolumes(int effects, int music);
    virtual void setMuted(bool muted);

    // The installed listener; a silent one while none is installed.
    static eventSink& current();
    // Installs a listener (not owned; null goes back to the silent one).
    static void install(eventSink* sink);
};

#endif
