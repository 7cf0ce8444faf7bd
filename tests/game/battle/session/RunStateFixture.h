// The run state over a saved-state set-up with a local guest, a headless engine and a seeded random
// service: perk rows written field by field, and a battle hero of known health at a known place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/PerkModel.h"
#include "game/services/GamePlayerPrefs.h"

namespace runstate {

// One perk row: `levels` active levels (0 for none), `passiveLevels` passive values (0 for none), the
// conditions and upgrades as comma-separated names.
struct PerkRow {
    PerkRow(std::string nameCode_, std::string category_ = "ActiveSkill", int levels_ = 5,
            int passiveLevels_ = 0, std::string cond_ = "", std::string upgrades_ = "", int actUnlock_ = 1,
            bool equipment_ = false, bool hero_ = false)
        : nameCode(std::move(nameCode_)),
          category(std::move(category_)),
          levels(levels_),
          passiveLevels(passiveLevels_),
          cond(std::move(cond_)),
          upgrades(std::move(upgrades_)),
          actUnlock(actUnlock_),
          equipment(equipment_),
          hero(hero_) {}

    std::string nameCode;
    std::string category;
    int levels;
    int passiveLevels;
    std::string cond;
    std::string upgrades;
    int actUnlock;
    bool equipment;
    bool hero;
};

inline std::shared_ptr<DBPerk> perkRow(const PerkRow& spec, int32_t id) {
    auto row = std::make_shared<DBPerk>();
    row->id = id;
    row->name = spec.nameCode;
    row->name_code = spec.nameCode;
    row->category = spec.category;
    std::optional<ActivePerkStat>* levels[] = {&row->active_lv1, &row->active_lv2, &row->active_lv3,
                                               &row->active_lv4, &row->active_lv5};
    for (int i = 0; i < spec.levels && i < 5; ++i) {
        ActivePerkStat stat;
        stat.dmgRatio = static_cast<float>(i + 1);
        *levels[i] = stat;
    }
    if (spec.passiveLevels > 0) {
        PassiveStatDetail detail;
        detail.passive_stat = "bonus_atk";
        detail.passive_values.assign(static_cast<size_t>(spec.passiveLevels), 0.1f);
        row->passive_level_values = PassiveStatData{{detail}};
    }
    if (!spec.cond.empty()) row->perk_cond = spec.cond;
    if (!spec.upgrades.empty()) row->upgrade_info = spec.upgrades;
    row->act_unlock = spec.actUnlock;
    PerkData data;
    data.equipment = spec.equipment ? 1 : 0;
    data.hero = spec.hero ? 1 : 0;
    row->data = data;
    return row;
}

class RunStateTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(20261227);
        DBHelper::ClearHeroCaches();
        makeGuest();
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight")});
        GameDataManager::RegisterPerkImages(engine.resources());
        manager = GameDataManager::getInstance();
    }
    void TearDown() override {
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        DBHelper::ClearHeroCaches();
        GameRulesTest::TearDown();
    }

    // Replaces the perk table with these rows (ids in order) and gives each the chance weight 10.
    static void setPerks(const std::vector<PerkRow>& specs) {
        RecordList<DBPerk> rows;
        RecordList<DBPerkChance> chances;
        for (const PerkRow& spec : specs) {
            rows.push_back(perkRow(spec, static_cast<int32_t>(rows.size()) + 1));
            auto chance = std::make_shared<DBPerkChance>();
            chance->id = static_cast<int32_t>(chances.size()) + 1;
            chance->perk = spec.nameCode;
            chance->data = OrderedMap<std::string, int32_t>();
            (*chance->data)["0"] = 10;
            chances.push_back(chance);
        }
        DBHelper::SaveConfigs(rows);
        DBHelper::SaveConfigs(chances);
    }

    // A battle hero of full health 500 and current health `hp`, at (x, y), linked as the battle's hero.
    HeroController* makeHero(double hp = 500, float x = 0, float y = 0) {
        engine::GameObject* object = engine::GameObject::create("Hero");
        object->transform().setPosition({x, y, 0.0f});
        auto* hero = object->addComponent<HeroController>();
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_MaxHP = 500;
        record.m_HP = 500;
        hero->SetHeroData(record);
        hero->m_HeroDataCurrent->m_HP = hp;
        InGameManager::getInstance()->m_Hero = hero;
        return hero;
    }

    engine::Engine engine;
    GameDataManager* manager = nullptr;
};

}  // namespace runstate
