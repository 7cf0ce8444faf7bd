// One tab button of a tab holder: reports its id when tapped and shows itself selected or not.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ButtonTab : public engine::Component {
public:
    int32_t tabId = 0;
    std::function<void(int32_t)> ClickTab;
    engine::Handle<engine::GameObject> img_selected;
    engine::Handle<engine::GameObject> img_non_selected;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Image> icon;
    engine::Color color_selected = engine::Color::white();
    engine::Color color_not_select = engine::Color::white();

    void OnClick();
    void SetValue(const std::string& text, int32_t id);
    // Each missing look (images, title) is skipped.
    void SetSelected(bool isSelected);
    // Hides the button when disabled, shows it otherwise.
    void SetDisable(bool isDisable);
    void SetIcon(std::string_view name, std::string_view path);

protected:
    void start() override;
};
