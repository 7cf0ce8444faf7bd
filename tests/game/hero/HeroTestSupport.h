// The hero tests' set-up: the rules fixture (real database file, configuration rows, a local guest) with an
// engine for the event bus, a fresh run-state stat model and empty hero caches; and builders of hero,
// gear, skill and trait rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/GlovesUtils.h"
#include "game/hero/HeroRoster.h"

namespace herotest {

struct Effect {
    int32_t level;
    const char* stat;
    float value;
};

inline std::shared_ptr<DBHeroConfig> heroConfig(int32_t heroId, const std::string& code,
                                                const std::vector<Effect>& effects = {}, int32_t rarity = 0,
                                                std::optional<std::string> uniqueSkill = std::nullopt) {
    auto row = std::make_shared<DBHeroConfig>();
    row->id = heroId;
    row->heroId = heroId;
    row->hero_name = code + " name";
    row->hero_name_code = code;
    row->hero_class = "Warrior";
    row->rarity = rarity;
    row->data = DBHeroData{};
    row->data->unlock_shard = heroId;
    HeroOwnedEffectData owned;
    for (const Effect& e : effects) {
        HeroOwnedEffect effect;
        effect.level = e.level;
        effect.stat = e.stat;
        effect.value = e.value;
        owned.list_owned_effect.push_back(effect);
    }
    row->owned_effect = owned;
    if (uniqueSkill) {
        row->unique_skill = HeroUniqueSkillData{};
        row->unique_skill->skill_name = uniqueSkill;
    }
    return row;
}

inline std::shared_ptr<DBPlayerHero> playerHero(const std::string& uid, const std::string& code,
                                                int32_t level, int32_t promotion = 1) {
    auto row = std::make_shared<DBPlayerHero>();
    row->uid = uid;
    row->hero_name_code = code;
    row->level = level;
    row->promotion = promotion;
    row->playerUid = "player-1";
    return row;
}

class HeroTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        resetHeroState();
    }
    void TearDown() override {
        resetHeroState();
        GameRulesTest::TearDown();
    }

    static void resetHeroState() {
        GameDataManager::getInstance()->m_HeroMainStat = HeroMainStatModel();
        GameDataManager::getInstance()->trait_synergy_boost.emplace();
        DBHelper::ClearHeroCaches();
        GlovesUtils::ResetCache();
    }

    // The player's hero rows become exactly `rows` (none: no hero at all), in the file and the cache.
    static void setPlayerHeroes(const RecordList<DBPlayerHero>& rows) {
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        DBHelper::ClearHeroCaches();
    }

    HeroMainStatModel& stats() { return GameDataManager::getInstance()->m_HeroMainStat; }

    // The engine's scheduler is the current one: delayed calls (the coalesced game-data write) run with it.
    void runFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            engine.step(0.1);
    }

    engine::Engine engine;
};

}  // namespace herotest
