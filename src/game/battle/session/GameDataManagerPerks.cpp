// The run state's perks: the catalogue of the run, the pools offers are drawn from, the level-up draw and
// the recording of a chosen perk with stacking, slot limits and evolution.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/PerkUtils.h"
#include "game/battle/skills/WeaponType.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsCollections.h"
#include "game/hero/HeroModel.h"
#include "game/hero/PerkModel.h"
#include "game/player/UserData.h"
#include "game/resources/FallbackConfigs.h"
#include "game/resources/GameUtilsLoaders.h"

// Registers one image template for each perk type except None, under a path built from the enum
// name. The factory captures name and path by value because it may run after the loop's locals are
// gone.
void GameDataManager::RegisterPerkImages(engine::Resources& resources) {
    for (const auto& entry : EnumNames<PerkType>::entries) {
        if (entry.value == PerkType::None) continue;
        const std::string name(entry.name);
        const std::string path = "Images/Perk/" + name;
        // An interface image: the copies sit on perk cards and icon slots, fitted to their holder.
        resources.registerTemplate(path, [name, path] {
            return &engine::ui::createImage(name, nullptr, engine::ui::ElementOptions::stretch(), path)
                        ->gameObject();
        });
    }
}

std::shared_ptr<PerkModel> GameDataManager::GetPerkData(const std::string& nameCode) {
    auto& cache = getInstance()->m_CachePerkData;
    std::shared_ptr<PerkModel> found;
    // A cached null counts as a miss, so a code that was not found earlier is searched for again.
    if (const auto cached = cache.find(nameCode); cached != cache.end() && cached->second) {
        found = cached->second;
    } else {
        found = DBHelper::GetPerkModelByNameCode(nameCode);
        // The bundled config is consulted only when the database has no such perk and local test
        // data is switched on.
        if (!found && Constants::TEST_LOCAL_DATA)
            if (const auto config = PerkConfig::Load(nameCode); config && config->perkData)
                found = config->perkData->Clone();
        cache[nameCode] = found;
    }
    // The caller gets its own copy, so raising its stacking does not alter the cached model.
    return found ? found->Clone() : nullptr;
}

namespace {

using PerkList = GameDataManager::PerkList;

bool isPassive(const PerkModel& perk) {
    return perk.m_Category == PerkCategory::PassiveSkill;
}

// A held perk is maxed at its top level.
bool isMaxed(const PerkModel& held) {
    return held.currentStacking >= held.MaxLevel();
}

// Skips null entries. The returned pointer is borrowed: it stays valid only while the perk is
// still owned by the list or another holder.
const PerkModel* findType(const PerkList& list, PerkType type) {
    for (const auto& perk : list)
        if (perk && perk->m_PerkName == type) return perk.get();
    return nullptr;
}

bool holdsType(const PerkList& list, PerkType type) {
    return findType(list, type) != nullptr;
}

// Dereferences each entry without a null check, so it is meant for pools built from the catalogue
// and not for the held lists, whose entries are tested for null elsewhere.
void removeType(PerkList& list, PerkType type) {
    std::erase_if(list, [type](const std::shared_ptr<PerkModel>& perk) { return perk->m_PerkName == type; });
}

// The shared pointer is copied out before the erase. Removing the entry is what keeps one offer
// from drawing it twice.
std::shared_ptr<PerkModel> takeAt(PerkList& list, size_t index) {
    auto perk = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return perk;
}

// The count must be above zero, since the result is used directly as a list index. Callers check
// for an empty list first.
size_t randomIndex(size_t count) {
    return static_cast<size_t>(engine::random().gameplay().Range(0, static_cast<int>(count)));
}

// LevelUp narrows a pool to held perks only once its slots are full, LuckyWheel does so regardless
// of slots, and AllPossible also keeps evolved perks out of the active pool.
enum class PoolQuery { LevelUp, LuckyWheel, AllPossible };

struct Pools {
    PerkList active, passive, evolutions;
};

}  // namespace

// ---- the catalogue and its pools ----

