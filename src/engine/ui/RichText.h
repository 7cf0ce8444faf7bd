// Rich text as texts carry it: colour tags <color=#RRGGBB>...</color> (also #RRGGBBAA, #RGB and colour
// names, quoted or not) become coloured runs; style tags (b, i, size, material, quad) are dropped from what
// is shown. Anything else that looks like a tag stays as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

struct ParsedRichText {
    std::string plain;            // the text as shown, without tags
    std::vector<ColorRun> runs;   // consecutive pieces of `plain` with their colours
    bool hasColorTags = false;    // some run has a tag colour
    std::vector<bool> runTagged;  // per run: coloured by a tag (else by the base colour)
};

// `base` colours the text outside colour tags.
ParsedRichText parseRichText(std::string_view text, Color base);
// A colour value of a tag: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name ("red"); none when unknown.
std::optional<Color> parseTagColor(std::string_view value);

}  // namespace engine::ui
