// What the result popups (fusion, gear upgrade, hero upgrade, talent) share: a dimmer that closes the popup
// on a tap or the back key, a tap hint that shows a moment after the popup, and the show animations,
// gathered on the first show and started on each.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/BackButton.h"

namespace ResultPopupParts {

// The dimmer answers a tap and the back key with `popup.Hide()`, while the popup lives.
template <typename Popup>
void CloseOnTap(engine::ui::Image& dimmer, Popup& popup) {
    auto* close = dimmer.gameObject().addComponent<engine::ui::Button>();
    close->gameObject().addComponent<Utils::BackButton>();
    const engine::Handle<Popup> self(&popup);
    close->onClick().addListener([self] {
        if (Popup* live = self.get()) live->Hide();
    });
}

// Hides `hint` and shows it again `delay` real seconds later, on a call owned by `owner`.
void ShowHintLater(engine::Component& owner, engine::GameObject* hint, double delay);

// On the first call (`gathered` still false) collects the show animations at and below `root`.
void GatherShowAnimsOnce(const engine::GameObject* root, bool& gathered,
                         std::vector<engine::Handle<AnimShowUI>>& anims);

// Starts every show animation that still lives.
void StartShowAnims(const std::vector<engine::Handle<AnimShowUI>>& anims);

}  // namespace ResultPopupParts
