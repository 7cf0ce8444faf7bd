// The error of an absent handle, with the type it names and the path of its object.
#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::detail {
namespace {

std::string pathOf(const Object& object) {
    if (const auto* game = dynamic_cast<const GameObject*>(&object)) return game->path();
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return component->gameObject().path();
    return {};
}

}  // namespace

std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void throwAbsent(const std::type_info& type, ObjectId id, uint32_t /*life*/) {
    const std::string name = typeName(type);
    if (id.generation == 0) throw AbsentObjectError("Absent " + name + ": the handle names no object");
    if (const Object* object = registry().get(id)) {
        // Alive in a later life: the one the handle was taken in has ended.
        throw AbsentObjectError("Absent " + name + " on '" + pathOf(*object) +
                                "': the object went back to its pool since the handle was taken");
    }
    if (const std::string* path = registry().epitaph(id))
        throw AbsentObjectError("Absent " + name + " on '" + *path + "': the object is destroyed");
    throw AbsentObjectError("Absent " + name + ": its object is destroyed");
}

}  // namespace engine::detail
