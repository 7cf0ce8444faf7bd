// Hero records: equipment, normalizing, copies and the derived copy with the configuration's data.
#include "game/hero/HeroModel.h"

#include <set>

#include "engine/log/Log.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/hero/HeroRoster.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/server/tasks/PlayerGearLookups.h"

// Keeps a hero record's equipment, skins and limits consistent and derives the copy that carries
// the configuration's data. CalcStats drives the rest: it loads the equipment, normalizes the
// record, clones it and fills the clone. Because a clone shares its lists with the original, a
// change made to a list through one record shows in the other.
std::shared_ptr<HeroSkin> HeroSkin::MakeDefault(const std::string& heroName,
                                                const std::string& heroNameCode) {
    auto skin = std::make_shared<HeroSkin>();
    skin->m_Name = "default";
    skin->m_NameCode = "default";
    skin->m_Price = 0;
    skin->m_IsUnlock = true;
    skin->m_ChargeNumber = 1;
    skin->m_HeroName = heroName;
    skin->m_HeroNameCode = heroNameCode;
    return skin;
}

HeroModel::HeroModel()
    : m_ListSkins(std::make_shared<std::vector<std::shared_ptr<HeroSkin>>>()),
      m_MainStat(std::make_shared<HeroMainStatModel>()),
      m_ListGear(std::make_shared<std::vector<Equipment>>()),
      m_ListEquipmentPerks(std::make_shared<std::vector<std::shared_ptr<PerkModel>>>()),
      m_HeroSkills(std::make_shared<std::vector<HeroSkillNameLevel>>()) {}

void HeroModel::LoadEquipments() {
    // The slots are emptied first, so a locked hero or a player without an equipment row ends with
    // no gear instead of keeping the earlier items.
    m_Weapon = m_Helmet = m_Gloves = m_Armor = m_Belt = m_Boots = nullptr;
    m_PlayerEquipment = DBHelper::GetPlayerEquipment();
    m_ListEquipmentPerks->clear();
    if (m_PlayerEquipment && m_IsUnlock) {
        const DBPlayerEquipment& row = *m_PlayerEquipment;
        // An unset slot is looked up with an empty uid, so every slot goes through the same call.
        const auto item = [](const OptionalText& uid) {
            return DBHelper::GetPlayerEquipmentItemByUid(uid.value_or(std::string()));
        };
        m_Weapon = item(row.weapon);
        m_Helmet = item(row.helmet);
        m_Gloves = item(row.gloves);
        m_Armor = item(row.armor);
        m_Belt = item(row.belt);
        m_Boots = item(row.boots);
    }
    m_ListGear->clear();
    // Empty slots are skipped, so an index in m_ListGear is not a slot number: with only a helmet
    // and boots, the boots are at index 1.
    for (const Equipment& piece : {m_Weapon, m_Helmet, m_Gloves, m_Armor, m_Belt, m_Boots})
        if (piece) m_ListGear->push_back(piece);
}

// Stats absent from the model keep the value the hero already has.
void HeroModel::ApplyAllMainStatHeroFromModel(const HeroMainStatModel& statModel) {
    for (const auto& [stat, value] : statModel.hero_main_stat)
        ApplyMainStatHero(stat, value);
}

void HeroModel::ApplyMainStatHero(HeroMainStat stat, double value) {
    switch (stat) {
        case HeroMainStat::ATK:
            m_Dmg = value;
            break;
        case HeroMainStat::HP:
            // Only the maximum changes; m_HP stays as it was until ResetHero or CalcStats sets it.
            m_MaxHP = value;
            break;
        case HeroMainStat::HPRecovery:
            m_HealthRegen = value;
            break;
        case HeroMainStat::ASPD:
            m_ASPD = static_cast<float>(value);
            break;
        case HeroMainStat::CritDmg:
            m_CritDmg = value;
            break;
        case HeroMainStat::CritChance:
            m_CritChance = value;
            break;
        case HeroMainStat::DoubleShotChance:
            m_DoubleShotChance = static_cast<float>(value);
            break;
        case HeroMainStat::TripleShotChance:
            m_TripleShotChance = static_cast<float>(value);
            break;
        default:
            break;
    }
}

