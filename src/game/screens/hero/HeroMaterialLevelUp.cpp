// Hero levelling with hero material, shared by the hero screens.
#include "game/screens/hero/HeroMaterialLevelUp.h"

#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorMgr.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace HeroMaterialLevelUp {

using DataServices::API::Response::LevelUpHeroResponse;

// Spends hero material on levels and passes the outcome to the player and to other screens. Tap
// checks the status, lets Spend turn units into EXP for the rules engine, and returns a reply only
// on success; the caller then has to call Announce itself. The functions keep no state between
// calls.
std::shared_ptr<LevelUpHeroResponse> Spend(const HeroLevelUpStatus& status, const HeroModel& hero,
                                           int32_t units) {
    return OfflineLogic::LevelUp(status, hero, units, units * kExpPerMaterial);
}

std::shared_ptr<LevelUpHeroResponse> Tap(const HeroLevelUpStatus& status, const HeroModel& hero) {
    // A refusal ends here, before the rules engine is asked, so no unit is spent.
    if (!status.can_upgrade) {
        ToastRefusal(status.error_code);
        return nullptr;
    }
    auto reply = Spend(status, hero, 1);
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowError(reply);
        return nullptr;
    }
    return reply;
}

void Announce(const std::string& heroUid) {
    // The map lives on this stack frame, so the pointer passed on is valid only until this
    // function returns.
    const IngameNotificationCenter::Values data{{"hero_uid", heroUid}};
    IngameNotificationCenter::DefaultCenter().PostNotification(GameConstants::GameEvent::EVENT_RELOAD_HERO,
                                                               &data);
    ScreenCalls::HeaderUpdates.callIfAny();
}

void ToastRefusal(int32_t errorCode) {
    if (Toast* toast = Toast::getInstance())
        toast->showToast(ErrorMgr::getErrorCodeString(errorCode), 1.0f, ToastType::Info);
}

std::string CountOf(int32_t current, int32_t required) {
    std::string text = std::to_string(current);
    text += "/";
    text += std::to_string(required);
    return text;
}

float FillOf(int32_t current, int32_t required) {
    // The cast comes before the division: 15 of 30 gives 0.5, where integer division would give 0.
    // The share is not capped, so 45 of 30 gives 1.5.
    return required <= 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(required);
}

}  // namespace HeroMaterialLevelUp
