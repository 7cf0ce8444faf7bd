// Hero helpers over the player's gear and the heroes' owned effects.
#include "game/hero/HeroUtils.h"

#include "game/database/DBHelperConfigTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/resources/ResourceStore.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/ui/FeatureCalls.h"

namespace {

// Answers which gear the player wears and adds up the stat bonuses heroes grant. The three gear
// lists share one filter, which matches item uids against the slots of the player's equipment row.
// Initialising the constant below installs the promotion formula in FeatureCalls, so code calling
// through that slot needs no include of this class.
const UpCallInstall promotionBonus(FeatureCalls::HeroPromotionBonus, &HeroUtils::GetHeroPromotionValue);

// `all` overrides `equipped`. Without an equipment row no item counts as equipped, so the equipped
// list is empty and the unequipped one holds everything.
std::vector<std::shared_ptr<EquipmentModel>> itemsWhere(bool equipped, bool all) {
    std::vector<std::shared_ptr<EquipmentModel>> items;
    const auto row = DBHelper::GetPlayerEquipment();
    for (auto& item : DBHelper::GetListPlayerEquipmentItems()) {
        const bool isEquipped = row && HeroUtils::IsEquipped(item->m_Uid.value_or(""), *row);
        if (all || isEquipped == equipped) items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

bool HeroUtils::IsEquipped(const std::string& uid, const DBPlayerEquipment& row) {
    for (const OptionalText* slot :
         {&row.weapon, &row.helmet, &row.gloves, &row.armor, &row.belt, &row.boots})
        if (*slot == uid) return true;
    return false;
}

std::vector<std::shared_ptr<EquipmentModel>> HeroUtils::GetListEquipments() {
    return itemsWhere(false, false);
}

std::vector<std::shared_ptr<EquipmentModel>> HeroUtils::GetListEquipedEquipments() {
    return itemsWhere(true, false);
}

std::vector<std::shared_ptr<EquipmentModel>> HeroUtils::GetListAlllEquipments() {
    return itemsWhere(false, true);
}

// Power is the damage figure alone; no other stat enters it.
double HeroUtils::CalcCurrentPower(const HeroModel& heroModel) {
    return heroModel.m_Dmg;
}

// The + 1 lets rarity value 0 still earn a bonus: at level 4 it gives 0.2, and rarity value 2
// gives 0.6.
float HeroUtils::GetHeroPromotionValue(ItemRarity rarity, int32_t level) {
    return (static_cast<float>(static_cast<int32_t>(rarity) + 1) * 0.05f) * static_cast<float>(level);
}

std::optional<engine::Template> HeroUtils::GetHeroUniqueSkillByNamecode(const std::string& namecode) {
    return ResourceStore::LoadTemplate("Prefabs/Gameplay/HeroUniqueSkill/" + namecode + "/" + namecode);
}

OrderedMap<HeroMainStat, double> HeroUtils::CalcAllHeroActivePassive() {
    OrderedMap<HeroMainStat, double> sums;
    for (const auto& hero : DBHelper::GetAllPlayersHeroModels()) {
        if (!hero) continue;
        const auto config = DBHelper::GetHeroConfigByNameCode(hero->m_NameCode);
        if (!config || !config->owned_effect) continue;
        for (const HeroOwnedEffect& effect : config->owned_effect->list_owned_effect) {
            // Stopping here relies on entries sorted by rising level. With entries at 1, 10 and
            // 20, a level 12 hero adds the first two.
            if (effect.level > hero->m_Level) break;
            const HeroMainStat stat =
                EnumFromName<HeroMainStat>(effect.stat.value_or("")).value_or(HeroMainStat::ATK);
            sums[stat] += effect.value;
        }
    }
    return sums;
}
