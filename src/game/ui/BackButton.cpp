// The back-key binding.
#include "game/ui/BackButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Utils {

namespace {

int32_t layerOf(const BackButton& back) {
    auto* canvas = back.gameObject().getComponentInParent<engine::ui::Canvas>();
    return canvas != nullptr ? canvas->effectiveSortingOrder() : 0;
}

}  // namespace

std::vector<engine::Handle<BackButton>>& BackButton::enabled() {
    static std::vector<engine::Handle<BackButton>> list;
    return list;
}

int64_t& BackButton::takenFrame() {
    static int64_t frame = -1;
    static const engine::ResetEntry reset("back button press", engine::ResetStage::Instances,
                                          [] { frame = -1; });
    return frame;
}

bool BackButton::PressTakenThisFrame() {
    return takenFrame() == engine::Time::frameCount();
}

void BackButton::onEnable() {
    enabled().emplace_back(this);
}

void BackButton::onDisable() {
    auto& list = enabled();
    std::erase_if(list,
                  [this](const engine::Handle<BackButton>& entry) { return !entry || entry.get() == this; });
}

BackButton* BackButton::Top() {
    BackButton* top = nullptr;
    int32_t topLayer = 0;
    for (const auto& entry : enabled()) {
        BackButton* back = entry.get();
        if (back == nullptr || !back->gameObject().activeInHierarchy()) continue;
        const int32_t layer = layerOf(*back);
        if (top == nullptr || layer >= topLayer) {
            top = back;
            topLayer = layer;
        }
    }
    return top;
}

void BackButton::update() {
    // One click per press: a button that closes its popup must not hand the press to the next one.
    const int64_t frame = engine::Time::frameCount();
    if (!engine::Input::backPressed() || handledFrame_ == frame || Top() != this) return;
    for (const auto& entry : enabled())
        if (BackButton* back = entry.get()) back->handledFrame_ = frame;
    takenFrame() = frame;
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) button->onClick().invoke();
}

}  // namespace Utils
