// The back key's last resort: a press that no back button took asks "Quit the game?" in the message box;
// its confirm button ends the game, and a back press while it is up answers its cancel button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/PopupMessage.h"

class BackKeyQuit : public engine::Component {
public:
    static constexpr const char* kQuestion = "Quit the game?";

    // A persistent object "BackKeyQuit" carrying one (the live one when there is one).
    static BackKeyQuit* Install();

    // The open quit question, or null.
    PopupMessage* Question() const;

protected:
    // After every update, so the back buttons have had the press first.
    void lateUpdate() override;

private:
    void ask();
    engine::Handle<PopupMessage> question_;
};
