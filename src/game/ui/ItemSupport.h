// A stat comparison row: the stat's name, its value (gear percentages as "%"), a bar against the stat's
// built-in maximum, and the value coloured by whether it is better or worse than the item it is compared to.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/FillBar.h"

enum class SupportDataDisplayType : int32_t {
    Normal = 0,
    Better = 1,
    Worse = 2,
};

struct ItemSupportData {
    std::string key;  // the stat name
    float value = 0.0f;
    std::string type;  // the kind of item the stat belongs to ("gear", "weapon")
    int32_t hero_class = 0;
    SupportDataDisplayType displayType = SupportDataDisplayType::Normal;

    ItemSupportData() = default;
    ItemSupportData(std::string k, float v, std::string itemType, int32_t heroClass)
        : key(std::move(k)), value(v), type(std::move(itemType)), hero_class(heroClass) {}
};

class ItemSupport : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtValue;
    engine::Handle<FillBar> fillBar;
    engine::Handle<engine::ui::Image> imgBar;
    engine::Color colorNormal = engine::Color::white();
    engine::Color colorBetter = engine::Color::green();
    engine::Color colorWorse = engine::Color::red();

    // The title upper-cased from its short localised text; gear stats other than attack, damage and hit
    // points show as a percentage, everything else as a number, rounded to 2 decimals.
    void SetValue(const std::string& title, float value, const std::string& gearType);
    void SetValue(const ItemSupportData& data, engine::Color color);
};
