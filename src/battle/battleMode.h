#ifndef VORK_BATTLE_BATTLEMODE_H
#define VORK_BATTLE_BATTLEMODE_H

#include <allegro.h>

#include <memory>
#include <string>

class battleWorld;
class loader;
class runRecord;
class unitList;
class videoSettings;

// What a round is set up in: the battle's world, units and run, and where
// the round's title picture and words go.
struct roundStage {
    battleWorld& world;
    unitList* units;
    loader& rounds;
    videoSettings* video;
    DATAFILE* pictures;
    runRecord& run;
    int campaign;
    int& battleRound;
    int& nextRound;
    BITMAP*& title;
    char* text;
};

// How a campaign plays out: the rounds of a campaign one after another, or
// Survival's endless waves in one arena. The battle asks its mode wherever
// the two differ, and the battle's view asks it what to show.
class battleMode {
public:
    virtual ~battleMode() = default;

    // The mode that plays campaign `id` (an unknown id plays the Demo Campaign).
    static std::unique_ptr<battleMode> forCampaign(int id);

    // Whether setting up a round (with `loadNext`, from these rounds) begins a run.
    virtual bool runBegins(bool loadNext, int battleRound, int nextRound) const = 0;
    // Sets up the round a restart plays: the next one or the same again.
    virtual void loadRound(const roundStage& stage, bool loadNext) const = 0;
    // Whether the player wins the round when no enemy is left.
    virtual bool enemiesGoneWins() const = 0;
    // Passes from a lost round to what follows.
    virtual int lossPasses() const = 0;
    // After a logic frame `frame` of the fight: queues what the mode sends in;
    // true when a new title comes up.
    virtual bool afterFightFrame(int frame, unitList* units, battleWorld& world, loader& placer) const = 0;
    // Whether the run ends when the round's countdown has run out.
    virtual bool runIsOver(bool lost, bool closingScreen) const = 0;
    // The wave a finished run reached, for the high-score table.
    virtual int finishingWave(const runRecord& run) const = 0;
    // The wave or round a recording ends at.
    virtual int endWave(const runRecord& run, int battleRound) const = 0;
    // Whether the restart key starts a new run (the old one ends there).
    virtual bool restartBeginsRun() const = 0;

    // What the view shows: the lost round's picture, the help hint under a
    // round's title, the words beside the round timer and the titles over the arena.
    virtual bool showsLosePicture() const = 0;
    virtual bool hintsHelp(int battleRound) const = 0;
    virtual std::string runStatus(const runRecord& run) const = 0;
    virtual void drawTitles(BITMAP* dest, const runRecord& run, bool lost, int restartKey, int resX,
                            int resY) const = 0;
};

#endif
