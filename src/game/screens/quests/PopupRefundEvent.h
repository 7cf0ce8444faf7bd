// The refund of an event run that could not finish: its OK button gives back what the run took (the
// stamina of the event, the ruby spent on revives and the revives) and closes.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/SingletonPopup.h"

class PopupRefundEvent : public SingletonPopup<PopupRefundEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Event/PopupRefundEvent";

    static PopupRefundEvent* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupRefundEvent");
    }
    static engine::GameObject* BuildTemplate();

    // Refunds, then removes the popup.
    void OnClickOk();
    // Reads the run's refund data, clears the saved run, then adds back the revives, the ruby and the
    // stamina (never below 0) and saves the game data.
    static void Refund();
};
