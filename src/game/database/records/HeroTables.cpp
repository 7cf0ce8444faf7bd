// Member names of the hero enumerations and the small readers of hero and pet rows.
#include "game/database/records/HeroTables.h"

#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"

// Works out which hero bonuses are active, turns a pet's class names into enum values, logs a
// skill's data and builds the field lists of the hero, skin and pet records. The three Active
// methods decide differently: level bonuses are each tested, evolve bonuses unlock by position,
// and owned effects are read up to the first one too high. They return copies in list order, so
// changing a result leaves the record as it was. Nested values have plain lists, while whole rows
// have table lists.
std::vector<HeroLevelBonusStat> DBHeroData::ActiveLevelBonuses(int32_t level) const {
    std::vector<HeroLevelBonusStat> active;
    // Every entry is tested, so the list needs no order: levels 10, 5, 20 at hero level 10 yield
    // the bonuses for 10 and 5, in that order. A bonus starts at exactly its own level.
    for (const auto& bonus : level_stat_bonus)
        if (level >= bonus.level) active.push_back(bonus);
    return active;
}

// The position in the list is the requirement: an evolve count of 2 activates entries 0 and 1. A
// count beyond the list gives every entry, and 0 or less gives none. Reordering or removing an
// entry therefore shifts when the later ones unlock.
std::vector<HeroEvolveBonusStat> DBHeroData::ActiveEvolveBonuses(int32_t evolveCount) const {
    std::vector<HeroEvolveBonusStat> active;
    // The index is cast to a signed type so that a negative count ends the loop at once. Comparing
    // the count as size_t instead would turn -1 into a huge number and activate the whole list.
    for (size_t i = 0; i < evolve_stat_bonus.size() && static_cast<int64_t>(i) < evolveCount; ++i)
        active.push_back(evolve_stat_bonus[i]);
    return active;
}

std::vector<HeroOwnedEffect> HeroOwnedEffectData::ActiveEffects(int32_t level) const {
    std::vector<HeroOwnedEffect> active;
    for (const auto& effect : list_owned_effect) {
        // Ending the loop here relies on effects listed by rising level. At level 15, levels 1,
        // 10, 20 give two effects, but 1, 20, 10 would give only the first, because the 10 is
        // never reached.
        if (effect.level > level) break;
        active.push_back(effect);
    }
    return active;
}

void DBHeroSkill::PrintData() const {
    // Runs before the check below, so a skill without data is still passed to the log.
    SimpleLog::LogObject(data);
    // The loop dereferences the optional, which is undefined when it holds no value.
    if (!data) return;
    for (const auto& [key, value] : *data)
        engine::log::debug("Data {}:{}", key, value);
}

// The result can be shorter than list_class, so positions in the two lists need not match: three
// names of which one reads as None give two classes. Repeated names stay repeated.
std::vector<PetClass> DBPet::GetPetClasses() const {
    std::vector<PetClass> classes;
    // A pet without class data gets an empty list, the same result as one whose names all fail to
    // give a class.
    if (!pet_class) return classes;
    for (const auto& name : pet_class->list_class) {
        // PetClass here is the enum, not the record of the same name in DataServices::Models that
        // holds list_class.
        auto parsed = EnumFromName<PetClass>(name);
        // A name that matches no member gives no value and is dropped without a message; testing
        // parsed first keeps the dereference valid.
        if (parsed && *parsed != PetClass::None) classes.push_back(*parsed);
    }
    return classes;
}

const RecordFields<HeroLevelBonusStat>& HeroLevelBonusStat::fields() {
    // The strings are the data names and stand apart from the member pointers: renaming a member
    // leaves the data readable, but changing a string, even the capital in "stat_Type", changes
    // the name used for the data.
    static const auto list = RecordFields<HeroLevelBonusStat>::plain()
                                 .field("level", &HeroLevelBonusStat::level)
                                 .field("stat_Type", &HeroLevelBonusStat::stat_Type)
                                 .field("stat_Value", &HeroLevelBonusStat::stat_Value)
                                 .field("allHero", &HeroLevelBonusStat::allHero);
    return list;
}

