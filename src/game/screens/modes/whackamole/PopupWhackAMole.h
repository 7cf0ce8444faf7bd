// The whack-a-mole popup over the home screen, holding the play panel; and the popup of its rules, shown
// by itself on the first visit. The home battle's camera is off while the popup is shown.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/modes/whackamole/WhackAMolePlayPanel.h"
#include "game/ui/SingletonPopup.h"

class PopupWhackAMole : public SingletonPopup<PopupWhackAMole> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/MiniEvent/WhackAMole/PopupWhackAMole";
    static constexpr const char* kObjectName = "PopupWhackAMole";
    static constexpr const char* kFirstOpenKey = "is_first_time_open_{0}";

    static PopupWhackAMole* getInstance();
    static engine::GameObject* BuildTemplate();
    // What the special-event hub's card calls: the popup, created on first use, shown.
    static PopupWhackAMole* ShowPopup();

    engine::Handle<WhackAMolePlayPanel> whackAMolePlayPanel;

    // The daily check of the event, then the rules on the first visit.
    void Show() override;
    // Refused with a toast while a game runs; otherwise the token refill restarts and the popup hides.
    void Hide() override;
    void OnClickOpenPopupRule();

protected:
    void onEnable() override;
    void onDisable() override;
};

class PopupWhackAMoleRule : public SingletonPopup<PopupWhackAMoleRule> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/MiniEvent/WhackAMole/PopupWhackAMoleRule";
    static constexpr const char* kObjectName = "PopupWhackAMoleRule";

    static PopupWhackAMoleRule* getInstance();
    static engine::GameObject* BuildTemplate();
};
