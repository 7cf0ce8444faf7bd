// Companion heroes of the challenge dungeon.
#include "game/battle/session/CompanionHeroManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/session/CompanionHeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GameUtilsLoaders.h"

// Keeps the spawned companions and their records in two lists that are filled and emptied
// together. LoadListHero clears both, then puts one hero on each usable anchor with the player's
// attack, no movement and no hits taken. Clearing destroys only heroes that still exist, so
// calling it repeatedly does no harm.
void CompanionHeroManager::ClearListHero() {
    m_ListHeroModel.clear();
    for (const auto& hero : m_ListHeroes)
        if (HeroController* object = hero.get()) engine::destroy(&object->gameObject());
    m_ListHeroes.clear();
}

void CompanionHeroManager::LoadListHero(const std::vector<std::shared_ptr<HeroModel>>& listHeroModel) {
    ClearListHero();
    GameDataManager* run = GameDataManager::GetRunning();
    // Without a running GameDataManager the companions get an attack of 0.
    const double playerAtk = run ? run->m_HeroMainStat.GetHeroMainStat(HeroMainStat::ATK) : 0.0;
    size_t anchor = 0;
    for (const auto& model : listHeroModel) {
        if (anchor >= m_ListHeroHolder.size()) break;
        // A null model uses up no anchor, so the next hero moves forward. A missing anchor costs
        // its model the place, and a prefab that fails to load leaves its anchor empty.
        if (!model) continue;
        engine::GameObject* holder = m_ListHeroHolder[anchor].get();
        if (holder == nullptr) {
            engine::log::warn("CompanionHeroManager: companion anchor {} is gone", anchor);
            ++anchor;
            continue;
        }
        ++anchor;
        const std::shared_ptr<HeroModel> record = model->CalcStats();
        const auto prefab = GameUtilsLoaders::LoadPrefabHero(record->m_NameCode, true);
        if (!prefab) continue;
        engine::GameObject* object = prefab->instantiate(&holder->transform());
        object->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        HeroController* hero = object->getComponent<HeroController>();
        if (hero == nullptr) hero = object->addComponent<HeroController>();
        if (object->getComponent<CompanionHeroController>() == nullptr)
            object->addComponent<CompanionHeroController>();
        // The reset copies the base into the current record: the companion's stand and attack go in first.
        record->m_MoveSpeed = 0;
        record->m_Dmg = playerAtk;
        hero->IS_COMPANION = true;
        hero->m_HeroData = record;
        hero->m_HeroDataCurrent = record;
        hero->ResetHero();
        // Written after ResetHero, so these values hold whatever the reset puts there.
        hero->CAN_HITTED = false;
        hero->m_MoveSpeed = 0;
        hero->m_ATK = playerAtk;
        if (BloodBar* bar = hero->m_BloodBar.get()) bar->Hide();
        m_ListHeroModel.push_back(record);
        m_ListHeroes.push_back(hero);
    }
}
