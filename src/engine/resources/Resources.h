// Resources by path: templates registered in code, and text files of the package folder.
// Paths match exactly (letter case included); an unknown path gives absent and one log line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Template.h"

namespace engine {

class Resources {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    static Resources* current();

    // A second registration of a path replaces the first.
    void registerTemplate(std::string path, TemplateFactory factory);
    // Registers unless the path has a template already (the first registration stays); true when it did.
    bool registerTemplateOnce(std::string path, TemplateFactory factory);
    bool hasTemplate(std::string_view path) const;
    // Every registered path, in path order.
    std::vector<std::string> templatePaths() const;
    // Drops a registration (a template unloaded with its bundle); holders of it find it gone.
    bool removeTemplate(std::string_view path);
    std::optional<Template> loadTemplate(std::string_view path) const;
    // loadTemplate and instantiate in one; null when the path is unknown or the build fails.
    GameObject* instantiate(std::string_view path, Transform* parent = nullptr) const;

    // The file at `path` below the package folder (engine::folders().packageDir). Absolute paths and ".."
    // parts are refused, so a path taken from data cannot leave the package.
    std::optional<std::string> loadText(std::string_view path) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
