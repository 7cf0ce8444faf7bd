/*
 * Converts renderer choices to and from their text names; matching is exact, so "GPU" gives
 * nullopt, while each name written here parses back to the same choice.
 */
#include "engine/render/RendererChoice.h"

namespace engine {

std::optional<RendererChoice> parseRendererChoice(std::string_view name) {
    if (name == "auto") return RendererChoice::Auto;
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

std::string_view rendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Gpu:
            return "gpu";
        case RendererChoice::Software:
            return "software";
        case RendererChoice::Auto:
            break;
    }
    // Shared by Auto and any value outside the enum.
    return "auto";
}

}  // namespace engine
