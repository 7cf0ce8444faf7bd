// A row that shows an item to confirm (symbol, background, icon and amount, or a name and amount), and
// the record that describes a purchase to confirm with rubies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupConfirmItem : public engine::Component {
public:
    engine::Handle<engine::ui::Image> _Symbol;
    engine::Handle<engine::ui::Image> _BackGround;
    engine::Handle<engine::ui::Image> _Icon;
    engine::Handle<engine::ui::Text> _TxtAmount;
    engine::Handle<engine::ui::Text> _TxtResult;

    // Sprites by path; without an icon the name, one space and the amount go into _TxtResult, with one
    // only the amount goes into _TxtAmount.
    void SetItem(const std::string& Symbol, const std::string& BackGround,
                 const std::optional<std::string>& Icon, const std::string& Name, int32_t Amount);
};

namespace UI::Common {

struct ConfirmItemData {
    int32_t quantity = 0;  // shown only when at least 1
    int32_t ruby = 0;
    std::optional<std::string> bgColor;
    std::string text_code;  // name code of the confirmation text
};

}  // namespace UI::Common
