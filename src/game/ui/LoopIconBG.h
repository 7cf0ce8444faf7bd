// An endlessly scrolling pattern: the main texture offset of an image's material moves with game time.
// The material is the image's rendering material, shared by every image that uses it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

class LoopIconBG : public engine::Component {
public:
    engine::Color m_MainColor = engine::Color::white().withAlpha(0.06f);
    engine::Handle<engine::ui::Image> m_MainTexture;  // its own image when not set
    engine::Vec2 m_ScrollDirect{0.5f, 0.5f};
    float m_ScrollSpeed = 1.0f;
    std::shared_ptr<engine::Material> m_Material;  // the image's material when not set

    // Gives the image `m_MainColor`.
    void UpdateUI();

protected:
    void start() override;
    void update() override;
};
