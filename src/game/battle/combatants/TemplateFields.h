// Reading the battle template files: typed fields of a JSON object (a missing field keeps its default, a
// field of the wrong kind is refused with `BadTemplate`), and the small object-building steps the template
// factories share.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace templatefields {

using Json = nlohmann::json;

// The JSON object of the template file at `path` in the current resources, or none with a warning: "no
// `subject` template data" when the file is missing, "not a JSON object" when it holds anything else.
std::optional<Json> loadObject(const std::string& path, std::string_view subject);

// A field of a template file that cannot be read; `what` names it.
struct BadTemplate {
    std::string what;
};

const Json* member(const Json& object, const char* key);
void readFloat(const Json& object, const char* key, float& out);
void readInt(const Json& object, const char* key, int32_t& out);
void readBool(const Json& object, const char* key, bool& out);
void readText(const Json& object, const char* key, std::string& out);
void readVec2(const Json& object, const char* key, engine::Vec2& out);
void readColor(const Json& object, const char* key, engine::Color& out);
// The object under `key`; an empty object when it is missing.
const Json& section(const Json& object, const char* key);
// The object under `key`; null when it is missing or null.
const Json* optionalSection(const Json& object, const char* key);

// The number of the battle physics layer of that name; 0 when there is none.
int32_t layerNumber(std::string_view name);
// A new child object of `parent` at the local position `at`.
engine::GameObject* child(const char* name, engine::GameObject* parent, engine::Vec2 at);
// A box collider added to `object`.
engine::BoxCollider2D* box(engine::GameObject* object, engine::Vec2 size, engine::Vec2 offset, bool trigger);

}  // namespace templatefields
