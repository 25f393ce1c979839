#ifndef VORK_SHELL_STATUSLAYOUT_H
#define VORK_SHELL_STATUSLAYOUT_H

class videoSettings;

// Where the battle's status words stand below the arena: the timer icon and
// the tick count on the timer line, Survival's run status beside them, and
// the round text. Every item is a box, so the words can be kept apart on any
// screen: the round text keeps its own row unless an item of the timer line
// reaches into it, and then moves below that item; a run status too wide for
// the rest of the timer line takes the line below it.
class statusLayout {
public:
    struct box {
        int x, y, w, h;
        bool meets(const box& other) const;
        bool onScreen(int screenW, int screenH) const;
        int bottom() const { return y + h; }
    };

    // The tick count stands this far right of the HP bar's start, and the run
    // status, when it fits there, this far.
    static const int countOffset = 10;
    static const int runStatusOffset = 90;
    // Space between an item and one moved below it.
    static const int lineGap = 4;

    // Widths are of the words as drawn in a font of height textH; a run
    // status of width 0 is none. The arena's height is in arena pixels.
    statusLayout(videoSettings& video, int arenaSizeY, int textH, int countW, int runStatusW, int roundTextW);

    const box& getTimerIcon() const { return timerIcon; }
    const box& getCount() const { return count; }
    const box& getRunStatus() const { return runStatus; }
    const box& getRoundText() const { return roundText; }
    bool hasRunStatus() const { return runStatus.w > 0; }

private:
    void placeRoundText(int screenH, int textH, int roundTextW, int hx);

    box timerIcon, count, runStatus, roundText;
};

#endif