std::shared_ptr<HeroModel> HeroModel::Clone() const {
    auto copy = std::make_shared<HeroModel>(*this);
    // Normalizing the copy also works on the skins shared with the original, so renamed skins and
    // an inserted default appear in both.
    copy->Normalize();
    return copy;
}

void HeroModel::Normalize() {
    if (m_Level < 1) m_Level = 1;
    if (m_Promotion > 5) m_Promotion = 5;
    // Runs after the upper cap, and the two cannot interfere: 7 becomes 5, -2 becomes 0, and 0
    // stays 0.
    if (m_Promotion < 1) m_Promotion = 0;
    if (!m_ListSkins) m_ListSkins = std::make_shared<std::vector<std::shared_ptr<HeroSkin>>>();
    bool hasDefault = false;
    for (const auto& skin : *m_ListSkins) {
        if (!skin) continue;
        skin->m_HeroName = m_Name;
        skin->m_HeroNameCode = m_NameCode;
        if (skin->m_NameCode == "default") hasDefault = true;
    }
    // The check above makes repeated calls harmless, since a list that has a default skin gets no
    // second one.
    if (!hasDefault) m_ListSkins->insert(m_ListSkins->begin(), HeroSkin::MakeDefault(m_Name, m_NameCode));
}

std::shared_ptr<HeroModel> HeroModel::CalcStats() {
    // Equipment is loaded before cloning, so the copy receives the current slots along with the
    // refilled gear list.
    LoadEquipments();
    Normalize();
    const auto row = DBHelper::GetHeroConfigById(m_HeroConfigId);
    auto copy = Clone();
    // The row's data is duplicated, so edits to the copy's data do not reach the configuration
    // row. A row without data clears what the copy held.
    if (row) copy->m_Data = row->data ? std::make_shared<DBHeroData>(*row->data) : nullptr;
    copy->m_HP = copy->m_MaxHP;
    copy->m_Level = m_Level;
    copy->m_Promotion = m_Promotion;
    // The list is shared with this record, which therefore sees the same unique skill.
    copy->m_HeroSkills->clear();
    if (!row) {
        // Static, so the ids already reported are remembered across all heroes and calls.
        static std::set<int32_t> reported;
        if (reported.insert(m_HeroConfigId).second)
            engine::log::warn("Hero {} has no configuration row (id {}): stats without its hero data",
                              m_NameCode, m_HeroConfigId);
        return copy;
    }
    // The perk names are not catalogued here: every unique skill takes member value 0, as an unknown name.
    if (row->HasUniqueSkill()) copy->m_HeroSkills->push_back({static_cast<PerkType>(0), 0});
    return copy;
}

double HeroModel::CalculateDmgBonusRatio(bool isSkill) const {
    double r = m_BonusDmg;
    if (isSkill && m_SkillDmg > 0) r += m_SkillDmg;
    // With a bonus of 0.1 and a skill bonus of 0.2, a skill gets 0.3 and a normal hit 0.1; a bonus
    // of -0.3 alone gives 0.
    return r < 0 ? 0.0 : r;
}

void HeroModel::ReloadHeroEquipment() {
    // Only the row is refreshed. The slots and m_ListGear keep their items until LoadEquipments
    // runs.
    m_PlayerEquipment = DBHelper::GetPlayerEquipment();
}

SpritePath HeroModel::GetDefaultSprite() const {
    return GameUtilsLoaders::LoadImage("", "Images/Characters/Heroes/HeroIcon/" + m_NameCode);
}

SpritePath HeroModel::GetSpriteWithSkin(const DBSkin& dbSkin) const {
    const std::string code = dbSkin.name_code.value_or("");
    return GameUtilsLoaders::LoadImage(code, "Images/Pyrewisp/Skin/" + code);
}
