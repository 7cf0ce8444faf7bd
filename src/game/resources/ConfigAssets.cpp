// The registry behind the built-in configuration assets.
#include "game/resources/ConfigAssets.h"

#include <map>
#include <utility>

#include "engine/log/Log.h"

namespace {

// Keeps every asset as an untyped pointer beside the type it was registered with, in one map
// shared by the whole program and created on first use.
struct Entry {
    std::type_index type;
    std::shared_ptr<const void> asset;
};

std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> assets;
    return assets;
}

}  // namespace

namespace ConfigAssets {

std::string Path(std::string_view kind, std::string_view nameCode) {
    std::string path = "Config/";
    path += kind;
    path += '/';
    path += nameCode;
    return path;
}

void detail::put(std::string path, std::type_index type, std::shared_ptr<const void> asset) {
    registry().insert_or_assign(std::move(path), Entry{type, std::move(asset)});
}

std::shared_ptr<const void> detail::get(std::string_view path, std::type_index type) {
    auto it = registry().find(path);
    // The type must match exactly, because Load casts the untyped pointer back without a check of
    // its own. A wrong type or a null asset is therefore answered like a missing path.
    if (it == registry().end() || it->second.type != type || !it->second.asset) {
        engine::log::info("No configuration asset at {}", path);
        return nullptr;
    }
    return it->second.asset;
}

void Clear() {
    registry().clear();
}

}  // namespace ConfigAssets
