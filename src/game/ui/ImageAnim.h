// Switches a slot between a plain icon and one of several animated icons (the price and key icons of the
// shop items and the in-run merchant).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace UI::Common {

class ImageAnim : public engine::Component {
public:
    engine::Handle<engine::ui::Image> img;
    std::vector<engine::Handle<engine::GameObject>> anims;

    // Shows the icon (with the picture at `path`, when given) and hides every animated icon.
    void LoadImages(std::string_view fileName, std::string_view path);
    // Hides the icon and shows only the animated icon named exactly `name` (none when no name matches).
    void ShowAnim(std::string_view name);
};

}  // namespace UI::Common
