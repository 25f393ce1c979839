/*
 * Holds the fixed table of campaigns in start-dialog order and finds rows by list position or by
 * id; validID turns an unknown id into the Demo Campaign's.
 */
#include "content/campaigns.h"

namespace {

const campaignRow campaignTable[] = {
    // id                list text                          table title               fewer is better, file word
    {campaignDemo,     "Demo Campaign - Since v024.",     "Demo Campaign - fastest wins", true, "demo"},
    {campaignSurvival, "Survival - How long can you last?", "Survival - longest runs", false, "survival"},
};

// The count comes from the array's size, so a new row reaches count() and at() with no other
// change.
const int campaignCount = sizeof campaignTable / sizeof campaignTable[0];

}  // namespace

int campaigns::count() { return campaignCount; }

const campaignRow* campaigns::at(int index) {
    if (index < 0 || index >= campaignCount) return nullptr;
    return &campaignTable[index];
}

const campaignRow* campaigns::find(int id) {
    for (const campaignRow& row : campaignTable)
        if (row.id == id) return &row;
    return nullptr;
}

int campaigns::validID(int id) { return find(id) ? id : campaignDemo; }
