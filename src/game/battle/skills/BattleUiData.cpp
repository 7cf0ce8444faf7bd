// Template values of the battle interface.
#include "game/battle/skills/BattleUiData.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MyUtilsText.h"

namespace {

// Templates are built many times (pools made in advance): each file is read once per package folder.
std::map<std::filesystem::path, BattleUiData>& cache() {
    static std::map<std::filesystem::path, BattleUiData> files;
    return files;
}

const engine::ResetEntry cacheReset("battle interface template data", engine::ResetStage::Caches,
                                    [] { cache().clear(); });

}  // namespace

// Gives the caller its own copy of the cached entry. The key holds the package folder, so the same
// path under another folder is read separately.
BattleUiData BattleUiData::Load(const std::string& path) {
    const std::filesystem::path key = engine::folders().packageDir / path;
    auto it = cache().find(key);
    // A failed read is stored as well, as an object without members: its warning is logged once,
    // and a file that appears later is not noticed until the cache is cleared.
    if (it == cache().end()) it = cache().emplace(key, readFile(path)).first;
    return it->second;
}

BattleUiData BattleUiData::readFile(const std::string& path) {
    BattleUiData out;
    out.path_ = path;
    // Outside a running engine a private registry reads the same package folder.
    std::optional<engine::Resources> local;
    const engine::Resources* resources = engine::Resources::current();
    // local is declared outside this branch because resources may point into it for the rest of
    // the method.
    if (resources == nullptr) resources = &local.emplace();
    std::optional<std::string> text = resources->loadText(path);
    if (!text) {
        engine::log::warn("{}: not found, the built-in values are used", path);
        return out;
    }
    // With exceptions off, broken text gives a discarded value instead of a throw, which the check
    // below turns into the defaults.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::log::warn("{}: not a JSON object, the built-in values are used", path);
        return out;
    }
    out.data_ = std::move(parsed);
    return out;
}

// A missing member gives null and no warning; a member written as JSON null is found, so the
// getters report it as having the wrong form. The pointer goes into data_ and is good only while
// this object lives unchanged.
const nlohmann::json* BattleUiData::find(const char* key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

void BattleUiData::badMember(const char* key) const {
    engine::log::warn("{}: \"{}\" has the wrong form, the built-in value is used", path_, key);
}

engine::Color BattleUiData::GetColor(const char* key, engine::Color fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) {
        badMember(key);
        return fallback;
    }
    // Only the type is checked here; for a string that is no colour the caller gets ParseColor's
    // answer, not the fallback.
    return MyUtils::ParseColor(value->get_ref<const std::string&>());
}

float BattleUiData::GetFloat(const char* key, float fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) return fallback;
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        badMember(key);
        return fallback;
    }
    return value->get<float>();
}

engine::Vec2 BattleUiData::GetVec2(const char* key, engine::Vec2 fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) return fallback;
    // The size is tested before the elements are indexed, since reading past the end of a const
    // JSON array is undefined. One wrong element drops the pair: [3, "x"] gives the whole
    // fallback.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
        badMember(key);
        return fallback;
    }
    const double x = (*value)[0].get<double>();
    const double y = (*value)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) {
        badMember(key);
        return fallback;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::string BattleUiData::GetString(const char* key, const std::string& fallback) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) {
        badMember(key);
        return fallback;
    }
    return value->get<std::string>();
}

engine::ui::Canvas* BattleUiData::AddWorldCanvas(engine::GameObject& root, engine::Vec2 size) {
    const engine::Vec3 at = root.transform().localPosition();
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->setRenderMode(engine::ui::RenderMode::WorldSpace);
    engine::ui::RectTransform& rect = canvas->rectTransform();
    // With both anchors on one point the size delta is the full size, so {1.2, 0.16} at scale 1
    // makes a canvas of 1.2 by 0.16 units.
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(size);
    root.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    root.transform().setLocalRotationZ(0.0f);
    root.transform().setLocalPosition(at);
    return canvas;
}
