// The in-memory record of one hero: built from its configuration row and, for an owned hero, from the
// player's hero row. Copies made by Clone share the lists, the stat model, the equipment and the hero data
// with their original. Also the skin entry, the status records of the level-up and evolve checks and the
// hero's unique-skill entry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentModel.h"
#include "game/hero/SkinableItem.h"

// The perk catalogue's types; the hero record only holds them.
enum class PerkType : int32_t;
class PerkModel;

struct HeroSkillNameLevel {
    PerkType skillName{};
    int32_t skillLevel = 0;
};

class HeroSkin {
public:
    std::string m_Name;
    std::string m_NameCode;
    int32_t m_Price = 0;
    bool m_IsUnlock = false;
    std::string m_HeroNameCode;
    std::string m_HeroName;
    int32_t m_ChargeNumber = 1;

    std::shared_ptr<HeroSkin> Clone() const { return std::make_shared<HeroSkin>(*this); }
    // Name and name code "default", unlocked, price 0, charge number 1, of the given hero.
    static std::shared_ptr<HeroSkin> MakeDefault(const std::string& heroName,
                                                 const std::string& heroNameCode);
};

enum class HeroStatus : int32_t { Unlock = 0, LevelUp = 1, Promotion = 2 };

class HeroLevelUpStatus {
public:
    HeroStatus hero_status = HeroStatus::Unlock;
    int32_t shard_require = 0;
    int32_t current_shard = 0;
    int32_t current_exp = 0;
    int32_t require_exp = 0;
    int32_t material_need = 0;
    int32_t medal_require = 0;
    int32_t error_code = 0;
    bool can_upgrade = false;

    bool ShouldShowNoti() const { return can_upgrade; }
};

class HeroEvolveStatus {
public:
    bool isLock = false;
    bool can_evolve = false;
    int32_t error_code = 0;
    int32_t need_shard = 0;
    int32_t current_evolve = 0;
    int32_t current_shard = 0;
};

class HeroModel : public UI::Skin::SkinableItem {
public:
    template <class T>
    using SharedList = std::shared_ptr<std::vector<T>>;
    using Equipment = std::shared_ptr<EquipmentModel>;

    HeroModel();

    std::string m_PlayerHeroUId;  // empty for a hero the player does not own
    int32_t m_HeroConfigId = -1;
    std::string m_Name;
    std::string m_NameCode;
    ItemRarity m_Rarity = ItemRarity::Common;
    HeroClass m_Class = HeroClass::None;
    double m_HP = 0;
    double m_MaxHP = 0;
    double m_Dmg = 0;
    double m_CritDmg = 0;
    double m_CritChance = 0;
    float m_MoveSpeed = 3;
    float m_MoveSpeedBonusRatio = 0;
    float m_RangeDetect = 5;
    float m_RangeAttack = 4;
    float m_ASPD = 1;
    float m_DoubleShotChance = 0;
    float m_TripleShotChance = 0;
    double m_SkillDmg = 0;
    double m_BonusDmg = 0;
    double m_HealthRegen = 0;
    double m_HealthRegenRatio = 0;
    bool m_IsUnlock = false;
    int32_t m_Level = 0;
    int32_t m_Promotion = 0;  // the evolve count
    int32_t m_Exp = 0;
    std::string m_SkinNameCode;
    std::string m_SkinName = "default";
    std::string m_SkinWeaponName;
    SharedList<std::shared_ptr<HeroSkin>> m_ListSkins;
    std::shared_ptr<HeroMainStatModel> m_MainStat;  // the record's own; the game computes on the run state's
    std::shared_ptr<DBPlayerEquipment> m_PlayerEquipment;
    Equipment m_Weapon, m_Helmet, m_Gloves, m_Armor, m_Belt, m_Boots;
    SharedList<Equipment> m_ListGear;  // the equipped items in slot order
    SharedList<std::shared_ptr<PerkModel>> m_ListEquipmentPerks;
    SharedList<HeroSkillNameLevel> m_HeroSkills;
    std::shared_ptr<DBHeroData> m_Data;

    // The equipped items of an owned hero from the player's equipment row.
    void LoadEquipments();
    void AddPerkEquipment(const EquipmentModel&) {}
    void ApplyAllMainStatHeroFromModel(const HeroMainStatModel& statModel);
    // ATK, HP, HPRecovery, ASPD, CritDmg, CritChance, DoubleShotChance and TripleShotChance go to their
    // fields; other stats are ignored.
    void ApplyMainStatHero(HeroMainStat stat, double value);
    // A field-by-field copy (sharing the lists, stat model, equipment and data), normalized.
    std::shared_ptr<HeroModel> Clone() const;
    // Level at least 1, promotion in 0..5 (below 1 gives 0), the skins named after the hero and a default
    // skin at the front when none is named "default".
    void Normalize();
    // Loads the equipment, normalizes, and returns a copy carrying the configuration's hero data, full health
    // and the unique skill. Without the configuration row (logged once per hero) the copy keeps its own data
    // and has no unique skill.
    std::shared_ptr<HeroModel> CalcStats();

    double GetDMG() const { return m_Dmg; }
    double CalcDam_Effect(float dmgScale) const { return m_Dmg * dmgScale; }
    // The damage bonus, with the skill bonus when positive and `isSkill`; never negative.
    double CalculateDmgBonusRatio(bool isSkill) const;
    void ReloadHeroEquipment();
    void ResetHero() { m_HP = m_MaxHP; }
    // The skinable item: its rarity, avatar, the image "Images/Pyrewisp/Skin/" + skin name code, its name.
    ItemRarity GetRarity() const override { return m_Rarity; }
    const std::string& GetName() const override { return m_Name; }
    SkinItemType GetItemType() const override { return SkinItemType::Hero; }
    SpritePath GetDefaultSprite() const override;
    SpritePath GetSpriteWithSkin(const DBSkin& dbSkin) const override;
};

namespace DBHelper {

// The hero of that name code built from its configuration; null when no hero has the code.
std::shared_ptr<HeroModel> GetHeroByNameCode(const std::optional<std::string>& nameCode);

}  // namespace DBHelper
