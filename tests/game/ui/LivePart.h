// Reading a widget part through its handle in a test: the part itself, or a thrown failure when it is gone,
// so no test line dereferences a handle that might read absent.
#pragma once

#include <stdexcept>

#include "engine/core/Handle.h"

namespace gameui {

template <class T>
T& live(const engine::Handle<T>& part) {
    T* found = part.get();
    if (found == nullptr) throw std::logic_error("the widget part is gone");
    return *found;
}

}  // namespace gameui