void GameDataManager::LoadAllPerksData() {
    m_CachePerkData.clear();
    m_ListAllPerks.clear();
    m_ListAllPerksCanSelect.clear();
    m_ListPerksForLevelUp.clear();
    // Unlocks follow the higher of the best world reached and the world being played, so replaying
    // an early world does not shrink the catalogue.
    const int32_t world = std::max(UserData::GetBestWorld(), m_CurWorld);
    // Perks tied to equipment or to one hero stay out, and of several rows with the same type the
    // first one wins.
    for (auto& perk : DBHelper::GetListPerkModelsForActUnlock(world)) {
        if (perk->m_IsFromEquipment || perk->m_IsHeroUnique || holdsType(m_ListAllPerks, perk->m_PerkName))
            continue;
        m_ListAllPerks.push_back(std::move(perk));
    }
    for (const auto& perk : m_ListAllPerks) {
        m_ListAllPerksCanSelect.push_back(perk);
        m_CachePerkData.try_emplace(EnumToString(perk->m_PerkName), perk);
        // The image cache is not cleared with the other lists, so a reload fetches images only for
        // types it has not seen.
        if (!m_CacheImagePerks.count(perk->m_PerkName))
            m_CacheImagePerks[perk->m_PerkName] = GameUtilsLoaders::LoadImgPerkObject(perk->m_NameCode);
    }
}

void GameDataManager::RefreshListPerks() {
    // A perk looked up before the first refresh (a saved run restored at start-up) fills the cache, so the
    // catalogue itself says whether it was built.
    if (m_CachePerkData.empty() || m_ListAllPerks.empty()) LoadAllPerksData();
    m_ListPerksForLevelUp.clear();
    PerkList pool;
    // Evolved perks are left out here because buildPools offers them separately, once their
    // conditions are met.
    for (const auto& perk : m_ListAllPerks)
        if (!perk->IsEvolved()) pool.push_back(perk);
    if (m_CurHero) {
        // A hero without a named weapon counts as a Crossbow user, while a weapon name that
        // matches no perk type falls back to OldSword.
        PerkType weapon = PerkType::Crossbow;
        if (m_CurHero->m_Weapon && !m_CurHero->m_Weapon->m_NameCode.empty())
            weapon = EnumFromName<PerkType>(m_CurHero->m_Weapon->m_NameCode).value_or(PerkType::OldSword);
        // Only weapon perks are filtered, so the hero is never offered a second weapon type;
        // skills and supplies pass through.
        std::erase_if(pool, [weapon](const std::shared_ptr<PerkModel>& perk) {
            return perk->m_Category == PerkCategory::Weapon && perk->m_PerkName != weapon;
        });
    }
    // The copy has to come first, because the next line moves the pool away.
    m_ListAllPerksCanSelect = pool;
    m_ListPerksForLevelUp = std::move(pool);
}

