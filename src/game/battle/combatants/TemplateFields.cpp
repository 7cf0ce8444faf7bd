/*
 * Turns JSON template text into typed values and builds the simple objects the factories need. The
 * readers go through member: a missing key leaves the output untouched, and a value of the wrong
 * kind throws BadTemplate with the key in its text. The throw is meant to be caught around a whole
 * read, as readObject does, so one bad field refuses the file. The object helpers at the end are
 * independent of the readers.
 */
#include "game/battle/combatants/TemplateFields.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/session/BattlePhysicsLayers.h"

namespace templatefields {

std::optional<Json> loadObject(const std::string& path, std::string_view subject) {
    std::optional<engine::Resources> local;
    const engine::Resources* resources = engine::Resources::current();
    // The local set is built only when no current one exists, and it is declared outside the
    // branch so that it lives until the text is loaded.
    if (resources == nullptr) resources = &local.emplace();
    const std::optional<std::string> text = resources->loadText(path);
    if (!text) {
        engine::log::warn("{}: no {} template data, the skill uses its defaults", path, subject);
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which the next test catches
    // together with valid JSON such as [1, 2].
    Json document = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        engine::log::warn("{}: not a JSON object, the skill uses its defaults", path);
        return std::nullopt;
    }
    return document;
}

// The pointer refers into the object given, so it is valid only while that object lives unchanged.
// A key holding null is found and does not count as missing.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void readFloat(const Json& object, const char* key, float& out) {
    if (const Json* value = member(object, key)) {
        // Whole numbers are accepted too, so 2 reads as 2.0. An explicit null is refused, unlike
        // an absent key.
        if (!value->is_number()) throw BadTemplate{std::string(key) + " is not a number"};
        out = value->get<float>();
    }
}

void readInt(const Json& object, const char* key, int32_t& out) {
    if (const Json* value = member(object, key)) {
        // The test goes by how the number is written: 3 passes, while 3.0 is a floating-point
        // value in JSON and is refused.
        if (!value->is_number_integer()) throw BadTemplate{std::string(key) + " is not a whole number"};
        out = value->get<int32_t>();
    }
}

void readBool(const Json& object, const char* key, bool& out) {
    if (const Json* value = member(object, key)) {
        if (!value->is_boolean()) throw BadTemplate{std::string(key) + " is not true or false"};
        out = value->get<bool>();
    }
}

void readText(const Json& object, const char* key, std::string& out) {
    if (const Json* value = member(object, key)) {
        if (!value->is_string()) throw BadTemplate{std::string(key) + " is not a text"};
        out = value->get<std::string>();
    }
}

void readVec2(const Json& object, const char* key, engine::Vec2& out) {
    if (const Json* value = member(object, key)) {
        // The size is tested before the elements are indexed. Both elements are checked before
        // anything is written, so [1, "a"] throws and leaves the output as it was.
        if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
            throw BadTemplate{std::string(key) + " is not [x, y]"};
        out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
    }
}

void readColor(const Json& object, const char* key, engine::Color& out) {
    if (const Json* value = member(object, key)) {
        if (!value->is_array() || value->size() != 4)
            throw BadTemplate{std::string(key) + " is not [r, g, b, a]"};
        // Collected aside first, so a bad fourth element cannot leave a half-changed colour. Alpha
        // is required: [1, 1, 1] is refused.
        float c[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!(*value)[i].is_number()) throw BadTemplate{std::string(key) + " is not [r, g, b, a]"};
            c[i] = (*value)[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
    }
}

const Json& section(const Json& object, const char* key) {
    // Static because a reference to it is returned. Reading fields from it finds no keys, so
    // callers keep their defaults without testing for a missing section.
    static const Json kEmpty = Json::object();
    const Json* value = member(object, key);
    if (value == nullptr) return kEmpty;
    if (!value->is_object()) throw BadTemplate{std::string(key) + " is not an object"};
    return *value;
}

const Json* optionalSection(const Json& object, const char* key) {
    const Json* value = member(object, key);
    // Here null means the same as absent, whereas section refuses null as not being an object.
    // Callers can thus tell a missing section from an empty one.
    if (value == nullptr || value->is_null()) return nullptr;
    if (!value->is_object()) throw BadTemplate{std::string(key) + " is not an object"};
    return value;
}

int32_t layerNumber(std::string_view name) {
    // Names are compared exactly, including case, and the first match wins.
    for (const BattlePhysicsLayer& layer : BattlePhysicsLayers::Table())
        if (std::string_view(layer.name) == name) return layer.number;
    return 0;
}

engine::GameObject* child(const char* name, engine::GameObject* parent, engine::Vec2 at) {
    engine::GameObject* object = engine::GameObject::create(name, &parent->transform());
    // The position is set after the parent is given, so it is relative to the parent; z is 0.
    object->transform().setLocalPosition({at.x, at.y, 0.0f});
    return object;
}

engine::BoxCollider2D* box(engine::GameObject* object, engine::Vec2 size, engine::Vec2 offset, bool trigger) {
    auto* collider = object->addComponent<engine::BoxCollider2D>();
    collider->setSize(size);
    collider->setOffset(offset);
    collider->setTrigger(trigger);
    return collider;
}

}  // namespace templatefields
