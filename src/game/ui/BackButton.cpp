// The back-key binding.
#include "game/ui/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"

namespace Utils {

int64_t& BackButton::takenFrame() {
    static int64_t frame = -1;
    static const engine::ResetEntry reset("back button press", engine::ResetStage::Instances,
                                          [] { frame = -1; });
    return frame;
}

int32_t& BackButton::exclusiveCount() {
    static int32_t count = 0;
    static const engine::ResetEntry reset("exclusive back buttons", engine::ResetStage::Instances,
                                          [] { count = 0; });
    return count;
}

bool BackButton::PressTakenThisFrame() {
    return takenFrame() == engine::Time::frameCount();
}

void BackButton::setExclusive(bool exclusive) {
    exclusive_ = exclusive;
    const bool count = exclusive_ && isActiveAndEnabled();
    if (count == counted_) return;
    counted_ = count;
    exclusiveCount() += count ? 1 : -1;
}

void BackButton::onEnable() {
    enabledFrame_ = engine::Time::frameCount();
    if (exclusive_ && !counted_) {
        counted_ = true;
        ++exclusiveCount();
    }
}

void BackButton::onDisable() {
    if (!counted_) return;
    counted_ = false;
    if (exclusiveCount() > 0) --exclusiveCount();
}

void BackButton::update() {
    // A binding that appeared during the press's frame (a popup opened by another binding's click) did not
    // see the key go down, so one press never runs down a chain of popups.
    const int64_t frame = engine::Time::frameCount();
    if (!engine::Input::backPressed() || enabledFrame_ == frame) return;
    if (exclusiveCount() > 0 && !exclusive_) return;
    takenFrame() = frame;
    engine::log::info("Back key clicks {}", gameObject().path());
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) button->onClick().invoke();
}

}  // namespace Utils
