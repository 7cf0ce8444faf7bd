// Popup layers and backgrounds.
#include "game/ui/PopupOrder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"

namespace {

// Holds the layers that are enabled now: onEnable adds one, onDisable takes it out and
// CountShownBetween reads them. The pointers are raw and own nothing, so onDisable must run before
// a layer is destroyed.
std::vector<PopupOrderController*>& shownLayers() {
    static std::vector<PopupOrderController*> shown;
    static const engine::ResetEntry reset("shown popup layers", engine::ResetStage::Instances,
                                          [] { shown.clear(); });
    return shown;
}

}  // namespace

// A later change to m_PopupOrder reaches the canvas only through another call; without a canvas
// the call does nothing.
void PopupOrderController::UpdateOrder() {
    if (!m_Canvas) m_Canvas = gameObject().getComponent<engine::ui::Canvas>();
    if (engine::ui::Canvas* canvas = m_Canvas.get())
        canvas->setSortingOrder(static_cast<int32_t>(m_PopupOrder));
}

int32_t PopupOrderController::CountShownBetween(int32_t from, int32_t to) {
    int32_t count = 0;
    for (PopupOrderController* layer : shownLayers()) {
        const engine::ui::Canvas* canvas = layer->m_Canvas.get();
        // The canvas's current order wins over m_PopupOrder. Asked for 500 up to 1000, layers at
        // 500 and 850 count and one at 1000 does not.
        const int32_t order =
            canvas != nullptr ? canvas->sortingOrder() : static_cast<int32_t>(layer->m_PopupOrder);
        if (order >= from && order < to) ++count;
    }
    return count;
}

void PopupOrderController::onEnable() {
    if (!m_Canvas) m_Canvas = gameObject().getComponent<engine::ui::Canvas>();
    shownLayers().push_back(this);
}

void PopupOrderController::onDisable() {
    std::vector<PopupOrderController*>& shown = shownLayers();
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
}

void PopupBG::Apply() {
    gameObject().setName("PopupBG");
    if (!m_ImgBG) m_ImgBG = gameObject().getComponent<engine::ui::Image>();
    if (engine::ui::Image* image = m_ImgBG.get()) image->setColor(m_ColorBG);
}
