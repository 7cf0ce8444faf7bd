// An element or medal badge: the icon, its border and a count with an optional background behind it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HeroElement : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgElement;
    engine::Handle<engine::ui::Image> bgBorder;
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::ui::Image> imgLbCountBG;  // optional

    // The element's icon and the count; the count background shows for a count above 0 unless hidden.
    void SetElement(int32_t elementId, int32_t count, bool hide_count);
    // The medal icon and its border, the count as for an element.
    void SetMedal(int32_t medal, bool hide_count);

private:
    void showCount(int32_t count, bool hide_count);
};
