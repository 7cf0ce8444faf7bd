// Cost of one level-up offer draw over a catalogue of 80 perks with 6 active and 6 passive perks held, two
// of the actives maxed with an evolution ready (target: median under 50 us in a release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/hero/PerkModel.h"

namespace {

// Fills the GameDataManager singleton with a perk catalogue and a set of held perks, then times
// the static GetRandomPerkForLevelUp. The data is built in layers that depend on each other: base
// perks first, then evolutions that refer to base perks by type, then the name cache over the
// whole list, and last the held clones. Held perks are found by catalogue position, so the order
// of insertion matters.
constexpr int kCatalogue = 80;
constexpr int kHeldEach = 6;

// Gives each index its own name code and type, so index 3 becomes "Perk3" with type 1003. Supplies
// take the same branch as actives and also get five active stat entries.
std::shared_ptr<PerkModel> perk(int index, PerkCategory category) {
    auto made = std::make_shared<PerkModel>();
    made->m_NameCode = "Perk" + std::to_string(index);
    // The catalogue holds one perk per type; types beyond the named members serve as well.
    made->m_PerkName = static_cast<PerkType>(1000 + index);
    made->m_Category = category;
    if (category == PerkCategory::PassiveSkill)
        made->m_PassivePerkStats = std::make_shared<PerkStatSupportModel>();
    else
        made->m_ActivePerkStats->resize(5);
    return made;
}

struct Run {
    BenchSaveFolder save{"perk-offer-bench"};
    engine::Engine engine;
    GameDataManager* manager = nullptr;

    Run() {
        engine::random().reseed(7);
        manager = GameDataManager::getInstance();
        manager->m_CurHero.reset();
        engine::GameObject* hero = engine::GameObject::create("Hero");
        InGameManager::getInstance()->m_Hero = hero->addComponent<HeroController>();

        // 50 actives, 26 passives, 2 supplies (one the potion) and 2 evolutions of the first two actives.
        for (int i = 0; i < kCatalogue - 2; ++i) {
            const PerkCategory category = i < 50   ? PerkCategory::ActiveSkill
                                          : i < 76 ? PerkCategory::PassiveSkill
                                                   : PerkCategory::Supply;
            manager->m_ListAllPerks.push_back(perk(i, category));
        }
        // Replaces the type of the last supply, index 77. This has to come before the evolutions
        // are appended, because back() would then be one of them.
        manager->m_ListAllPerks.back()->m_PerkName = PerkType::HealingPotion;
        for (int e = 0; e < 2; ++e) {
            auto evolved = perk(kCatalogue - 2 + e, PerkCategory::ActiveSkill);
            // Each evolution lists two types: its own active and the passive at index 50, which
            // both share. For e = 0 these are 1000 and 1050, and the active's upgrade list
            // receives 1078.
            evolved->m_PerkCondition->push_back(manager->m_ListAllPerks[static_cast<size_t>(e)]->m_PerkName);
            evolved->m_PerkCondition->push_back(manager->m_ListAllPerks[50]->m_PerkName);
            manager->m_ListAllPerks[static_cast<size_t>(e)]->m_ListUpgrade->push_back(evolved->m_PerkName);
            manager->m_ListAllPerks.push_back(evolved);
        }
        for (const auto& entry : manager->m_ListAllPerks)
            manager->m_CachePerkData[entry->m_NameCode] = entry;

        for (int i = 0; i < kHeldEach; ++i) {
            auto active = manager->m_ListAllPerks[static_cast<size_t>(i)]->Clone();
            // The first two actives get 5 stacks, matching the five stat entries made by perk();
            // the other four stay at 2. The loop also holds passive 50, the second condition of
            // both evolutions.
            active->currentStacking = i < 2 ? 5 : 2;
            manager->m_ListPerks.push_back(active);
            auto passive = manager->m_ListAllPerks[static_cast<size_t>(50 + i)]->Clone();
            passive->currentStacking = 1;
            manager->m_ListPassivePerks.push_back(passive);
        }
        manager->m_PerkSelectTimes = 4;
    }
};

void BM_LevelUpOfferOver80Perks(benchmark::State& state) {
    Run run;
    for (auto _ : state)
        benchmark::DoNotOptimize(GameDataManager::GetRandomPerkForLevelUp());
}
BENCHMARK(BM_LevelUpOfferOver80Perks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