namespace {

// Whether a held perk of the type with a non-empty name code meets an evolution's condition: an active
// one at level 5, a passive one at any level. Conditions missing from the catalogue are never met.
bool conditionMet(const GameDataManager& run, PerkType type) {
    // The catalogue entry decides whether the type is active or passive, and with that which held
    // list is searched and which level is needed.
    const PerkModel* catalogued = findType(run.m_ListAllPerks, type);
    if (catalogued == nullptr) return false;
    const bool active = catalogued->IsActive();
    if (!active && !isPassive(*catalogued)) return false;
    for (const auto& held : active ? run.m_ListPerks : run.m_ListPassivePerks)
        if (held && held->m_PerkName == type && !held->m_NameCode.empty() &&
            held->currentStacking > (active ? 4 : 0))
            return true;
    return false;
}

// Every listed condition must hold, and an empty condition list passes.
bool allConditionsMet(const GameDataManager& run, const PerkModel& evolved) {
    for (PerkType type : *evolved.m_PerkCondition)
        if (!conditionMet(run, type)) return false;
    return true;
}

// Works in a fixed sequence: split by kind, narrow to held perks where slots are full, drop what
// can no longer grow, then collect the evolutions that are ready. The pools share their models
// with the catalogue, so entries must not be changed through them.
Pools buildPools(const GameDataManager& run, PoolQuery query, int32_t slotLimit) {
    Pools pools;
    for (const auto& perk : run.m_ListPerksForLevelUp) {
        if (perk->IsActive() && !(query == PoolQuery::AllPossible && perk->IsEvolved()))
            pools.active.push_back(perk);
        else if (isPassive(*perk))
            pools.passive.push_back(perk);
    }
    const auto keepHeld = [](PerkList& pool, const PerkList& held) {
        std::erase_if(
            pool, [&](const std::shared_ptr<PerkModel>& perk) { return !holdsType(held, perk->m_PerkName); });
    };
    const bool always = query == PoolQuery::LuckyWheel;
    // With a limit of 6 and six active perks held, only those six can still appear; with five
    // held, new ones remain on offer. The passive slots are counted separately below.
    if (always || static_cast<int32_t>(run.m_ListPerks.size()) >= slotLimit)
        keepHeld(pools.active, run.m_ListPerks);
    if (always || static_cast<int32_t>(run.m_ListPassivePerks.size()) >= slotLimit)
        keepHeld(pools.passive, run.m_ListPassivePerks);

    // A maxed perk would be refused by stack(), so offering it would waste a choice.
    for (const auto& held : run.m_ListPerks)
        if (held && isMaxed(*held)) removeType(pools.active, held->m_PerkName);
    for (const auto& held : run.m_ListPassivePerks)
        if (held && isMaxed(*held)) removeType(pools.passive, held->m_PerkName);

    // An evolution has taken the place of its active bases, so they are no longer in the held list
    // and would otherwise come back as new perks. Passive conditions are not removed, since they
    // remain held after the evolution.
    for (const auto& held : run.m_ListPerks) {
        if (!held || !held->IsEvolved()) continue;
        for (PerkType type : *held->m_PerkCondition)
            if (const PerkModel* base = findType(run.m_ListAllPerks, type); base && base->IsActive())
                removeType(pools.active, type);
    }

    for (const auto& held : run.m_ListPerks) {
        // Evolutions are reached only from a held active perk at its top level that lists
        // upgrades; a maxed passive does not start one.
        if (!held || held->IsEvolved() || held->m_ListUpgrade->empty() || !isMaxed(*held)) continue;
        for (PerkType type : *held->m_ListUpgrade) {
            const auto found = std::find_if(run.m_ListAllPerks.begin(), run.m_ListAllPerks.end(),
                                            [type](const auto& perk) { return perk->m_PerkName == type; });
            if (found == run.m_ListAllPerks.end() || (*found)->m_NameCode.empty()) continue;
            // Two maxed perks may lead to the same evolution, so the type check keeps it in the
            // pool once.
            if (allConditionsMet(run, **found) && !holdsType(pools.evolutions, type))
                pools.evolutions.push_back(*found);
        }
    }
    return pools;
}

// The limit comes from the hero in play; without one, six slots are assumed.
int32_t heroSlotLimit() {
    HeroController* hero = InGameManager::GetRandomHeroes();
    return hero ? hero->m_SkillLimit : 6;
}

}  // namespace

std::optional<PerkList> GameDataManager::GetRandomPerkForLevelUp() {
    GameDataManager& run = *getInstance();
    run.RefreshListPerks();
    // No value means there is no hero to choose for, which callers can tell apart from an empty
    // offer.
    if (InGameManager::GetRandomHeroes() == nullptr) return std::nullopt;
    Pools pools = buildPools(run, PoolQuery::LevelUp, heroSlotLimit());
    PerkList candidates = pools.active;
    // Passives join the draw only when m_PerkSelectTimes is above 1; before that the offer
    // consists of active perks and evolutions.
    if (run.m_PerkSelectTimes > 1)
        candidates.insert(candidates.end(), pools.passive.begin(), pools.passive.end());
    PerkList& evolutions = pools.evolutions;

    PerkList offer;
    bool evolutionTaken = false;
    bool firstPickChecked = false;
    // Up to three perks are drawn without repetition, because takeAt removes each pick from its
    // pool.
    while (offer.size() < 3) {
        if (candidates.empty() && evolutions.empty()) {
            // With nothing left to draw at the outset, the healing potion becomes the sole choice.
            // Once something has been picked, a shorter offer is accepted instead.
            if (offer.empty())
                for (const auto& perk : run.m_ListAllPerks)
                    if (perk->m_PerkName == PerkType::HealingPotion) {
                        offer.push_back(perk);
                        break;
                    }
            break;
        }
        // A ready evolution always takes the first place, and further ones wait until the ordinary
        // candidates run out. Two evolutions and one candidate therefore give evolution,
        // candidate, evolution.
        if (!evolutions.empty() && !evolutionTaken) {
            offer.push_back(takeAt(evolutions, randomIndex(evolutions.size())));
            evolutionTaken = true;
        } else if (!candidates.empty()) {
            size_t pick = randomIndex(candidates.size());
            // Without an evolution the first card must be active, so passives are redrawn. The
            // test for a non-empty active pool is what lets the redraw end, as nothing has been
            // taken from the candidates yet.
            if (!firstPickChecked && !evolutionTaken && !pools.active.empty()) {
                while (isPassive(*candidates[pick]))
                    pick = randomIndex(candidates.size());
                firstPickChecked = true;
            }
            offer.push_back(takeAt(candidates, pick));
        } else {
            offer.push_back(takeAt(evolutions, randomIndex(evolutions.size())));
        }
    }
    return offer;
}

