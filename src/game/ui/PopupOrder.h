// Popup layers (canvas sorting orders), the component that applies one to a popup's canvas, the dimmed
// popup background, and the answer a reveal gives when it closes.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

enum class PopupOrder : int32_t {
    FullScreen = 100,
    UIHeader = 400,
    Transparent = 500,
    TransparentInfo = 750,
    PopupShop = 850,
    Noti = 1000,
    Loading = 1200,
};

enum class OpenNextAction : int32_t {
    None = 0,
    GoToChest = 1,
    ChangeItem = 2,
};

// The dimmer colour of popup backgrounds: black at 200/255.
inline engine::Color PopupDimColor() {
    return engine::Color{0.0f, 0.0f, 0.0f, 200.0f / 255.0f};
}

class PopupOrderController : public engine::Component {
public:
    PopupOrder m_PopupOrder = PopupOrder::Transparent;
    engine::Handle<engine::ui::Canvas> m_Canvas;  // the canvas of this object when not set

    void UpdateOrder();

    // How many popup layers are shown now whose canvas draws at an order from `from` up to (not including)
    // `to`.
    static int32_t CountShownBetween(int32_t from, int32_t to);

protected:
    void start() override { UpdateOrder(); }
    void onEnable() override;
    void onDisable() override;
};

class PopupBG : public engine::Component {
public:
    engine::Handle<engine::ui::Image> m_ImgBG;  // the image of this object when not set
    engine::Color m_ColorBG = PopupDimColor();

    // What the template step does: names the object "PopupBG" and applies the colour.
    void Apply();
};
