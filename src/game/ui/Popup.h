// The older self-animating popup base (the message box, the clear-data popup): its panel scales in and out
// in real time over a fading dimmer, and every close destroys the popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class Popup : public engine::Component {
public:
    engine::Handle<engine::ui::Image> popup;    // the panel that scales in and out
    engine::Handle<engine::ui::Image> popupBG;  // the dimmer behind it

    // Activates the popup and pops the panel in (1.2 in 0.2 s, then 1 in 0.1 s) while the dimmer fades to
    // 200/255 in 0.5 s. A show during a closing animation stops that close: the popup stays alive.
    virtual void Show();
    // Pops the panel out (1.2 in 0.1 s, then 0 in 0.1 s), then destroys the popup; the dimmer fades out.
    virtual void Hide();
    // Between Hide and the destroy that ends it.
    bool IsClosing() const { return closing_; }

    // Gives the active buttons below the popup their click sound.
    void AddSoundClickForButtons();

protected:
    void start() override { AddSoundClickForButtons(); }

private:
    void stopAnimations();
    bool closing_ = false;
};
