// The loadout's red dots beyond gear (skills, pets, hero level-up, relics, masteries, free slots) and the
// fuse and can-equip checks over the items not equipped. They read the skill, pet and hero models and the
// hero level-up rule. Nothing is cached between calls and nothing is written; the list forms take the game
// data and the configuration lists from their caller, so one notice pass reads each table once.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/RecordList.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentUtils.h"

class LoadoutDots {
public:
    using OwnedLevels = EquipmentUtils::OwnedLevels;

    // ---- red dots of the loadout ----
    // Gear, skills, hero level-up, relics or masteries; pets are asked apart (ShouldShowNotiPet).
    static bool ShouldShowNotiLoadout();
    static bool ShouldShowNotiSkill();
    static bool ShouldShowNotiPet();
    // hero_material >= 1 and some player hero can level up; false without game data.
    static bool ShouldShowNotiLevelUpHero();
    // Mastery unlocked and either tree can level a node.
    static bool ShouldShowNotiMastery();
    // Skills and pets: an owned entry with a record at level 99 or below holding its next level's shards /
    // owned, level 100 or above, at least 5 shards, and not the last row of its list. Entries without a
    // record (no row and no built-in resource) are skipped. An entry with a built-in record and no row
    // passes the last-row test, except in the list form of CanFuseSkill (and of CanFuseEquipment).
    static bool CanUpgradeSkill();
    static bool CanUpgradeSkill(const std::shared_ptr<DBGameData>& gameData,
                                const OwnedLevels& list_owned_skill, const RecordList<DBSkill>& listDBSkills);
    static bool CanFuseSkill();
    static bool CanFuseSkill(const std::shared_ptr<DBGameData>& gameData, const OwnedLevels& list_owned_skill,
                             const RecordList<DBSkill>& dbSkillList);
    static bool CanUpgradePet();
    static bool CanUpgradePet(const std::shared_ptr<DBGameData>& gameData, const RecordList<DBPet>& listDBPet,
                              const OwnedLevels& list_owned_pet);
    static bool CanFusePet();
    static bool CanFusePet(const std::shared_ptr<DBGameData>& gameData, const RecordList<DBPet>& dbPetList,
                           const OwnedLevels& list_owned_pet);
    // ---- free slots: unlocked slots minus the equipped entries with a name code (may be negative) ----
    static int32_t GetEmptyEquippedSkillSlot();
    static int32_t GetEmptyEquippedPetSlot();
    static int32_t GetEmptyEquippedPetSlot(const std::shared_ptr<DBGameData>& gameData);
    // Three or more not-equipped items share name code and rarity.
    static bool CheckCanFuse();
    // Some not-equipped item answers CanEquipEquipment.
    static bool CanEquipSome();
};
