// Stages the ad-reward, tutorial, favour, castle, relic, trait, balrog and mini-event lists of a
// configuration update.
#include "game/database/records/AdTables.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/database/records/SkillTables.h"
#include "game/database/records/TutorialTables.h"
#include "game/server/UpdateDataStaging.h"

namespace updatestaging {

// Appends the last group of entries to s: StageConfigTables calls this after the worlds, gear,
// shop and seasons groups, so its lists are stored last. The call order here is the storage order
// within the group. Each call ties a row type to the list's name and to the list itself, and the
// three have to be changed together. An absent list adds no entry, so the group adds at most 16.
void StageCastleTables(std::vector<StagedConfigTable>& s, const UpdateData& d) {
    stage<DBAdRewards>(s, "ad_rewards", d.ad_rewards);
    stage<DBTutorial>(s, "tutorial", d.tutorial);
    stage<DBTutorialAction>(s, "tutorial_action", d.tutorial_action);
    stage<DBFavour>(s, "favour", d.favour);
    stage<DBGraveyardReward>(s, "graveyard_reward", d.graveyard_reward);
    stage<DBResearch>(s, "research", d.research);
    stage<DBRelic>(s, "relic", d.relic);
    stage<DBTyrantDragon>(s, "tyrant_dragon", d.tyrant_dragon);
    stage<DBTrait>(s, "trait", d.trait);
    stage<DBChallengeBalrog>(s, "challenge_balrog", d.challenge_balrog);
    stage<DBChallengeBalrogBoost>(s, "challenge_balrog_boost", d.challenge_balrog_boost);
    stage<DBChallengeBalrogBonus>(s, "challenge_balrog_bonus", d.challenge_balrog_bonus);
    stage<DBMiniEventReward>(s, "mini_event_reward", d.mini_event_reward);
    stage<DBMiniEventMonopolySpin>(s, "mini_event_monopoly_spin", d.mini_event_monopoly_spin);
    stage<DBMiniEventWhackAMoleHole>(s, "mini_event_whackamole_hole", d.mini_event_whackamole_hole);
    // With every list of the update present, this is entry 83 and the last one stored: 67 come
    // from the earlier groups and 16 from this one.
    stage<DBAlchemyShop>(s, "alchemy_shop", d.alchemy_shop);
}

}  // namespace updatestaging
