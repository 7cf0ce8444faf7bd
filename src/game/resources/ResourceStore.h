// The game's built-in resource store: sprites, templates, audio clips and skeleton data by resource path.
// A sprite is a picture file of the package folder ("<path>.png" or ".jpg") and is handed out as its path,
// which is what the renderer draws; templates and clips come from the engine, skeleton data by registration.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Template.h"

// An asynchronous load: done on a later frame, then holding the asset or nothing.
template <class T>
struct ResourceRequest {
    bool isDone = false;
    std::optional<T> asset;
};
using SpriteRequest = std::shared_ptr<ResourceRequest<std::string>>;
using TemplateRequest = std::shared_ptr<ResourceRequest<engine::Template>>;

namespace ResourceStore {

// The sprite stored at `path`, as its path; none (with one log line) when no picture file is there. Paths
// match exactly; absolute paths and ".." parts are refused.
std::optional<std::string> LoadSprite(std::string_view path);
// Whether a sprite is stored at `path`, without a log line.
bool HasSprite(std::string_view path);
// The sprite at `path`, else every sprite in the folder `path`, in name order.
std::vector<std::string> LoadAllSprites(std::string_view path);
// Completes on the next frame.
SpriteRequest LoadSpriteAsync(std::string_view path);

// The template registered under `path`; none (with one log line) when there is none.
std::optional<engine::Template> LoadTemplate(std::string_view path);
TemplateRequest LoadTemplateAsync(std::string_view path);

// The clip of the package at `path` (".wav" or ".ogg"); null (logged once per path) when missing.
engine::AudioClipRef LoadClip(std::string_view path);

// Skeleton data is stored under a resource path by naming the skeleton file ("animation/<skeleton>.json")
// that holds it; registration replaces an earlier one of the same path.
void RegisterSkeletonData(std::string path, std::string skeletonName);
// Null (with one log line) when no skeleton data is stored at the path.
std::shared_ptr<const engine::SkeletonData> LoadSkeletonData(std::string_view path);
void ClearSkeletonData();

}  // namespace ResourceStore
