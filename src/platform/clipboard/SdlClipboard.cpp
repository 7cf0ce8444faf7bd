// The window form of the clipboard, over SDL's.
#include <SDL.h>

#include <string>

#include "engine/log/Log.h"
#include "platform/clipboard/Clipboard.h"

namespace platform {

// Passes text to and from SDL's clipboard, copying both ways: SDL needs a null-terminated string,
// which a view does not promise, and returns a buffer the caller must free.
bool SdlClipboard::setText(std::string_view text) {
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        engine::log::warn("The clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::text() const {
    char* held = SDL_GetClipboardText();
    if (held == nullptr) return {};
    std::string copy(held);
    SDL_free(held);
    return copy;
}

}  // namespace platform
