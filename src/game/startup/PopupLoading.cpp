// Showing and hiding the busy overlay.
#include "game/startup/PopupLoading.h"

#include "engine/core/GameObject.h"

// Drives the overlay through two named delayed steps, "reveal" and "hide", so that a later call
// can cancel one still waiting; a live instance is used before one is asked for by name.
PopupLoading* PopupLoading::getInstance() {
    if (PopupLoading* live = instance().get()) return live;
    return SingletonObject::getInstance("PopupLoading");
}

void PopupLoading::awake() {
    SingletonObject::awake();
}

void PopupLoading::ShowWithMsg(const std::string& msg) {
    PopupLoading* overlay = getInstance();
    // A hide still waiting from an earlier call would otherwise switch this new show off.
    overlay->cancelDelayed("hide");
    overlay->cancelDelayed("reveal");
    overlay->message_ = msg;
    overlay->gameObject().setActive(true);
    overlay->visible_ = false;
    overlay->callDelayed(
        0.5, engine::TimeKind::Real, [overlay] { overlay->visible_ = true; }, "reveal");
}

void PopupLoading::HidePopup() {
    PopupLoading* overlay = getInstance();
    overlay->cancelDelayed("hide");
    overlay->callDelayed(
        0.2, engine::TimeKind::Real,
        [overlay] {
            // A wait shorter than 0.5 s ends here before its reveal has run, so the visible part
            // never flashes up.
            overlay->cancelDelayed("reveal");
            overlay->visible_ = false;
            overlay->gameObject().setActive(false);
        },
        "hide");
}
