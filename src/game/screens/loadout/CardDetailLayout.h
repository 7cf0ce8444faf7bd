// The layout the pet and skill detail popups share: the frame, the card's head (name, close button, picture
// on its rarity box, favourite mark, previous and next buttons, level-up effect, rarity), the level with its
// shard bar, stat rows and the four upgrade buttons; and the hide that waits for the closing animation.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/LanguageCategory.h"
#include "game/screens/loadout/ShardCardView.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

namespace CardDetailLayout {

// A white label that takes no taps; `position` from the parent's centre.
engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize,
                        engine::ui::Alignment alignment = engine::ui::Alignment::MiddleCenter);

// A row at height `y` with `caption` on the left; returns the value label on the right, named `name`.
engine::ui::Text* StatRow(const std::string& name, engine::GameObject* body, float y,
                          const std::string& caption);

// The popup's root `name` carrying a new P, the dimmer and the panel "Popup" with the show animation;
// returns the panel.
template <class P>
engine::GameObject* BuildFrame(const std::string& name, P*& popup) {
    engine::GameObject* root = PopupBuilder::Root(name, PopupOrder::Noti);
    popup = root->addComponent<P>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1000.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    return body;
}

// The names of the head's parts that tell which kind of card it shows.
struct HeadNames {
    std::string picture;
    std::string favourite;
    std::string prev;
    std::string next;
};

// The head's parts that the view does not keep.
struct Head {
    engine::ui::Image* picture = nullptr;
    engine::GameObject* favourite = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* prev = nullptr;
    engine::ui::Button* next = nullptr;
};

// The head with the picture centred at height `y`; the name, rarity box, rarity and level-up effect are kept
// in `view`.
Head BuildHeadParts(ShardCardView& view, engine::GameObject* body, float y, const HeadNames& names);

// The head, its close button sent to the popup's Hide and its arrows to `prev` and `next`.
template <class P>
Head BuildHead(P* popup, engine::GameObject* body, float y, const HeadNames& names, void (P::*prev)(),
               void (P::*next)()) {
    const Head head = BuildHeadParts(*popup, body, y, names);
    PopupBuilder::OnClick(head.close, popup, &P::Hide);
    PopupBuilder::OnClick(head.prev, popup, prev);
    PopupBuilder::OnClick(head.next, popup, next);
    return head;
}

// "Level", the level and the shard bar at height `y`, kept in `view`.
void BuildLevelRow(ShardCardView& view, engine::GameObject* body, float y);

struct UpgradeButtons {
    engine::ui::Button* equip = nullptr;
    engine::ui::Button* remove = nullptr;
    engine::ui::Button* enhance = nullptr;
    engine::ui::Button* fuse = nullptr;
};

// The button holder with equip, remove, enhance (with its notice) and fuse, their captions read in
// `category`, kept in `view`.
UpgradeButtons BuildUpgradeButtonParts(ShardCardView& view, engine::GameObject* body,
                                       LanguageCategory category);

// The upgrade buttons, their taps sent to the popup's OnClickEquip, OnClickRemove, OnClickEnhance and
// OnClickFuse.
template <class P>
void BuildUpgradeButtons(P* popup, engine::GameObject* body, LanguageCategory category) {
    const UpgradeButtons buttons = BuildUpgradeButtonParts(*popup, body, category);
    PopupBuilder::OnClick(buttons.equip, popup, &P::OnClickEquip);
    PopupBuilder::OnClick(buttons.remove, popup, &P::OnClickRemove);
    PopupBuilder::OnClick(buttons.enhance, popup, &P::OnClickEnhance);
    PopupBuilder::OnClick(buttons.fuse, popup, &P::OnClickFuse);
}

// Plays the closing animation and hides the popup 0.1 s of real time later.
template <class P>
void HideAfterAnimation(P* popup) {
    const engine::Handle<P> self(popup);
    CallFuncDelay::CallFunc(0.1f, true, [self] {
        if (P* live = self.get()) live->SingletonPopup<P>::Hide();
    });
    if (AnimShowUI* anim = popup->animShowUI.get()) anim->AnimHide();
}

}  // namespace CardDetailLayout
