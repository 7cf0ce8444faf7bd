// A battle map's background, so far as the fight start uses it: the map is put back where it began for a
// new fight. Scrolling themed backgrounds build on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class MapBgController : public engine::Component {
public:
    // Back to the local position the map had when it was first woken.
    virtual void ResetMap();

protected:
    void awake() override;

private:
    engine::Vec3 startPosition_{};
};
