// Hero, hero-skill, hero-level, skin and pet configuration tables with their JSON sub-records, and the
// enumerations of hero stats, hero classes and pet classes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/records/HeroMainStat.h"

enum class HeroClass : int32_t { None = 0, Archer = 1, Assassin = 2, Warrior = 3, Magician = 4 };

enum class PetClass : int32_t {
    None = 0,
    Chicken = 1,
    Cat = 2,
    Bird = 3,
    Fish = 4,
    Snail = 5,
    Frog = 6,
    Bat = 7,
    Snake = 8,
    Wolf = 9,
    Dragon = 10,
    Dinosaur = 11,
    Panda = 12,
    Goblin = 13,
    Monkey = 14,
    Fox = 15,
    Crab = 16,
};

template <>
struct EnumNames<HeroClass> {
    static constexpr EnumName<HeroClass> entries[] = {
        {HeroClass::None, "None"},       {HeroClass::Archer, "Archer"},     {HeroClass::Assassin, "Assassin"},
        {HeroClass::Warrior, "Warrior"}, {HeroClass::Magician, "Magician"},
    };
};

template <>
struct EnumNames<PetClass> {
    static constexpr EnumName<PetClass> entries[] = {
        {PetClass::None, "None"},   {PetClass::Chicken, "Chicken"}, {PetClass::Cat, "Cat"},
        {PetClass::Bird, "Bird"},   {PetClass::Fish, "Fish"},       {PetClass::Snail, "Snail"},
        {PetClass::Frog, "Frog"},   {PetClass::Bat, "Bat"},         {PetClass::Snake, "Snake"},
        {PetClass::Wolf, "Wolf"},   {PetClass::Dragon, "Dragon"},   {PetClass::Dinosaur, "Dinosaur"},
        {PetClass::Panda, "Panda"}, {PetClass::Goblin, "Goblin"},   {PetClass::Monkey, "Monkey"},
        {PetClass::Fox, "Fox"},     {PetClass::Crab, "Crab"},
    };
};

// ---- DBHeroConfig ---------------------------------------------------------------------------------------

// A bonus that a hero unlocks at a level.
struct HeroLevelBonusStat {
    int32_t level = 0;
    std::optional<std::string> stat_Type;  // also the text key of the bonus, "{value}" taking stat_Value
    float stat_Value = 0;
    int32_t allHero = 0;  // above 0: the bonus applies to every hero

    static const RecordFields<HeroLevelBonusStat>& fields();
};

struct EvolveBonusStat {
    std::optional<std::string> stat_Type;  // "skill_lv" entries are not described
    float stat_Value = 0;
    int32_t is_ability = 0;  // 1 or more: an ability, written without a value
    int32_t ignore_des = 0;  // 1 or more: left out of the description

    static const RecordFields<EvolveBonusStat>& fields();
};

// The bonuses of one evolve step.
struct HeroEvolveBonusStat {
    std::vector<EvolveBonusStat> stats;
    int32_t allHero = 0;
    int32_t empty_level = 0;  // above 0: the step carries no bonus text

    static const RecordFields<HeroEvolveBonusStat>& fields();
};

struct DBHeroData {
    int32_t available = 1;
    std::vector<HeroLevelBonusStat> level_stat_bonus;
    // Entry i describes evolve step i + 1 and is active while i is below the hero's evolve count.
    std::vector<HeroEvolveBonusStat> evolve_stat_bonus;
    int32_t unlock_shard = 0;
    std::vector<int32_t> evolve_shard;
    int32_t special = 0;

    // The level bonuses active at `level`, in list order.
    std::vector<HeroLevelBonusStat> ActiveLevelBonuses(int32_t level) const;
    // The evolve steps active at `evolveCount`, in step order.
    std::vector<HeroEvolveBonusStat> ActiveEvolveBonuses(int32_t evolveCount) const;

    static const RecordFields<DBHeroData>& fields();
};

struct HeroOwnedEffect {
    int32_t level = 0;
    std::optional<std::string> stat;  // a HeroMainStat member name
    float value = 0;                  // the fraction added to that stat

