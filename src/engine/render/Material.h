// Materials: a shader name and its named properties (colours, floats, textures by sprite path, texture
// offsets). A material is shared by every renderer that holds it, so a change reaches all of them; a
// renderer's own overrides (a property block) sit on top of it for that renderer alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {

class MaterialProperties {
public:
    void setColor(std::string_view name, Color value) { colors_.insert_or_assign(std::string(name), value); }
    std::optional<Color> color(std::string_view name) const { return find(colors_, name); }
    void setFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
    std::optional<float> floatValue(std::string_view name) const { return find(floats_, name); }
    // A texture is a sprite path; empty clears it.
    void setTexture(std::string_view name, std::string spritePath);
    std::optional<std::string> texture(std::string_view name) const { return find(textures_, name); }
    void setTextureOffset(std::string_view name, Vec2 offset) {
        offsets_.insert_or_assign(std::string(name), offset);
    }
    // (0, 0) when never set.
    Vec2 textureOffset(std::string_view name) const { return find(offsets_, name).value_or(Vec2{}); }

    bool empty() const { return colors_.empty() && floats_.empty() && textures_.empty() && offsets_.empty(); }
    void clear();

private:
    template <typename Map>
    static std::optional<typename Map::mapped_type> find(const Map& map, std::string_view name) {
        const auto found = map.find(name);
        if (found == map.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, Vec2, std::less<>> offsets_;
};

class Material {
public:
    explicit Material(std::string shader = {}) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    MaterialProperties& properties() { return properties_; }
    const MaterialProperties& properties() const { return properties_; }

private:
    std::string shader_;
    MaterialProperties properties_;
};

// Properties the built-in drawing honours.
namespace material_property {
// On a sprite renderer's overrides: a colour blended over the sprite by its alpha (a hit flash).
inline constexpr std::string_view kFlashColor = "_BlinkColor";
// On a camera's post-process material: a texture drawn over the frame's world at an opacity.
inline constexpr std::string_view kBlendTexture = "_BlendTex";
inline constexpr std::string_view kOpacity = "_Opacity";
// The offset of a material's main texture (a scrolling pattern).
inline constexpr std::string_view kMainTexture = "_MainTex";
}  // namespace material_property

}  // namespace engine
