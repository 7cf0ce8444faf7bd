// A sound looked up by path: its name, its length and whatever the backend decoded of it.
#pragma once

#include <memory>
#include <string>

namespace engine {

// What a backend keeps of a clip's decoded sound (samples in the device's format); the silent backend
// keeps nothing.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

struct AudioClip {
    std::string name;     // the file name without its extension: "sfx_click"
    std::string path;     // the lookup path without extension: "Sound/sfx_click"
    double length = 0.0;  // seconds
    std::shared_ptr<const AudioClipData> data;
};

// Clips are shared and never change once loaded; one path gives one clip object, so clips compare by
// pointer.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
