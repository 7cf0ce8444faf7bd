// The special-event hub: one card per unlocked mini-event in a vertical scroll view. Showing it runs the
// mini-events' new-day check; opening the dice board or whack-a-mole from a card closes it.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/modes/minievents/MiniEventButton.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

enum class SpecialEventCategory : int32_t { Monopoly = 0, WhackAMole = 1, PunBall = 2 };

class PopupSpecialEvent : public SingletonPopup<PopupSpecialEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/SpecialEvent/PopupSpecialEvent";
    static constexpr const char* kObjectName = "PopupSpecialEvent";
    // The card colours and pictures.
    static constexpr const char* kTemplateData = "templates/ui/PopupSpecialEvent.json";
    // Real seconds between a hide and the popup going away, while the hide animation plays.
    static constexpr float kHideDelay = 0.1f;

    static PopupSpecialEvent* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<MiniEventMonopoly> monopoly;
    engine::Handle<MiniEventWhackAMole> whackAMole;
    engine::Handle<MiniEventPunBall> punBall;

    void Show() override;
    // Plays the hide animation and hides 0.1 s of real time later, unless shown again before then.
    void Hide() override;
    // Shows the card of each unlocked event, and only those.
    void UpdateUI();
    void ScrollToCategory(SpecialEventCategory category);

protected:
    void awake() override;

private:
    // Counts shows, so that a hide scheduled before the latest show does not close it.
    uint64_t shows_ = 0;
};
