#ifndef VORK_AUDIO_SOUNDTABLE_H
#define VORK_AUDIO_SOUNDTABLE_H

// How each game event sounds: one row per event.
struct soundRule {
    int event;      // gameEvent
    int sound;      // soundId
    int volume;     // 0..255 at full effects volume
    int minGapMs;   // a new start of this sound waits at least this long after the last
    int maxAtOnce;  // this sound never plays more often than this at the same time
};

class soundTable {
public:
    // The row of an event; null for a number that is no event.
    static const soundRule* forEvent(int event);
    // The music of a scene (a soundId), or -1 for none.
    static int musicFor(int scene);
};

#endif
