// The "Online only" band of a button whose feature runs on the game server's clock: shown while that clock
// cannot be had, so the player sees why before tapping; a tap then gets a message naming the reason instead
// of a bare "no connection". The band follows the connection as it comes and goes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class OnlineOnlyCaption : public engine::Component {
public:
    static constexpr const char* kBandName = "OnlineOnly";

    // What the feature needs of the server's clock.
    enum class Need {
        // The synced clock, or a connection to sync it over.
        SyncedClock,
        // A fresh fetch of the server's time at every tap: a connection.
        FreshServerTime,
    };

    // Adds the band across the foot of `button` (`bandHeight` high, text `fontSize`); null without a button.
    static OnlineOnlyCaption* Attach(engine::GameObject* button, Need need, float bandHeight = 24.0f,
                                     float fontSize = 11.0f);
    // Whether what `need` names can be had now.
    static bool Available(Need need);
    // The message of a tap while it cannot: titled "Online only", the text of `reasonCode` (category Home).
    static void ShowWhy(const std::string& reasonCode, const std::string& fallback);

    // The band is up.
    bool Shown() const;
    Need need = Need::SyncedClock;
    engine::Handle<engine::GameObject> m_Band;
    engine::Handle<engine::ui::Text> m_Label;

protected:
    void onEnable() override { refresh(); }
    void update() override { refresh(); }

private:
    void refresh();
};
