// The full build label: who plays, which version, configuration set and game server; in test mode also the
// configuration version, the build date and the player's segments.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class AppVersionLabel : public engine::Component {
public:
    static constexpr double kUpdateDelaySeconds = 0.25;

    engine::Handle<engine::ui::Text> text;

    // "Live" for the live server, "Review" for the review server, "Test" for any other endpoint (the
    // development one, a local server, none at all).
    static std::string ServerEnvironment();
    // The label's text; throws when something it needs cannot be read.
    static std::string BuildVersionInfo();
    // Writes BuildVersionInfo into the label; a failure leaves the label as it was.
    void UpdateVersionInfo();

protected:
    void start() override;
};
