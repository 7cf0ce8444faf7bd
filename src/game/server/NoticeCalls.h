// What the error display and the connection gate ask of the screens above them: the message box (one or
// two buttons), the busy overlay, and the offers of the missing gold or ruby. The popups install their
// answers at start-up; while a slot is empty nothing is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/UpCall.h"

// The player's choice in the out-of-gold offer.
enum class BuyGoldResult : int32_t {
    Ruby = 0,
    Ads = 1,
    Shop = 2,
    Cancel = 3,
};

namespace NoticeCalls {

// The one-button message box; its title shows upper-cased.
inline constinit UpCall<void(const std::string& text, const std::string& title, const std::string& button,
                             std::function<void()> onClick, bool disableHide)>
    ShowsMessage;
// The two-button message box, its title as given.
inline constinit UpCall<void(const std::string& text, const std::string& title, const std::string& leftButton,
                             std::function<void()> onClickLeft, const std::string& rightButton,
                             std::function<void()> onClickRight, bool disableHide)>
    ShowsChoice;
// The busy overlay with its message, and its hiding.
inline constinit UpCall<void(const std::string& text)> ShowsLoading;
inline constinit UpCall<void()> HidesLoading;
// The offer of the missing gold, reporting the player's choice.
inline constinit UpCall<void(int32_t goldNeed, std::function<void(BuyGoldResult)> onChoice)> OffersGold;
// The offer of the missing ruby; `callback` runs as the popup's own callback does.
inline constinit UpCall<void(int32_t rubyNeed, bool ingame, std::function<void()> callback)> OffersRuby;

}  // namespace NoticeCalls
