/*
 * Chooses the mode for a campaign id: Survival's waves for the Survival campaign, otherwise the
 * campaign's rounds.
 */
#include "battle/battleMode.h"

#include "battle/campaignMode.h"
#include "battle/survivalMode.h"
#include "content/campaigns.h"

std::unique_ptr<battleMode> battleMode::forCampaign(int id) {
    // The id is checked through validID first, so an unknown id gets the campaign mode.
    if (campaigns::validID(id) == campaignSurvival) return std::make_unique<survivalMode>();
    return std::make_unique<campaignMode>();
}
