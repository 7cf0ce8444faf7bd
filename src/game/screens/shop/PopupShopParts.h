// What the shop popup and the in-battle shop popup share: the backdrop under the catalogue, the header
// with the title and the no-ads button, taking the input focus with the money listener, and closing.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "game/core/GameEvent.h"
#include "game/ui/ScreenCalls.h"

namespace UI::Shop::PopupShopParts {

// The backdrop filling `root`, behind everything else on it.
void Backdrop(engine::GameObject* root);
// The header along the top of `root` with the shop title (kept in `title`); answers the header.
engine::GameObject* Header(engine::GameObject* root, engine::GameObject** title);
// The header's no-ads button.
engine::ui::Button* NoAdsButton(engine::GameObject* header);

// Makes the popup the input's selected object.
void TakeInputFocus(engine::GameObject& popup);

// A listener of money updates that calls `popup.OnUpdateMoney()` while the popup lives.
template <typename Popup>
engine::Subscription ObserveMoney(Popup& popup) {
    const engine::Handle<Popup> self(&popup);
    return engine::notifications().AddObserver(std::string(GameConstants::GameEvent::UPDATE_MONEY),
                                               [self](const engine::Notification&) {
                                                   if (Popup* live = self.get()) live->OnUpdateMoney();
                                               });
}

// Removes the popup, tells the shop closed and gives the header its popup count back.
template <typename Popup>
void Close(Popup& popup) {
    popup.RemovePopup();
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_SHOP_CLOSE, &popup);
    ScreenCalls::HeaderHidesAPopup.callIfAny();
}

}  // namespace UI::Shop::PopupShopParts
