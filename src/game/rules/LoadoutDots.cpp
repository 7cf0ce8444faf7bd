/*
 * Works out whether the player's loadout has something to upgrade, fuse, equip or level up, and
 * how many skill and pet slots are free. The skill and pet checks copy the owned names from the
 * progress record, match them with the database rows and judge each entry's level and shards; an
 * entry's position in the row list decides whether it has a successor to fuse into. The ShouldShow
 * methods combine these checks and stop at the first that holds. Without a progress record the
 * skill, pet, hero and slot checks answer false or zero.
 */
#include "game/rules/LoadoutDots.h"

#include <optional>
#include <string>

#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroUtils.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/loadout/MasteryUtils.h"
#include "game/loadout/PetHelper.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/RelicUtils.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace {

// Only the number of unlocked entries is used, so the order does not matter, but a new slot must
// be added here to be counted as free.
constexpr GameFeature kSkillSlots[] = {GameFeature::Skill1, GameFeature::Skill2, GameFeature::Skill3,
                                       GameFeature::Skill4, GameFeature::Skill5, GameFeature::Skill6};
constexpr GameFeature kPetSlots[] = {GameFeature::Pet1, GameFeature::Pet2, GameFeature::Pet3,
                                     GameFeature::Pet4, GameFeature::Pet5};

// The pointer is borrowed: it stays valid only while the caller holds `gameData`, which is why
// callers keep the shared pointer in a local variable.
DBUserProperty* progress(const std::shared_ptr<DBGameData>& gameData) {
    return gameData && gameData->data ? gameData->data.get() : nullptr;
}

// What the skill and pet checks read of an owned entry: level, shards, shards its next level needs.
struct LightRecord {
    int32_t level = 1;
    int32_t shard = 0;
    int32_t require = 0;
    bool unlocked = true;  // the entry is owned
    // Both bounds are inclusive: an entry at the last upgrade level still passes, and with 10
    // shards required, 10 held is enough. Skills share the limits of equipment.
    bool CanUpgrade() const { return level <= EquipmentModel::kLastUpgradeLevel && shard >= require; }
    // Fusing asks for a fixed number of shards, unlike an upgrade, whose price in `require`
    // depends on the level.
    bool CanFuse() const {
        return level >= EquipmentModel::kFuseLevel && shard >= EquipmentModel::kFuseShards;
    }
};

// Returns the position in the list as given: null rows and rows without a name are passed over but
// still take up a place. -1 means no row has the name.
template <class Row>
int32_t rowIndex(const RecordList<Row>& rows, const std::string& namecode) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->namecode && *rows[i]->namecode == namecode) return static_cast<int32_t>(i);
    return -1;
}

// The successor test of the fuse rules: the row is not the last of its list; an entry without a row
// (position -1) passes.
bool hasSuccessor(int32_t index, size_t count) {
    // In a list of 5 rows, position 3 passes and 4 fails. The count is made signed before the
    // subtraction, because an unsigned zero minus one would wrap to a huge number.
    return index < 0 || index < static_cast<int32_t>(count) - 1;
}

// The skill's light record; none when it has neither a row in `rows` nor a built-in resource.
std::optional<LightRecord> skillRecord(DBUserProperty& data, const std::string& namecode, int32_t index) {
    // The position serves only to tell whether a row exists; the built-in resource is looked up
    // just for a skill without one.
    if (index < 0 && !DBHelper::GetSkillModelByNamecode(namecode)) return std::nullopt;
    LightRecord record;
    record.level = data.GetSkillLevel(namecode);
    record.shard = data.GetSkillShard(namecode);
    // Must follow the level, since the shards required are those for the level just read.
    record.require = DBHelper::GetSkillShardRequire(namecode, record.level);
    return record;
}

// The pet's light record (its level held to the configured maximum); without its row, the built-in
// resource's record as stored; none when neither exists.
std::shared_ptr<PetModel> petRecord(const std::string& namecode, const RecordList<DBPet>& rows) {
    return DBHelper::GetPetModelByNamecodeForCheckFuse(namecode, rows);
}

// Copies the map, so the checks loop over a list of their own and not over the record's live one.
// A missing map gives an empty list.
LoadoutDots::OwnedLevels ownedOf(const TextKeyMap<int32_t>& map) {
    LoadoutDots::OwnedLevels owned;
    if (map)
        for (const auto& [namecode, level] : *map)
            owned.set(namecode, level);
    return owned;
}

