// How sprites look until real art exists: a rounded shape in a colour derived from the sprite's path, with
// the initials of its name on it. Both are stable: the same path looks the same on every run and machine.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {

// An opaque, fairly saturated colour from a hash of the whole path.
Color placeholderColor(std::string_view spritePath);
// One or two letters from the last path component: the first letters of its first two words (split at
// '_', '-', spaces, dots, camelCase and digits), or the first two letters of a single word.
// "UI/Icons/gold_coin" -> "GC", "Heroes/FireMage" -> "FM", "Items/sword" -> "Sw".
std::string spriteInitials(std::string_view spritePath);
// Black or white, whichever reads better on `background`.
Color contrastingTextColor(Color background);
// The grey of the same brightness (greyed-out widgets).
Color greyscale(Color color);

}  // namespace engine
