// The one list of the popup templates built in code: which close by the back key and which have no way to
// be closed. Registering them all up front lets the resource registry answer for each one.
#pragma once

#include <span>

namespace engine {
class Resources;
}

namespace PopupTemplates {

enum class BackKey {
    Closes,  // a close, back, cancel, OK or "X" button carries the back-key binding
    None,    // the popup has no close (forced choices, self-closing banners and overlays)
};

struct Entry {
    const char* path;
    BackKey backKey;
};

// Every popup template, in one table.
std::span<const Entry> All();

// Registers every popup template that is not registered yet (including those that otherwise register on
// their first use).
void Register(engine::Resources& resources);

}  // namespace PopupTemplates