// A slot whose name is null or empty counts as free: of three entries holding a name, an empty
// text and null, one is counted. A missing map counts as nothing equipped.
template <class Map>
int32_t equippedCount(const Map& map) {
    int32_t count = 0;
    if (map)
        for (const auto& [slot, namecode] : *map)
            count += namecode && !namecode->empty() ? 1 : 0;
    return count;
}

template <size_t N>
int32_t unlockedCount(const GameFeature (&features)[N]) {
    int32_t count = 0;
    for (const GameFeature feature : features)
        count += GameFeaturesUtils::IsUnlockedFeature(feature) ? 1 : 0;
    return count;
}

}  // namespace

// Pets are not part of this answer; their dot has its own method, ShouldShowNotiPet.
bool LoadoutDots::ShouldShowNotiLoadout() {
    return EquipmentUtils::ShouldShowNotiGear() || ShouldShowNotiSkill() || ShouldShowNotiLevelUpHero() ||
           RelicUtils::ShouldShowNotiRelic() || ShouldShowNotiMastery();
}

// Loads the owned list and the rows once for both checks. It uses the list form of the fuse check,
// which skips skills without a row, so the dot can stay off where CanFuseSkill() without arguments
// says true.
bool LoadoutDots::ShouldShowNotiSkill() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    const OwnedLevels owned = ownedOf(data->list_owned_skill);
    const RecordList<DBSkill> rows = DBHelper::GetListDBSkill();
    return CanUpgradeSkill(gameData, owned, rows) || CanFuseSkill(gameData, owned, rows) ||
           GetEmptyEquippedSkillSlot() > 0;
}

bool LoadoutDots::ShouldShowNotiPet() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    const OwnedLevels owned = ownedOf(data->list_owned_pet);
    const RecordList<DBPet> rows = DBHelper::GetListDBPet();
    return CanUpgradePet(gameData, rows, owned) || CanFusePet(gameData, rows, owned) ||
           GetEmptyEquippedPetSlot(gameData) > 0;
}

bool LoadoutDots::ShouldShowNotiLevelUpHero() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    // One unit of material is the least that CheckLevelUpStatus accepts, so with none the hero
    // models need not be built at all.
    if (data == nullptr || data->hero_material < 1) return false;
    // Fetched once before the loop and shared by each hero built in it.
    const auto configs = DBHelper::GetListHeroConfigs();
    const auto equipment = DBHelper::GetPlayerEquipment();
    for (const auto& row : DBHelper::GetListPlayerHeroes()) {
        const auto hero = DBHelper::GetHeroFromPlayerHero(row, configs, equipment);
        if (!hero) continue;
        // Asks the same rule that produces the status LevelUp works from, so a hero at its level
        // cap does not light the dot.
        const auto status = OfflineLogic::CheckLevelUpStatus(*hero);
        if (status && status->can_upgrade) return true;
    }
    return false;
}

// A locked mastery feature keeps the dot off even when points could be spent; once it is unlocked,
// either of the two kinds is enough.
bool LoadoutDots::ShouldShowNotiMastery() {
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery) &&
           (MasteryUtils::IsMasteryUpgradeAble(MasteryType::Common) ||
            MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion));
}

// ---- skills ----

bool LoadoutDots::CanUpgradeSkill() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    return CanUpgradeSkill(gameData, ownedOf(data->list_owned_skill), DBHelper::GetListDBSkill());
}

// Only the names of `list_owned_skill` are used; level and shards are read from `gameData`. A
// skill without a row still counts when it has a built-in resource.
bool LoadoutDots::CanUpgradeSkill(const std::shared_ptr<DBGameData>& gameData,
                                  const OwnedLevels& list_owned_skill,
                                  const RecordList<DBSkill>& listDBSkills) {
    DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    for (const auto& [namecode, level] : list_owned_skill) {
        const auto record = skillRecord(*data, namecode, rowIndex(listDBSkills, namecode));
        if (record && record->CanUpgrade()) return true;
    }
    return false;
}