PerkList GameDataManager::GetRandomPerkForLevelUp(int32_t worldId, int32_t count,
                                                  const PerkList& excludeList) {
    GameDataManager& run = *getInstance();
    run.RefreshListPerks();
    // A reference to the member, not a copy: the exclusions below stay removed from the run's
    // level-up list until the next RefreshListPerks rebuilds it.
    PerkList& pool = run.m_ListPerksForLevelUp;
    if (static_cast<int32_t>(pool.size()) < count) pool = run.m_ListAllPerksCanSelect;
    // Exclusion compares name codes rather than types, and null entries in the exclude list are
    // ignored.
    std::erase_if(pool, [&](const std::shared_ptr<PerkModel>& perk) {
        return std::any_of(excludeList.begin(), excludeList.end(),
                           [&](const std::shared_ptr<PerkModel>& excluded) {
                               return excluded && excluded->m_NameCode == perk->m_NameCode;
                           });
    });
    return PerkUtils::RandomPerkByChance(pool, worldId, count);
}

PerkList GameDataManager::GetPerkForLuckyWheel() {
    GameDataManager& run = *getInstance();
    run.RefreshListPerks();
    // The wheel query keeps only perks that are already held and below their top level, plus ready
    // evolutions, so the result is empty when nothing can grow.
    Pools pools = buildPools(run, PoolQuery::LuckyWheel, heroSlotLimit());
    PerkList result = std::move(pools.active);
    result.insert(result.end(), pools.passive.begin(), pools.passive.end());
    result.insert(result.end(), pools.evolutions.begin(), pools.evolutions.end());
    return result;
}

PerkList GameDataManager::GetPerkForLuckyWheelGold() {
    const GameDataManager& run = *getInstance();
    PerkList result;
    // The outer loop fixes the order, Gold100 before Gold1000. A type absent from the catalogue is
    // skipped, and each match is cloned so the caller can change it freely.
    for (PerkType type : {PerkType::Gold100, PerkType::Gold1000})
        for (const auto& perk : run.m_ListAllPerks)
            if (perk->m_PerkName == type) {
                result.push_back(perk->Clone());
                break;
            }
    return result;
}

std::optional<PerkList> GameDataManager::GetAllPossiblePerk() {
    GameDataManager& run = *getInstance();
    run.RefreshListPerks();
    if (InGameManager::GetRandomHeroes() == nullptr) return std::nullopt;
    Pools pools = buildPools(run, PoolQuery::AllPossible, heroSlotLimit());
    PerkList result = std::move(pools.active);
    result.insert(result.end(), pools.passive.begin(), pools.passive.end());
    // Supply perks take no slot, so they come straight from the catalogue and escape the slot and
    // level filters.
    for (const auto& perk : run.m_ListAllPerks)
        if (perk->m_Category == PerkCategory::Supply) result.push_back(perk);
    result.insert(result.end(), pools.evolutions.begin(), pools.evolutions.end());
    return result;
}

std::optional<PerkList> GameDataManager::GetAllWeaponPerk() {
    GameDataManager& run = *getInstance();
    run.RefreshListPerks();
    if (InGameManager::GetRandomHeroes() == nullptr) return std::nullopt;
    // Stays empty when no weapon is held. An empty optional differs from every type, so the
    // comparison below then excludes nothing.
    std::optional<PerkType> heldWeapon;
    for (const auto& held : run.m_ListPerks)
        if (held && held->m_Category == PerkCategory::Weapon) {
            heldWeapon = held->m_PerkName;
            break;
        }
    PerkList result;
    for (const auto& perk : run.m_ListAllPerks)
        if (perk->m_Category == PerkCategory::Weapon && !perk->IsEvolved() && perk->m_PerkName != heldWeapon)
            result.push_back(perk);
    return result;
}

