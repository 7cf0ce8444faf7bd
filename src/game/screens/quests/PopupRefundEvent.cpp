// The event refund popup and its template.
#include "game/screens/quests/PopupRefundEvent.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

// Builds a one-button notice and, when that button is pressed, credits an interrupted run's ruby,
// revives and stamina to the player's game data. The click handler runs the refund first and then
// removes the popup. The refund takes its amounts from the run state, clears that state, changes
// the game data, announces the new balances and saves them.
engine::GameObject* PopupRefundEvent::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupRefundEvent", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupRefundEvent>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 380.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 140.0f}, {460.0f, 50.0f}, 32.0f);
    title->setText(LanguageUtils::GetLocalizeString("notice", "NOTICE", LanguageCategory::Default));
    title->setBold(true);
    engine::ui::Text* message =
        PopupBuilder::Label("TxtMessage", body, {0.0f, 20.0f}, {460.0f, 140.0f}, 24.0f);
    message->setText(LanguageUtils::GetLocalizeString(
        "event_refund",
        "The event run could not finish. Its stamina and the ruby spent on revives are returned.",
        LanguageCategory::Default));
    message->setWrap(true);
    for (engine::ui::Text* text : {title, message})
        text->setColor(engine::Color::fromRgba8(236, 238, 246));
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", body, {0.0f, -120.0f}, {220.0f, 80.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(ok)->setText("OK");
    // The only way out gives the refund, so the back key does too.
    ok->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(ok, popup, &PopupRefundEvent::OnClickOk);
    root->setActive(false);
    return root;
}

void PopupRefundEvent::OnClickOk() {
    // Refund returns normally from its early exits as well, so the popup is removed even when
    // there was nothing to credit.
    Refund();
    RemovePopup();
}

void PopupRefundEvent::Refund() {
    GameDataManager* run = GameDataManager::getInstance();
    if (run == nullptr) {
        engine::log::error("Event refund: no run state; nothing refunded");
        return;
    }
    // The refund is read from the run before the saved run is cleared.
    const auto [ruby, revives, stamina] = run->GetRefundData();
    run->ClearMissionData();
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) {
        engine::log::error("Event refund: no game data; nothing refunded");
        return;
    }
    gameData->revive += revives;
    gameData->ruby += ruby;
    // Stamina is a separate object that may be absent; the ruby and revives are credited
    // regardless. The sum is floored at zero: 3 + 5 gives 8, while 2 with a change of -5 gives 0
    // and not -3.
    if (gameData->stamina) gameData->stamina->value = std::max(0, gameData->stamina->value + stamina);
    // Posted after all the fields have changed, so a listener that reads the balances during the
    // notification finds the new ones.
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    DBHelper::SaveGameData(gameData, false);
}
