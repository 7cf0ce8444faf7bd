// Material property storage.
#include "engine/render/Material.h"

#include <utility>

namespace engine {

// Stores textures by name, replacing any earlier path; an empty path removes the entry, so
// texture() then reports nothing and empty() can become true again. clear() drops all four kinds
// of property.
void MaterialProperties::setTexture(std::string_view name, std::string spritePath) {
    if (spritePath.empty()) {
        const auto found = textures_.find(name);
        if (found != textures_.end()) textures_.erase(found);
        return;
    }
    textures_.insert_or_assign(std::string(name), std::move(spritePath));
}

void MaterialProperties::clear() {
    colors_.clear();
    floats_.clear();
    textures_.clear();
    offsets_.clear();
}

}  // namespace engine
