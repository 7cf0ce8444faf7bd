// Popup layers and backgrounds.
#include "game/ui/PopupOrder.h"

#include "engine/core/GameObject.h"

void PopupOrderController::UpdateOrder() {
    if (!m_Canvas) m_Canvas = gameObject().getComponent<engine::ui::Canvas>();
    if (engine::ui::Canvas* canvas = m_Canvas.get())
        canvas->setSortingOrder(static_cast<int32_t>(m_PopupOrder));
}

void PopupBG::Apply() {
    gameObject().setName("PopupBG");
    if (!m_ImgBG) m_ImgBG = gameObject().getComponent<engine::ui::Image>();
    if (engine::ui::Image* image = m_ImgBG.get()) image->setColor(m_ColorBG);
}