// Does not forward to the list form as CanFusePet() does, because the two disagree on a skill
// without a row: with a built-in resource, the fuse level and enough shards, it gives true here
// and is skipped there.
bool LoadoutDots::CanFuseSkill() {
    const auto gameData = DBHelper::GetGameData();
    DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    const RecordList<DBSkill> rows = DBHelper::GetListDBSkill();
    // This form counts a skill without its row (a built-in resource) as position -1: it has a successor.
    for (const auto& [namecode, level] : ownedOf(data->list_owned_skill)) {
        const int32_t index = rowIndex(rows, namecode);
        const auto record = skillRecord(*data, namecode, index);
        if (record && record->unlocked && record->CanFuse() && hasSuccessor(index, rows.size())) return true;
    }
    return false;
}

bool LoadoutDots::CanFuseSkill(const std::shared_ptr<DBGameData>& gameData,
                               const OwnedLevels& list_owned_skill, const RecordList<DBSkill>& dbSkillList) {
    DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    for (const auto& [namecode, level] : list_owned_skill) {
        const int32_t index = rowIndex(dbSkillList, namecode);
        if (index < 0) continue;  // the list form skips an entry without its row
        const auto record = skillRecord(*data, namecode, index);
        // The skill in the last row cannot be fused whatever its level and shards, as no row
        // follows it.
        if (record && record->unlocked && record->CanFuse() && hasSuccessor(index, dbSkillList.size()))
            return true;
    }
    return false;
}

// ---- pets ----

bool LoadoutDots::CanUpgradePet() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    return CanUpgradePet(gameData, DBHelper::GetListDBPet(), ownedOf(data->list_owned_pet));
}

// The pet forms take the rows before the owned list, the reverse of the skill forms.
bool LoadoutDots::CanUpgradePet(const std::shared_ptr<DBGameData>& gameData,
                                const RecordList<DBPet>& listDBPet, const OwnedLevels& list_owned_pet) {
    DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    for (const auto& [namecode, level] : list_owned_pet) {
        const auto record = petRecord(namecode, listDBPet);
        if (record && record->CanUpgrade()) return true;
    }
    return false;
}

bool LoadoutDots::CanFusePet() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    return CanFusePet(gameData, DBHelper::GetListDBPet(), ownedOf(data->list_owned_pet));
}

// A pet without a row is not skipped here, unlike in the skill list form: petRecord can fall back
// to the built-in resource, and the position -1 passes the successor test.
bool LoadoutDots::CanFusePet(const std::shared_ptr<DBGameData>& gameData, const RecordList<DBPet>& dbPetList,
                             const OwnedLevels& list_owned_pet) {
    DBUserProperty* data = progress(gameData);
    if (data == nullptr) return false;
    for (const auto& [namecode, level] : list_owned_pet) {
        const auto record = petRecord(namecode, dbPetList);
        if (record && record->m_Unlocked && record->CanFuse() &&
            hasSuccessor(rowIndex(dbPetList, namecode), dbPetList.size()))
            return true;
    }
    return false;
}

// ---- free slots ----

int32_t LoadoutDots::GetEmptyEquippedSkillSlot() {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return 0;
    return unlockedCount(kSkillSlots) - equippedCount(data->equiped_skill);
}

int32_t LoadoutDots::GetEmptyEquippedPetSlot() {
    return GetEmptyEquippedPetSlot(DBHelper::GetGameData());
}

// With 4 pet slots unlocked and 3 filled this gives 1. It can fall below zero in the same way as
// the skill count.
int32_t LoadoutDots::GetEmptyEquippedPetSlot(const std::shared_ptr<DBGameData>& gameData) {
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr) return 0;
    return unlockedCount(kPetSlots) - equippedCount(data->equiped_pet);
}

// ---- per-item checks over the items not equipped ----

bool LoadoutDots::CheckCanFuse() {
    // Counts items per name and rarity together and stops at the third alike. Two of one rarity
    // and one of another under the same name do not make a set.
    OrderedMap<std::string, int32_t> counts;
    for (const auto& model : HeroUtils::GetListEquipments()) {
        if (!model) continue;
        const std::string key = model->m_NameCode + "_" + std::string(EnumToString(model->m_Rarity));
        if (++counts[key] >= 3) return true;
    }
    return false;
}

// One item that can be equipped settles the answer, so the rest of the list is not examined.
bool LoadoutDots::CanEquipSome() {
    for (const auto& model : HeroUtils::GetListEquipments())
        if (EquipmentUtils::CanEquipEquipment(model)) return true;
    return false;
}
