// The back-key binding.
#include "game/ui/BackButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"

namespace Utils {

namespace {

// Holds the back-key state that the bindings share. Enabling and disabling keep the list, and each
// binding's update compares its own rank with the rank decided for the frame before it clicks.
// PressTakenThisFrame lets other code ask whether a binding has already used the press.
struct Bindings {
    std::vector<BackButton*> enabled;  // every binding active and enabled now
    int64_t takenFrame = -1;
    int64_t rankFrame = -1;  // the frame whose press rank is decided
    BackButton::Rank rank = BackButton::Rank::Popup;
};

Bindings& bindings() {
    static Bindings state;
    static const engine::ResetEntry reset("back buttons", engine::ResetStage::Instances,
                                          [] { state = Bindings{}; });
    return state;
}

}  // namespace

bool BackButton::PressTakenThisFrame() {
    return bindings().takenFrame == engine::Time::frameCount();
}

// With a popup binding enabled in frame 10 and a message binding in frame 12, a press in frame 12
// ranks as Popup and one in frame 13 as Message.
BackButton::Rank BackButton::PressRank(int64_t frame) {
    Bindings& state = bindings();
    // The first answer stands for the whole frame. A message box that closes on its click leaves
    // the list at once, and a fresh count would then hand the same press to the popups beneath.
    if (state.rankFrame == frame) return state.rank;
    Rank highest = Rank::Popup;
    for (const BackButton* binding : state.enabled)
        if (binding->enabledFrame_ != frame) highest = std::max(highest, binding->rank_);
    state.rankFrame = frame;
    state.rank = highest;
    return highest;
}

void BackButton::onEnable() {
    enabledFrame_ = engine::Time::frameCount();
    bindings().enabled.push_back(this);
}

void BackButton::onDisable() {
    std::vector<BackButton*>& enabled = bindings().enabled;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

void BackButton::update() {
    const int64_t frame = engine::Time::frameCount();
    if (!engine::Input::backPressed() || enabledFrame_ == frame) return;
    if (rank_ != PressRank(frame)) return;
    // Marked before the click, so handlers run by it already see the press as taken; it is marked
    // even when the object has no button.
    bindings().takenFrame = frame;
    engine::log::info("Back key clicks {}", gameObject().path());
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) button->onClick().invoke();
}

}  // namespace Utils
