// The grey-out look of an interface element: while the component is enabled every image under its object
// is drawn in shades of grey (a locked, not owned or unavailable item).
#pragma once

#include "engine/core/Component.h"

class UIEffect : public engine::Component {
protected:
    void onEnable() override { apply(true); }
    void onDisable() override { apply(false); }

private:
    void apply(bool grey);
};
