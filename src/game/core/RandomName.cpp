// Picks a display name from the fixed list.
#include "game/core/RandomName.h"

std::string RandomName::GetName() {
    return GetName(engine::random().stream("names"));
}

std::string RandomName::GetName(engine::Random& random) {
    const std::string_view name =
        ListName[static_cast<size_t>(random.Range(0, static_cast<int>(ListName.size())))];
    return name.empty() ? std::string("John") : std::string(name);
}
