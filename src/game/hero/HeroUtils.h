// Small hero helpers: equipped-item tests and lists, the promotion bonus and the heroes' owned effects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/PlayerTables.h"

class EquipmentModel;
class HeroModel;

class HeroUtils {
public:
    // `uid` equals one of the six slot uids of the row.
    static bool IsEquipped(const std::string& uid, const DBPlayerEquipment& playerEquipment);
    // The player's gear items that are not equipped, that are, and all of them, in stored order.
    static std::vector<std::shared_ptr<EquipmentModel>> GetListEquipments();
    static std::vector<std::shared_ptr<EquipmentModel>> GetListEquipedEquipments();
    static std::vector<std::shared_ptr<EquipmentModel>> GetListAlllEquipments();
    static double CalcCurrentPower(const HeroModel& heroModel);
    // ((rarity + 1) x 0.05) x level, in single precision.
    static float GetHeroPromotionValue(ItemRarity rarity, int32_t level);
    // The hero unique-skill template "Prefabs/Gameplay/HeroUniqueSkill/<name code>/<name code>", or none.
    static std::optional<engine::Template> GetHeroUniqueSkillByNamecode(const std::string& namecode);
    // Over every hero, one per name code (owned at their level, the others at 0): each owned-effect entry
    // up to the first one above the hero's level, summed by stat (a text naming no stat counts as ATK).
    static OrderedMap<HeroMainStat, double> CalcAllHeroActivePassive();
};
