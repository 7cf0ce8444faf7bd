// Binds the device's back key (Escape) to the button on the same object. A press goes to the bindings of
// the highest rank that are active: each of them clicks its button, so two open popups that carry a
// popup binding both close, while a message box over them takes the key alone and the popups beneath
// stay. A binding that became active in the press's frame (a popup opened by another binding's click)
// does not take that press, so one press never runs down a chain of popups.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Utils {

class BackButton : public engine::Component {
public:
    // Who takes a press: only the bindings of the highest rank active when it went down.
    enum class Rank : uint8_t {
        Popup,    // the closes of popups and screens: all of them click together
        Message,  // the message box's answer: over every popup
        Overlay,  // a layer over everything, such as a test ad
    };

    // True when a binding took the back press of the current frame.
    static bool PressTakenThisFrame();

    void setRank(Rank rank) { rank_ = rank; }
    Rank rank() const { return rank_; }
    // The overlay rank: the binding takes the key alone while it is enabled.
    void setExclusive(bool exclusive) { rank_ = exclusive ? Rank::Overlay : Rank::Popup; }
    bool exclusive() const { return rank_ == Rank::Overlay; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // The highest rank among the bindings that were active before `frame`, decided once per frame.
    static Rank PressRank(int64_t frame);
    int64_t enabledFrame_ = -1;
    Rank rank_ = Rank::Popup;
};

}  // namespace Utils
