// Scrolling pattern backgrounds.
#include "game/ui/LoopIconBG.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"

void LoopIconBG::start() {
    if (!m_MainTexture) m_MainTexture = gameObject().getComponent<engine::ui::Image>();
    engine::ui::Image* image = m_MainTexture.get();
    if (!m_Material && image != nullptr) {
        // An image on the default look gets a material of its own, so the scroll stays on this pattern.
        if (!image->material()) image->setMaterial(std::make_shared<engine::Material>());
        m_Material = image->material();
    }
    UpdateUI();
}

void LoopIconBG::UpdateUI() {
    if (engine::ui::Image* image = m_MainTexture.get()) image->setColor(m_MainColor);
}

void LoopIconBG::update() {
    if (!m_Material) return;
    const auto t = static_cast<float>(engine::Time::time());
    m_Material->properties().setTextureOffset(engine::material_property::kMainTexture,
                                              m_ScrollDirect * (t * m_ScrollSpeed));
}
