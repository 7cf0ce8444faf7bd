// The dice board's popup: the board with its reward track. Showing it runs the event's new-day check and
// turns the home battle's camera off; a close is refused while a roll plays and starts the refill loop.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/modes/monopoly/MonopolySpinPanel.h"
#include "game/ui/SingletonPopup.h"

class PopupMonopoly : public SingletonPopup<PopupMonopoly> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/MiniEvent/Monopoly/PopupMonopoly";
    static constexpr const char* kObjectName = "PopupMonopoly";

    static PopupMonopoly* getInstance();
    static engine::GameObject* BuildTemplate();
    // The way in for the screens that open the dice board: the popup, built on first use, shown.
    static PopupMonopoly* ShowPopup();

    engine::Handle<MonopolySpinPanel> monopolySpinPanel;

    void Show() override;
    void Hide() override;
};
