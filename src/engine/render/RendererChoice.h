// Which renderer a window draws with: an accelerated one where a GPU draws it (else the software painter),
// the accelerated one asked for, or the software painter.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class RendererChoice { Auto, Gpu, Software };

// "auto", "gpu" or "software"; nullopt for any other text.
std::optional<RendererChoice> parseRendererChoice(std::string_view name);
std::string_view rendererChoiceName(RendererChoice choice);

}  // namespace engine
