// Typed events of heroes, gear and skins.
#include <exception>

#include "engine/time/Clock.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TkGameLogEvents.h"
#include "game/services/TrackingCalls.h"

using tkgamelog::Present;
using tkgamelog::Send;
using tkgamelog::Text;

namespace {

// Reports hero, skin and error events through Send. Hero events that need just a name share
// logHero, while LogBuySkin and LogChooseSkin take their texts from skinData. Those two refuse a
// null skin through Present, and LogUnlockSkin turns missing records into a logged error, so in
// these cases no event goes out.
void logHero(const char* eventName, const std::string& heroNameCode) {
    Send(eventName, AnalyticsValues{{"hero_namecode", heroNameCode}});
}

// Each text may be absent, and one absent text is enough to have the whole event dropped at
// sending.
AnalyticsValues skinData(const DBSkin& skin) {
    return AnalyticsValues{{"name_code", Text(skin.name_code)},
                           {"item_code", Text(skin.item_code)},
                           {"skin_name", Text(skin.skin_name)}};
}

}  // namespace

// The unnamed sixth argument isn't sent. Seven integers stand side by side, so a swapped pair
// compiles and lands under the wrong key.
void TkGameLog::LogLevelUpHero(const std::string& heroNameCode, int32_t heroMaterial, int32_t levelBefore,
                               int32_t expBefore, int32_t expRequire, int32_t, int32_t levelAfter,
                               int32_t expAfter) {
    Send(TkGameLogCode::level_up_hero, AnalyticsValues{{"hero_namecode", heroNameCode},
                                                       {"level_before", levelBefore},
                                                       {"exp_before", expBefore},
                                                       {"exp_require", expRequire},
                                                       {"level_after", levelAfter},
                                                       {"exp_after", expAfter},
                                                       {"hero_material", heroMaterial}});
}

// The keys differ from the arguments: promotion goes out as hero_evolve and shards as hero_shard.
void TkGameLog::LogEvolveHero(const std::string& heroNameCode, int32_t promotion, int32_t shards) {
    Send(
        TkGameLogCode::evolve_hero,
        AnalyticsValues{{"hero_namecode", heroNameCode}, {"hero_evolve", promotion}, {"hero_shard", shards}});
}

void TkGameLog::LogUnlockhero(const std::string& heroNameCode) {
    logHero(TkGameLogCode::unlock_hero, heroNameCode);
}

void TkGameLog::LogAutoEquip(const std::string& heroNameCode) {
    logHero(TkGameLogCode::auto_equip, heroNameCode);
}

void TkGameLog::LogErrorCode(int32_t errorCode) {
    Send(TkGameLogCode::show_error, AnalyticsValues{{"error_code", errorCode}});
}

void TkGameLog::LogBuySkin(const DBSkin* skin) {
    if (!Present(skin, "LogBuySkin", "skin")) return;
    AnalyticsValues data = skinData(*skin);
    // The price is looked up by rarity with -1 as the fallback, so sums over price have to leave
    // -1 out.
    data.set("price", TrackingCalls::SkinPrice.callOr(-1, skin->rarity));
    Send(TkGameLogCode::buy_skin, data);
}

// Needs both the game data and its progress record; a missing one is thrown and caught here, so
// nothing is sent and the caller gets no error.
void TkGameLog::LogUnlockSkin(const DBGameData* gameData) {
    try {
        if (gameData == nullptr) throw std::invalid_argument("no game data");
        if (!gameData->data) throw std::invalid_argument("no progress record");
        // Counted from init_time: 90 minutes after it gives 90, and a clock set behind it gives a
        // negative value.
        const double minutes = (engine::Clock::UtcNow() - gameData->data->init_time).TotalMinutes();
        const AnalyticsValues data{{"time_elapse", minutes},
                                   {"level", gameData->level},
                                   // the user data keys of the best world and its time
                                   {"best_world", DBHelper::GetUserProperty("best_world", "")},
                                   {"best_world_room", DBHelper::GetUserProperty("best_world_time", "")}};
        Send(TkGameLogCode::unlock_skin, data);
    } catch (const std::exception& e) {
        // Standard exceptions from the property reads and the send end here too, so they don't
        // interrupt the unlock itself.
        SimpleLog::LogError("LogUnlockSkin:", e.what());
    }
}

void TkGameLog::LogChooseSkin(const DBSkin* skin) {
    if (!Present(skin, "LogChooseSkin", "skin")) return;
    Send(TkGameLogCode::choose_skin, skinData(*skin));
}

void TkGameLog::LogPlaySkin(const std::string& heroSkin, const std::string& weaponSkin, const RoomModel*) {
    Send(TkGameLogCode::choose_skin, AnalyticsValues{{"hero_skin", heroSkin}, {"weapon_skin", weaponSkin}});
}
