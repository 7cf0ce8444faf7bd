// A label showing "v." and the application version.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class LbVersion : public engine::Component {
public:
    engine::Handle<engine::ui::Text> lbVersion;

    // Takes the text label of its object when none is set, and writes "v." + the version into it.
    void UpdateVersion();

protected:
    void awake() override { UpdateVersion(); }
};
