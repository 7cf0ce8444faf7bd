// Lookups of the built-in resource store.
#include "game/resources/ResourceStore.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/PackagePath.h"
#include "engine/tasks/Scheduler.h"

namespace ResourceStore {
namespace {

// Resolves resource paths for the game, checking the disk again on each sprite query. The sprite
// functions rest on HasSprite, which looks below the package folder. Templates and clips are
// passed on to the engine, while skeleton data goes through a map that RegisterSkeletonData must
// fill before LoadSkeletonData can find anything. The async variants run the same blocking lookups
// from a scheduler callback.
constexpr std::string_view kSpriteExtensions[] = {".png", ".jpg"};

bool isFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// Built on first call, so it is ready even for a registration made during static initialisation.
// std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& skeletonPaths() {
    static std::map<std::string, std::string, std::less<>> paths;
    return paths;
}

// Caller and callback share the request, so dropping the caller's pointer does not cancel the
// load. The path is copied because the caller's view may be gone when the callback runs.
template <class T, class Load>
std::shared_ptr<ResourceRequest<T>> completeNextFrame(std::string_view path, Load load) {
    auto request = std::make_shared<ResourceRequest<T>>();
    engine::Scheduler::current().callDelayed(0.0, engine::TimeKind::Real,
                                             [request, load, where = std::string(path)] {
                                                 // Set before isDone, so whoever sees isDone can read
                                                 // the asset; a failed load also ends done, with the
                                                 // asset empty.
                                                 request->asset = load(where);
                                                 request->isDone = true;
                                             });
    return request;
}

}  // namespace

bool HasSprite(std::string_view path) {
    if (!engine::isPackagePath(path)) return false;
    const std::filesystem::path base = engine::folders().packageDir / std::filesystem::path(path);
    // The extension is appended, not replaced: "ui/icon.v2" is looked up as "ui/icon.v2.png",
    // where replace_extension would yield "ui/icon.png".
    for (std::string_view extension : kSpriteExtensions)
        if (isFile(base.string() + std::string(extension))) return true;
    return false;
}

std::optional<std::string> LoadSprite(std::string_view path) {
    if (HasSprite(path)) return std::string(path);
    engine::log::warn("Resource not found: {}", path);
    return std::nullopt;
}

std::vector<std::string> LoadAllSprites(std::string_view path) {
    if (HasSprite(path)) return {std::string(path)};
    std::vector<std::string> sprites;
    if (!engine::isPackagePath(path)) return sprites;
    std::error_code ec;
    const std::filesystem::path folder = engine::folders().packageDir / std::filesystem::path(path);
    // With ec, a folder that is missing or cannot be opened yields the end iterator, so the result
    // is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file(ec) ||
            std::find(std::begin(kSpriteExtensions), std::end(kSpriteExtensions), extension) ==
                std::end(kSpriteExtensions))
            continue;
        sprites.push_back(std::string(path) + "/" + entry.path().stem().string());
    }
    // Directory order is unspecified, and unique drops only neighbours, so the sort comes first.
    // "a.png" and "a.jpg" both give "<path>/a", which is kept once.
    std::sort(sprites.begin(), sprites.end());
    sprites.erase(std::unique(sprites.begin(), sprites.end()), sprites.end());
    return sprites;
}

SpriteRequest LoadSpriteAsync(std::string_view path) {
    return completeNextFrame<std::string>(path, [](const std::string& where) { return LoadSprite(where); });
}

std::optional<engine::Template> LoadTemplate(std::string_view path) {
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) {
        engine::log::warn("Resource not found: {}", path);
        return std::nullopt;
    }
    return resources->loadTemplate(path);
}

TemplateRequest LoadTemplateAsync(std::string_view path) {
    return completeNextFrame<engine::Template>(path,
                                               [](const std::string& where) { return LoadTemplate(where); });
}

engine::AudioClipRef LoadClip(std::string_view path) {
    return engine::AudioSystem::current().loadClip(path);
}

void RegisterSkeletonData(std::string path, std::string skeletonName) {
    skeletonPaths().insert_or_assign(std::move(path), std::move(skeletonName));
}

std::shared_ptr<const engine::SkeletonData> LoadSkeletonData(std::string_view path) {
    auto it = skeletonPaths().find(path);
    if (it == skeletonPaths().end()) {
        engine::log::warn("Resource not found: {}", path);
        return nullptr;
    }
    return engine::SkeletonData::load(it->second);
}

void ClearSkeletonData() {
    skeletonPaths().clear();
}

}  // namespace ResourceStore
