// Reads the authored values of the battle's interface templates (assets/templates/ui/*.json): a missing or
// broken file or member gives the built-in value and one log line, never a failed template. Each file is
// read once per package folder.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Canvas;
}

class BattleUiData {
public:
    // The object in the package file at `path`; empty (all defaults) when it is missing or not an object.
    static BattleUiData Load(const std::string& path);

    engine::Color GetColor(const char* key, engine::Color fallback) const;
    float GetFloat(const char* key, float fallback) const;
    // Makes `root` a world-space canvas of `size` world units centred on its position. (A canvas first
    // fits itself to the screen; the world one takes its own size, scale and turn back.)
    static engine::ui::Canvas* AddWorldCanvas(engine::GameObject& root, engine::Vec2 size);

    // A two-number array [x, y].
    engine::Vec2 GetVec2(const char* key, engine::Vec2 fallback) const;
    std::string GetString(const char* key, const std::string& fallback) const;

private:
    static BattleUiData readFile(const std::string& path);
    const nlohmann::json* find(const char* key) const;
    void badMember(const char* key) const;

    std::string path_;
    nlohmann::json data_ = nlohmann::json::object();
};
