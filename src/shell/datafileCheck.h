#ifndef VORK_SHELL_DATAFILECHECK_H
#define VORK_SHELL_DATAFILECHECK_H

// Checks a picture or sample datafile's structure before the library loads it.
// Allegro's loader trusts every count, type and length in the file: a cut-off
// or damaged file makes it write past its object table or call a loader that
// does not exist. The check walks the whole file with every read checked.
class datafileCheck {
public:
    // True when the named file is a whole datafile whose objects 0 to count-1 are bitmaps.
    static bool holdsPictures(const char* name, int count);
    // True when the named file is a whole datafile whose objects 0 to count-1 are samples.
    static bool holdsSamples(const char* name, int count);

private:
    static bool holds(const char* name, int count, long type);
};

#endif
