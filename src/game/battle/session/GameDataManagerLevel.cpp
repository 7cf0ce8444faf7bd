// The run state's in-run experience and level-up cycle, coins, the endless-event coin reward and the run's
// reward bundle.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/OfferData.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"

namespace {

// Quarter-second pause shared by the level-up announcements, the experience refresh after
// DoLevelUp and the retries of delayed experience while the perk popup is open.
constexpr float kAnnounceDelay = 0.25f;

}  // namespace

// Looks up the level after the current one, so DoLevelUp has to raise m_Level before calling this.
float GameDataManager::NextLevelRequirement() const {
    return DBHelper::GetEXPIngameOfLevel(GetNormalizedIngameLevel(m_Level + 1));
}

// Reaching the threshold exactly is enough. isLevelingUp keeps a single announcement pending:
// experience gained meanwhile only adds up, and the flag stays set until CheckLevelUp finds the
// total below the requirement.
void GameDataManager::CollectInGameEXP(float exp) {
    m_InGameEXP += exp;
    if (!isLevelingUp && m_InGameEXP >= m_EXPToLevelUp) {
        isLevelingUp = true;
        engine::callAfterFixedDelay(
            kAnnounceDelay,
            [this] {
                if (m_OnLevelUp) m_OnLevelUp(m_Level);
            },
            aliveCheck());
    }
    if (m_OnUpdateEXP) m_OnUpdateEXP();
}

void GameDataManager::CollectInGameEXP(float exp, float delay) {
    engine::callAfterFixedDelay(
        delay,
        [this, exp] {
            // While the perk popup shows, the amount goes back into the queue for another 0.25
            // seconds instead of being added, so no level-up is announced on top of an open
            // choice.
            if (InGameManager::IS_SHOWING_POPUP_PERK)
                CollectInGameEXP(exp, kAnnounceDelay);
            else
                CollectInGameEXP(exp);
        },
        aliveCheck());
}

void GameDataManager::DoLevelUp() {
    // Kept before the field is overwritten below, because the old requirement is what gets paid.
    // The surplus carries over: 130 experience against a requirement of 100 leaves 30.
    const float requirement = m_EXPToLevelUp;
    ++m_Level;
    GameTracking::TrackCoreLevel(DBHelper::GetGameData().get(), m_Level);
    m_EXPToLevelUp = NextLevelRequirement();
    m_InGameEXP -= requirement;

    AnalyticsValues data;
    data["level"] = m_Level;
    data["game_mode"] = EnumToString(m_GameMode);
    data["chapter_id"] = std::to_string(m_CurWorld);
    data["run_id"] = m_RunID ? AnalyticsValue(*m_RunID) : AnalyticsValue();
    data["hero"] = m_CurHero ? m_CurHero->m_NameCode : std::string();
    data["hero_level"] = std::to_string(m_CurHero ? m_CurHero->m_Level : 0);
    // The boss_time key is present only during a boss fight and holds the time elapsed since the
    // boss appeared.
    if (InGameManager* services = InGameManager::Instance())
        if (InGameBase* root = services->GetCurrentGameBase(); root && root->m_IsFightingBoss)
            data["boss_time"] = static_cast<float>(engine::Time::time()) - m_TimeBossAppear;
    TkGameLog::LogEvent(TkGameLogCode::level_up_in_game, data);

    CallFuncDelay::CallFunc(
        kAnnounceDelay, true,
        [this] {
            if (m_OnUpdateEXP) m_OnUpdateEXP();
        },
        aliveCheck());
}

void GameDataManager::CheckLevelUp() {
    // One large gain can cover several levels. With 250 experience and requirements of 100 and
    // then 120, the first DoLevelUp leaves 150, which announces again here, and the second leaves
    // 30. The flag stays set between the two announcements.
    if (m_InGameEXP >= m_EXPToLevelUp) {
        engine::callAfterFixedDelay(
            kAnnounceDelay,
            [this] {
                if (m_OnLevelUp) m_OnLevelUp(m_Level);
            },
            aliveCheck());
    } else {
        isLevelingUp = false;
    }
}

float GameDataManager::CalcEXPPercent() {
    // Guards the division below. The replacement is written to the field, so later threshold
    // checks use 1 as well.
    if (m_EXPToLevelUp <= 0) m_EXPToLevelUp = 1;
    return m_InGameEXP / m_EXPToLevelUp;
}

void GameDataManager::CollectCoin(float coinValue) {
    m_CoinCollected += coinValue;
    if (m_OnUpdateCoin) m_OnUpdateCoin(m_CoinCollected);
    if (HeroController* hero = InGameManager::GetRandomHeroes()) hero->OnHeroCollectGold();
}

void GameDataManager::CollectEventEndlessCoin() {
    // The wave in progress does not count: wave 11 pays for 10 waves, while waves 0 and 1 pay
    // nothing and skip the coin callback.
    const int32_t waves = std::max(m_EventEndless_CurWave - 1, 0);
    if (waves < 1) return;
    double amount = 1;
    try {
        // With this formula text 5 waves give 4, since 0.04*25 is 1 and -1/2*8+8 is 4. Ten waves
        // give 6.4, and the result stays below 8 however long the run lasts.
        const auto formula = MyUtils::ParseConfigFunc(
            "event_endless_reward_coin_amount", "(-1/(1+0.04*wave_count*wave_count))* 8+8", {"wave_count"});
        amount = (*formula)({static_cast<double>(waves)});
    } catch (const MyUtils::FormulaError& e) {
        // The amount is still 1 at this point, so a formula that fails is logged and pays the
        // minimum.
        SimpleLog::LogError("event_endless_reward_coin_amount:", e.what());
    }
    // Must come before the max below, which would return a NaN first argument unchanged.
    if (!std::isfinite(amount)) amount = 1;
    amount = std::max(amount, 1.0);
    const double rate = DBHelper::GetConfigFloat("event_endless_reward_item_rate", 1.5f);
    // Halves go to the even neighbour (the default rounding mode).
    m_CoinCollected += static_cast<float>(std::nearbyint(amount));
    // Uses the unrounded amount. For 6.4 with a rate of 1.5 and difficulty 1 this adds 16 items,
    // where the rounded 6 would give 15.
    _EventItemCollected += static_cast<float>(std::nearbyint(amount * (rate + m_EventEndlessDifficultyID)));
    if (m_OnUpdateCoin) m_OnUpdateCoin(m_CoinCollected);
}

void GameDataManager::CollectOffer(const std::shared_ptr<OfferData>& offer) {
    SimpleLog::Log("Add reward");
    SimpleLog::LogObject(offer);
    // Created by the first offer of the run; later offers are merged into the same bundle.
    if (!m_GameReward) m_GameReward = std::make_shared<OfferData>();
    m_GameReward->AddOffer(offer);
}
