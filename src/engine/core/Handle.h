// Generation-checked weak handle to a game object or component: reads absent once the object is destroyed
// or the pooled life it was taken in ends, and never dangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Thrown by a handle dereferenced while its object is absent; names the type and the object's path.
class AbsentObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

// The readable name of a type ("engine::ui::Image").
std::string typeName(const std::type_info& type);
[[noreturn]] void throwAbsent(const std::type_info& type, ObjectId id, uint32_t life);

}  // namespace detail

template <class T>
class Handle {
    static_assert(std::is_base_of_v<Object, T>, "handles name game objects and components");

public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: absent
    // Reads the id through the base, so a component with a field of its own named `id` has handles too.
    // A handle taken while its template builds the object holds in every pooled life of it; one taken later
    // holds for the current life only.
    // NOLINTNEXTLINE: handles stand in for pointers
    Handle(T* object)
        : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}),
          life_(object ? detail::registry().stamp(id_) : detail::kEveryLife) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : id_(other.id()), life_(other.life()) {}  // NOLINT: derived to base

    // A handle that reads absent when the object's current life ends, even while it is being built: for an
    // object's checks of its own liveness (owned delayed calls, tween targets).
    static Handle bound(T* object) {
        Handle handle(object);
        if (object != nullptr) handle.life_ = detail::registry().life(handle.id_);
        return handle;
    }

    // The object, or null when it is gone.
    T* get() const { return static_cast<T*>(detail::registry().get(id_, life_)); }
    // Throw AbsentObjectError when the object is gone.
    T* operator->() const { return &live(); }
    T& operator*() const { return live(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        id_ = {};
        life_ = detail::kEveryLife;
    }
    ObjectId id() const { return id_; }
    uint32_t life() const { return life_; }

    // Names the same object, whichever lives the handles were taken in.
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    T& live() const {
        if (T* object = get()) return *object;
        detail::throwAbsent(typeid(T), id_, life_);
    }

    ObjectId id_;
    uint32_t life_ = detail::kEveryLife;
};

}  // namespace engine
