// Template registry and package text files.
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "engine/storage/PackagePath.h"

namespace engine {
namespace {

// Keeps a map from path to template and reads text files below the package folder. One registry
// may exist at a time: the constructor publishes it through this pointer, which current() returns,
// and the destructor clears it. Instantiating looks a template up, copies it and lets the copy
// build the objects.
Resources* currentResources = nullptr;

}  // namespace

Resources::Resources() {
    // Throwing from the constructor means the destructor never runs for the rejected object, so
    // the pointer to the first registry stays intact.
    if (currentResources != nullptr) throw std::logic_error("a resource registry is already running");
    currentResources = this;
}

Resources::~Resources() {
    currentResources = nullptr;
}

Resources* Resources::current() {
    return currentResources;
}

void Resources::registerTemplate(std::string path, TemplateFactory factory) {
    // The entry takes a copy of the path, because the path itself is moved into the map as the key
    // on the next line.
    Template entry(path, std::move(factory));
    templates_.insert_or_assign(std::move(path), std::move(entry));
}

bool Resources::registerTemplateOnce(std::string path, TemplateFactory factory) {
    if (hasTemplate(path)) return false;
    registerTemplate(std::move(path), std::move(factory));
    return true;
}

bool Resources::hasTemplate(std::string_view path) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    return templates_.find(path) != templates_.end();
}

std::vector<std::string> Resources::templatePaths() const {
    std::vector<std::string> paths;
    paths.reserve(templates_.size());
    for (const auto& entry : templates_)
        paths.push_back(entry.first);
    return paths;
}

bool Resources::removeTemplate(std::string_view path) {
    auto it = templates_.find(path);
    if (it == templates_.end()) return false;
    templates_.erase(it);
    return true;
}

std::optional<Template> Resources::loadTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        log::warn("Resource not found: {}", path);
        return std::nullopt;
    }
    // The caller gets a copy that shares the factory, so it still works after the path is removed
    // or registered again.
    return it->second;
}

GameObject* Resources::instantiate(std::string_view path, Transform* parent) const {
    // Building from the local copy keeps the factory alive even if it replaces or removes its own
    // registration while running.
    std::optional<Template> found = loadTemplate(path);
    return found ? found->instantiate(parent) : nullptr;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    const std::filesystem::path relative(path);
    // This check has to precede the join below: appending an absolute path with operator/ would
    // discard packageDir altogether.
    if (!isPackagePath(relative)) {
        log::warn("Resource path refused: {}", path);
        return std::nullopt;
    }
    const std::filesystem::path file = folders().packageDir / relative;
    std::error_code ec;
    std::ifstream in;
    // Directories are ruled out before opening, and the error_code overload makes a failed lookup
    // return false instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        log::warn("Resource not found: {}", path);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the failbit of `text`, not of `in`, so it yields an empty string and not
    // nullopt.
    text << in.rdbuf();
    if (in.bad()) {
        log::warn("Resource unreadable: {}", path);
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace engine
