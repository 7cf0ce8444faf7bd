// How well a text colour stands out from the colour behind it (the WCAG contrast ratio), and the text
// colour that reads on a given background.
#pragma once

#include "engine/render/Color.h"

// From 1 (the same luminance) to 21 (black on white); 4.5 and above reads as body text. Alpha is ignored.
float ContrastRatio(engine::Color a, engine::Color b);

// White or black, whichever stands out more: one of them always reaches 4.5:1.
engine::Color ReadableTextOn(engine::Color background);
