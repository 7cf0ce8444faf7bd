// Textured quads.
#include "engine/render/QuadRenderer.h"

#include <utility>

namespace engine {

// Keeps the texture path only as the material's main texture property, so texture() reflects later
// material changes and returns an empty string when unset.
QuadRenderer::QuadRenderer(std::string texturePath) {
    setDrawnInWorld(true);
    material_.properties().setTexture(material_property::kMainTexture, std::move(texturePath));
}

std::string QuadRenderer::texture() const {
    return material_.properties().texture(material_property::kMainTexture).value_or(std::string());
}

}  // namespace engine
