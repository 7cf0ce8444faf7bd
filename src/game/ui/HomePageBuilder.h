// A home page: a screen of its own canvas between the home header and the bottom bar.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace HomePageBuilder {

struct Page {
    engine::GameObject* root;   // the canvas object
    engine::GameObject* panel;  // between the insets, on its background
};

// The page's canvas at `sortingOrder`, built inactive (the home screen's showing step runs when it opens
// the page), and its panel between the insets on a sliced background of `background`.
Page Build(const std::string& name, int32_t sortingOrder, float bottomInset, float topInset,
           engine::Color background);

}  // namespace HomePageBuilder
