// The steps the combatant template factories share: reading a template data file (once per package folder,
// or afresh), parsing it as a JSON object, the templates it names, and the parts of every combatant.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/storage/Folders.h"
#include "game/battle/combatants/TemplateFields.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace templatefields {

// Parses `text` as a JSON object and hands it to `read`; false with `error` set when the text is no JSON
// object or `read` refuses a field (`BadTemplate`) or meets a JSON error.
bool readObject(const std::string& text, std::string& error, const std::function<void(const Json&)>& read);

// Reads the data file `path` of the package folder through the current resources (a local set when none is
// current) and hands its text to `parse`, which answers whether it took it. A missing file is logged as "no
// `subject` template data", an unreadable or refused one with its error; both messages end in `fallback`.
void loadDataFile(const std::string& path, std::string_view subject, std::string_view fallback,
                  const std::function<bool(const std::string& text, std::string& error)>& parse);

// As loadDataFile, but the resources are asked for the file at once (and log a missing one themselves).
void readDataFile(const std::string& path, std::string_view subject, std::string_view fallback,
                  const std::function<bool(const std::string& text, std::string& error)>& parse);

// The data of the file `path` through `parse` (see readDataFile), read afresh at every call.
template <class Data, class Parse>
std::optional<Data> loadData(const std::string& path, std::string_view subject, std::string_view fallback,
                             Parse parse) {
    std::optional<Data> data;
    readDataFile(path, subject, fallback, [&](const std::string& text, std::string& error) {
        data = parse(text, error);
        return data.has_value();
    });
    return data;
}

// The template registered at `path` in the current resources; none for an empty path, without current
// resources or when nothing is registered there.
std::optional<engine::Template> registeredTemplate(const std::string& path);

// Parsed template data by package folder and key; none where the file was missing or refused.
template <class Key, class Data>
using DataCache = std::map<std::pair<std::filesystem::path, Key>, std::optional<Data>>;

// The data of `key` from `cache`, else from the file `path` through `parse` (see loadDataFile), kept in
// `cache` either way.
template <class Key, class Data, class Parse>
std::optional<Data> loadCached(DataCache<Key, Data>& cache, const Key& key, const std::string& path,
                               std::string_view subject, std::string_view fallback, Parse parse) {
    auto cacheKey = std::make_pair(engine::folders().packageDir, key);
    if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
    std::optional<Data> data;
    loadDataFile(path, subject, fallback, [&](const std::string& text, std::string& error) {
        data = parse(text, error);
        return data.has_value();
    });
    cache.emplace(std::move(cacheKey), data);
    return data;
}

// The rigid body of a combatant on `root`: `mass`, no gravity (it moves along the ground line on its own)
// and no turning.
engine::Rigidbody2D* addUprightBody(engine::GameObject* root, float mass);
// A skeleton figure on `object` at `size`, idle from the start.
engine::SkeletonAnimation* addFigure(engine::GameObject* object, const std::string& skeleton,
                                     engine::Vec2 size);
// The soft dark shadow on `object`, `size` wide and high.
engine::SpriteRenderer* addShadow(engine::GameObject* object, engine::Vec2 size);

}  // namespace templatefields