    HeroOwnedEffect Clone() const { return *this; }

    static const RecordFields<HeroOwnedEffect>& fields();
};

struct HeroOwnedEffectData {
    std::vector<HeroOwnedEffect> list_owned_effect;  // ascending level

    // The entries that apply at `level`: the list is walked in order up to the first entry above it.
    std::vector<HeroOwnedEffect> ActiveEffects(int32_t level) const;

    static const RecordFields<HeroOwnedEffectData>& fields();
};

struct HeroUniqueSkillData {
    int32_t level_unlock = 0;
    std::optional<std::string> skill_name;  // empty: the hero has no unique skill
    float duration = 0;
    float cooldown = 0;
    std::vector<float> list_value;

    static const RecordFields<HeroUniqueSkillData>& fields();
};

struct DBHeroConfig {
    int32_t id = 0;
    int32_t heroId = 0;
    std::optional<std::string> hero_name;
    std::optional<std::string> hero_name_code;  // always present: the cache key
    std::optional<std::string> hero_class;      // a HeroClass member name
    int32_t version = 0;
    int32_t rarity = 0;
    int32_t base_state = 0;
    std::optional<HeroOwnedEffectData> owned_effect;
    std::optional<HeroUniqueSkillData> unique_skill;
    std::optional<DBHeroData> data;

    std::string getId() const { return hero_name_code.value_or(std::string()); }
    // True when the hero has a unique skill with a name.
    bool HasUniqueSkill() const {
        return unique_skill && unique_skill->skill_name && !unique_skill->skill_name->empty();
    }

    static const RecordFields<DBHeroConfig>& fields();
};

// ---- DBHeroSkill, DBHeroUpgrade, DBSkin ------------------------------------------------------------------

struct DBHeroSkill {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> name_code;
    float cool_down = 0;
    float charge = 0;  // readers truncate it to a whole number
    int32_t version = 0;
    int32_t hero_ref_id = 0;  // heroId of the owning hero
    bool require_joystick = false;
    bool require_aim = false;
    std::optional<std::string> desc;
    std::optional<OrderedMap<std::string, float>> data;

    std::string getId() const { return std::to_string(id); }
    // The data to the test-mode log, then one debug line per value.
    void PrintData() const;

    static const RecordFields<DBHeroSkill>& fields();
};

// Experience to reach a hero level from the level below.
struct DBHeroUpgrade {
    int32_t id = 0;
    int32_t version = 0;
    int32_t level = 0;
    int32_t exp = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBHeroUpgrade>& fields();
};

struct DBSkin {
    int32_t id = 0;
    int32_t version = 0;
    int32_t type = 0;  // 0 hero skin, 1 weapon skin
    std::optional<std::string> name_code;
    std::optional<std::string> name;       // text key of the display name
    std::optional<std::string> item_code;  // the hero or weapon the skin belongs to
    std::optional<std::string> skin_name;
    int32_t rarity = 0;
    std::optional<std::string> place;  // containing "Summon": in the summon-box pool

    std::string getId() const { return std::to_string(id); }
    bool InSummonPool() const { return place && place->find("Summon") != std::string::npos; }

    static const RecordFields<DBSkin>& fields();
};

// ---- DBPet ----------------------------------------------------------------------------------------------

namespace DataServices::Models {
// The class list of a pet (the record beside the enumeration of the same name).
struct PetClass {
    std::vector<std::string> list_class;

    static const RecordFields<PetClass>& fields();
};
}  // namespace DataServices::Models

struct PetOwnedEffect {
    double ATK = 0;

    static const RecordFields<PetOwnedEffect>& fields();
};

struct DBPet {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> namecode;  // a PetNameCode member name
    int32_t rarity = 0;
    int32_t rank = 0;  // selects the formula "pet_atk_ratio_{rank}"
    std::optional<DataServices::Models::PetClass> pet_class;
    float aspd = 0;

    std::string getId() const { return std::to_string(id); }
    // The classes named in the list, skipping names that name no class and None.
    std::vector<PetClass> GetPetClasses() const;

    static const RecordFields<DBPet>& fields();
};