PerkList GameDataManager::GetRandomPerkList(int32_t count) {
    // Shuffles a copy, leaving the catalogue order as it was. The perks themselves are still
    // shared with the catalogue.
    PerkList shuffled = getInstance()->m_ListAllPerks;
    MyUtils::MixRandom(shuffled, engine::random().gameplay());
    // A negative count yields an empty list, and one larger than the catalogue yields all of it,
    // shuffled.
    if (count < 0) count = 0;
    if (static_cast<size_t>(count) < shuffled.size()) shuffled.resize(static_cast<size_t>(count));
    return shuffled;
}

PerkList GameDataManager::GetAllPerkCanSelect() {
    return getInstance()->m_ListAllPerks;
}

// True as soon as an active perk with the same name code is held, at whatever level. The passive
// list is not consulted.
bool GameDataManager::CheckIsFullStack(const PerkModel& perk) {
    for (const auto& held : getInstance()->m_ListPerks)
        if (held && held->m_NameCode == perk.m_NameCode) return true;
    return false;
}

// Asks the database first and then the bundled config, whatever the local test setting, and
// neither reads nor fills the perk cache used by GetPerkData.
std::shared_ptr<PerkModel> GameDataManager::LoadPerkConfig(const std::string& nameCode) {
    if (auto model = DBHelper::GetPerkModelByNameCode(nameCode)) return model;
    if (const auto config = PerkConfig::Load(nameCode); config && config->perkData)
        return config->perkData->Clone();
    return nullptr;
}

std::optional<engine::Template> GameDataManager::GetPerkImg(PerkType type) {
    const auto& images = getInstance()->m_CacheImagePerks;
    const auto found = images.find(type);
    // A type whose image was never loaded gives the same empty result as one whose load produced
    // nothing.
    return found == images.end() ? std::nullopt : found->second;
}

// ---- recording a chosen perk ----

void GameDataManager::AddPerk(const std::shared_ptr<PerkModel>& perk) {
    if (!perk) return;
    switch (perk->m_Category) {
        case PerkCategory::Weapon:
        case PerkCategory::ActiveSkill:
            // An evolution replaces perks already held, so it takes its own path instead of using
            // up a new slot.
            if (perk->IsEvolved())
                RemoveAndReplaceActivePerk(perk);
            else
                AddToActivePerkList(perk);
            break;
        case PerkCategory::PassiveSkill:
            AddToPassivePerkList(perk);
            break;
        case PerkCategory::Supply:
            // Supplies act on the hero at once and are not recorded, so they can be picked any
            // number of times.
            if (HeroController* hero = InGameManager::GetRandomHeroes()) hero->ApplyPerk(*perk);
            break;
        default:
            break;
    }
}

namespace {

// False when the pick cannot be recorded: a maxed held perk, or a new one over the slot limit.
bool stack(PerkList& held, const std::shared_ptr<PerkModel>& perk, int32_t limit) {
    // A type already held gains a level before the limit is looked at, so a full list can still
    // grow. With a limit of 6 the sixth new type is stored and a seventh is refused.
    for (const auto& entry : held)
        if (entry && entry->m_PerkName == perk->m_PerkName) {
            if (isMaxed(*entry)) return false;
            ++entry->currentStacking;
            return true;
        }
    if (static_cast<int32_t>(held.size()) >= limit) return false;
    // The held entry is a copy because its level counter changes during the run, while the model
    // passed in may be the catalogue's own.
    auto copy = perk->Clone();
    copy->currentStacking = 1;
    held.push_back(std::move(copy));
    return true;
}

}  // namespace

void GameDataManager::AddToActivePerkList(const std::shared_ptr<PerkModel>& perk) {
    // A refused pick must not reach the hero, or its effect would apply without being recorded.
    // The hero receives the perk that was passed in, not the held copy with its counter.
    if (!stack(m_ListPerks, perk, m_PerkLimit)) return;
    if (HeroController* hero = InGameManager::GetRandomHeroes()) hero->ApplyPerk(*perk);
}

