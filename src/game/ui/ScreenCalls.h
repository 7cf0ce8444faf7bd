// What the interface toolkit, the rules and the fight ask of the screens above them: the home screen counts
// open popups, checks its feature and new-gear notices, opens the shop and lends its layers; the header
// shows the currencies or hides; the hand tutorial hides; the gift-code popup opens. Each screen installs its
// answers at start-up; while a slot is empty its call does nothing and answers none.
#pragma once

#include "engine/core/Handle.h"
#include "game/core/UpCall.h"

namespace engine {
class Component;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace ScreenCalls {

// A popup that counts opened: the component that counted it (to hand back when it hides), or none.
inline constinit UpCall<engine::Handle<engine::Component>()> HomePopupShown;
// That popup hid: the component that counted it takes the count back.
inline constinit UpCall<void(const engine::Handle<engine::Component>& countedBy)> HomePopupHidden;
// The home screen checks which features show a notice.
inline constinit UpCall<void()> HomeChecksNotices;
// The home screen's quest button alone shows whether a daily quest can be claimed (the counters call it;
// unlike the whole check it records no login).
inline constinit UpCall<void()> HomeChecksQuestNotice;
// The home screen opens its shop.
inline constinit UpCall<void()> HomeOpensShop;
// The home screen's main area and its effects layer; null without them.
inline constinit UpCall<engine::ui::RectTransform*()> HomeMainArea;
inline constinit UpCall<engine::ui::RectTransform*()> HomeEffectsLayer;
// The home screen shows its new-gear notice when there is new gear.
inline constinit UpCall<void()> HomeChecksNewGear;
// The header shows the stored currencies again, or hides.
inline constinit UpCall<void()> HeaderUpdates;
inline constinit UpCall<void()> HeaderHides;
// The header shows the stored currencies again only when one is already there (HeaderUpdates makes one).
inline constinit UpCall<void()> HeaderUpdatesIfAny;
// The live header, if there is one (none is made), counts a popup shown over it or hidden again.
inline constinit UpCall<void()> HeaderShowsAPopup;
inline constinit UpCall<void()> HeaderHidesAPopup;
// The header unfolds, in full or with only the money.
inline constinit UpCall<void()> HeaderShows;
inline constinit UpCall<void()> HeaderShowsOnlyMoney;
// The hand tutorial hides unless the popup `showing` is the hand itself.
inline constinit UpCall<void(const void* showing)> HideHandTutorial;
// The gift-code popup opens (the settings popup's gift-code button).
inline constinit UpCall<void()> GiftCodeOpens;

}  // namespace ScreenCalls
