// What a renderer asked of its graphics backend: draw calls and texture uploads, counted since it was made.
#pragma once

#include <cstdint>

namespace engine {

struct PaintCounters {
    int64_t drawCalls = 0;
    int64_t textureUploads = 0;
};

}  // namespace engine