const RecordFields<EvolveBonusStat>& EvolveBonusStat::fields() {
    static const auto list = RecordFields<EvolveBonusStat>::plain()
                                 .field("stat_Type", &EvolveBonusStat::stat_Type)
                                 .field("stat_Value", &EvolveBonusStat::stat_Value)
                                 .field("is_ability", &EvolveBonusStat::is_ability)
                                 .field("ignore_des", &EvolveBonusStat::ignore_des);
    return list;
}

const RecordFields<HeroEvolveBonusStat>& HeroEvolveBonusStat::fields() {
    // One entry stands for one evolve step and can carry its bonuses together in stats, which is
    // why ActiveEvolveBonuses copies whole entries and not single stats.
    static const auto list = RecordFields<HeroEvolveBonusStat>::plain()
                                 .field("stats", &HeroEvolveBonusStat::stats)
                                 .field("allHero", &HeroEvolveBonusStat::allHero)
                                 .field("empty_level", &HeroEvolveBonusStat::empty_level);
    return list;
}

const RecordFields<DBHeroData>& DBHeroData::fields() {
    // Both bonus lists are plain vectors, not optionals, so the Active methods can loop over them
    // without a presence check; an empty list simply gives no bonuses.
    static const auto list = RecordFields<DBHeroData>::plain()
                                 .field("available", &DBHeroData::available)
                                 .field("level_stat_bonus", &DBHeroData::level_stat_bonus)
                                 .field("evolve_stat_bonus", &DBHeroData::evolve_stat_bonus)
                                 .field("unlock_shard", &DBHeroData::unlock_shard)
                                 .field("evolve_shard", &DBHeroData::evolve_shard)
                                 .field("special", &DBHeroData::special);
    return list;
}

const RecordFields<HeroOwnedEffect>& HeroOwnedEffect::fields() {
    static const auto list = RecordFields<HeroOwnedEffect>::plain()
                                 .field("level", &HeroOwnedEffect::level)
                                 .field("stat", &HeroOwnedEffect::stat)
                                 .field("value", &HeroOwnedEffect::value);
    return list;
}

const RecordFields<HeroOwnedEffectData>& HeroOwnedEffectData::fields() {
    // Holds a single list, whose order has to survive loading and editing because ActiveEffects
    // stops at the first level that is too high.
    static const auto list = RecordFields<HeroOwnedEffectData>::plain().field(
        "list_owned_effect", &HeroOwnedEffectData::list_owned_effect);
    return list;
}

const RecordFields<HeroUniqueSkillData>& HeroUniqueSkillData::fields() {
    static const auto list = RecordFields<HeroUniqueSkillData>::plain()
                                 .field("level_unlock", &HeroUniqueSkillData::level_unlock)
                                 .field("skill_name", &HeroUniqueSkillData::skill_name)
                                 .field("duration", &HeroUniqueSkillData::duration)
                                 .field("cooldown", &HeroUniqueSkillData::cooldown)
                                 .field("list_value", &HeroUniqueSkillData::list_value);
    return list;
}

const RecordFields<DBHeroConfig>& DBHeroConfig::fields() {
    // The key is id, while heroId is an ordinary column, so the two numbers must not be exchanged
    // in lookups. The owned effect, unique skill and data are nested values and take the
    // jsonColumn form.
    static const auto list = RecordFields<DBHeroConfig>::table("DBHeroConfig")
                                 .key("id", &DBHeroConfig::id)
                                 .column("heroId", &DBHeroConfig::heroId)
                                 .column("hero_name", &DBHeroConfig::hero_name)
                                 .column("hero_name_code", &DBHeroConfig::hero_name_code)
                                 .column("hero_class", &DBHeroConfig::hero_class)
                                 .column("version", &DBHeroConfig::version)
                                 .column("rarity", &DBHeroConfig::rarity)
                                 .column("base_state", &DBHeroConfig::base_state)
                                 .jsonColumn("db_owned_effect", "owned_effect", &DBHeroConfig::owned_effect)
                                 .jsonColumn("db_unique_skill", "unique_skill", &DBHeroConfig::unique_skill)
                                 .jsonColumn("db_data", "data", &DBHeroConfig::data);
    return list;
}

