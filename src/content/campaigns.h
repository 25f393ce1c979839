#ifndef VORK_CONTENT_CAMPAIGNS_H
#define VORK_CONTENT_CAMPAIGNS_H

// Campaign ids, as the settings file remembers them.
enum { campaignDemo = 0, campaignSurvival = 1 };

// One campaign of the start dialog's list and how its runs are ranked.
struct campaignRow {
    int id;
    const char* listText;     // the line in the start dialog's list
    const char* tableTitle;   // heading of its high-score table
    bool fewerSecondsIsBetter;  // a race to the end rather than a fight to last
    const char* fileWord;     // the first word of its replays' file names
};

// The campaigns the game offers, in the order of the start dialog's list.
class campaigns {
public:
    static int count();
    // The campaign at a list position; null outside the list.
    static const campaignRow* at(int index);
    // The campaign with that id; null when there is none.
    static const campaignRow* find(int id);
    // The id itself when a campaign has it, otherwise the Demo Campaign's.
    static int validID(int id);
};

#endif