void GameDataManager::AddToPassivePerkList(const std::shared_ptr<PerkModel>& perk) {
    // Passives fill a list of their own, so they never use up active slots, though both lists are
    // held to the same m_PerkLimit.
    if (!stack(m_ListPassivePerks, perk, m_PerkLimit)) return;
    if (HeroController* hero = InGameManager::GetRandomHeroes()) hero->ApplyPerk(*perk);
}

void GameDataManager::RemoveAndReplaceActivePerk(const std::shared_ptr<PerkModel>& newPerk) {
    // The conditions are checked again at this point, so an evolution that does not come from a
    // fresh offer changes nothing unless its bases are held at the needed levels.
    if (!allConditionsMet(*this, *newPerk)) return;
    std::vector<PerkType> replaced;
    // Only active bases are given up; passive conditions stay in their list and keep working.
    for (PerkType type : *newPerk->m_PerkCondition)
        if (const PerkModel* base = findType(m_ListAllPerks, type); base && base->IsActive())
            replaced.push_back(type);
    // The first base's slot receives the evolution and any others are erased, so merging two
    // active bases turns six held perks into five and frees a slot. Each base is searched for anew
    // because an erase invalidates earlier iterators.
    for (size_t i = 0; i < replaced.size(); ++i) {
        const auto found = std::find_if(m_ListPerks.begin(), m_ListPerks.end(), [&](const auto& held) {
            return held && held->m_PerkName == replaced[i] && held->IsActive();
        });
        if (found == m_ListPerks.end()) continue;
        if (i == 0) {
            auto copy = newPerk->Clone();
            // The evolution starts again at level 1 instead of inheriting the level of its base.
            copy->currentStacking = 1;
            *found = std::move(copy);
        } else {
            m_ListPerks.erase(found);
        }
    }
    if (HeroController* hero = InGameManager::GetRandomHeroes()) hero->ApplyPerk(*newPerk);
}

void GameDataManager::InitWeaponPerk(WeaponType weaponType) {
    // Without a hero nothing happens at all, and m_SelectedWeaponPerk keeps its previous value.
    if (InGameManager::GetRandomHeroes() == nullptr) return;
    RefreshListPerks();
    if (m_CachePerkData.empty()) return;
    PerkType type = PerkType::Crossbow;
    switch (weaponType) {
        case WeaponType::Crossbow:
            type = PerkType::Crossbow;
            break;
        case WeaponType::MagicStaff:
            type = PerkType::MagicStaff;
            break;
        case WeaponType::OldSword:
            type = PerkType::OldSword;
            break;
        case WeaponType::IronMace:
            type = PerkType::IronMace;
            break;
        case WeaponType::SwordOfLight:
            type = PerkType::SwordOfLight;
            break;
    }
    std::shared_ptr<PerkModel> weapon;
    for (const auto& perk : m_ListAllPerks)
        if (perk->m_PerkName == type) {
            weapon = perk;
            break;
        }
    // A weapon absent from the catalogue ends the call before the selection is recorded.
    if (!weapon) return;
    // The weapon also counts as held when a held perk names it among its conditions, which is the
    // case after it has evolved. Without that test a run that already has the evolution would get
    // the base weapon again.
    const bool held = std::any_of(m_ListPerks.begin(), m_ListPerks.end(), [type](const auto& perk) {
        return perk && (perk->m_PerkName == type ||
                        std::find(perk->m_PerkCondition->begin(), perk->m_PerkCondition->end(), type) !=
                            perk->m_PerkCondition->end());
    });
    if (!held) AddPerk(weapon);
    // Recorded even when the weapon was already held, so the selection follows the requested type
    // and not whether a perk was added.
    m_SelectedWeaponPerk = type;
}

// Returns the ids in slot order and covers the active list only; null slots are skipped, so the
// result can be shorter than the list.
std::vector<std::string> GameDataManager::HeldPerkTrackIds() const {
    std::vector<std::string> ids;
    ids.reserve(m_ListPerks.size());
    for (const std::shared_ptr<PerkModel>& perk : m_ListPerks)
        if (perk != nullptr) ids.push_back(perk->m_TrackId);
    return ids;
}