const RecordFields<DBHeroSkill>& DBHeroSkill::fields() {
    // The data column holds the key and value pairs that PrintData writes out, one debug line for
    // each.
    static const auto list = RecordFields<DBHeroSkill>::table("DBHeroSkill")
                                 .key("id", &DBHeroSkill::id)
                                 .column("name", &DBHeroSkill::name)
                                 .column("name_code", &DBHeroSkill::name_code)
                                 .column("cool_down", &DBHeroSkill::cool_down)
                                 .column("charge", &DBHeroSkill::charge)
                                 .column("version", &DBHeroSkill::version)
                                 .column("hero_ref_id", &DBHeroSkill::hero_ref_id)
                                 .column("require_joystick", &DBHeroSkill::require_joystick)
                                 .column("require_aim", &DBHeroSkill::require_aim)
                                 .column("desc", &DBHeroSkill::desc)
                                 .jsonColumn("db_data", "data", &DBHeroSkill::data);
    return list;
}

const RecordFields<DBHeroUpgrade>& DBHeroUpgrade::fields() {
    static const auto list = RecordFields<DBHeroUpgrade>::table("DBHeroUpgrade")
                                 .key("id", &DBHeroUpgrade::id)
                                 .column("version", &DBHeroUpgrade::version)
                                 .column("level", &DBHeroUpgrade::level)
                                 .column("exp", &DBHeroUpgrade::exp);
    return list;
}

const RecordFields<DBSkin>& DBSkin::fields() {
    // Only simple columns are used here, with name_code, name, item_code and skin_name bound
    // separately; mixing up two of their pointers would exchange data without changing the shape
    // of the row.
    static const auto list = RecordFields<DBSkin>::table("DBSkin")
                                 .key("id", &DBSkin::id)
                                 .column("version", &DBSkin::version)
                                 .column("type", &DBSkin::type)
                                 .column("name_code", &DBSkin::name_code)
                                 .column("name", &DBSkin::name)
                                 .column("item_code", &DBSkin::item_code)
                                 .column("skin_name", &DBSkin::skin_name)
                                 .column("rarity", &DBSkin::rarity)
                                 .column("place", &DBSkin::place);
    return list;
}

namespace DataServices::Models {

// The definition sits inside the namespace so that PetClass means this record; at global scope the
// same name is the enum that GetPetClasses returns.
const RecordFields<PetClass>& PetClass::fields() {
    static const auto list = RecordFields<PetClass>::plain().field("list_class", &PetClass::list_class);
    return list;
}

}  // namespace DataServices::Models

const RecordFields<PetOwnedEffect>& PetOwnedEffect::fields() {
    static const auto list = RecordFields<PetOwnedEffect>::plain().field("ATK", &PetOwnedEffect::ATK);
    return list;
}

const RecordFields<DBPet>& DBPet::fields() {
    // Only pet_class needs jsonColumn, as it wraps a list of names. They stay text in the row and
    // become enum values on each GetPetClasses call, so a name unknown to the enum does not stop
    // the row from being described here.
    static const auto list = RecordFields<DBPet>::table("DBPet")
                                 .key("id", &DBPet::id)
                                 .column("version", &DBPet::version)
                                 .column("namecode", &DBPet::namecode)
                                 .column("rarity", &DBPet::rarity)
                                 .column("rank", &DBPet::rank)
                                 .jsonColumn("db_pet_class", "pet_class", &DBPet::pet_class)
                                 .column("aspd", &DBPet::aspd);
    return list;
}
