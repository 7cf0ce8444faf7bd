// The world card: the world's map picture, its number and name, its story line and how far it is cleared.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/BattleTables.h"

class ItemWorld : public engine::Component {
public:
    // The map animation of a world is the template of this path followed by its name code.
    static constexpr const char* kMapPathPrefix = "Prefabs/UI/World/WorldMap/";

    // A card under `parent`, named "ItemWorld".
    static ItemWorld* Build(engine::GameObject* parent);

    // "3. " and the short text of "WORLD_3" in the Home category.
    static std::string WorldName(const DBWorldConfig& worldConfig);
    // The text of "story_chap_<index>" in the ChapStory category; empty when missing.
    static std::string WorldStory(const DBWorldConfig& worldConfig);
    // A new instance of the world's map template under `holder`, at its local origin; null (logged) when
    // the world names no template.
    static engine::GameObject* LoadWorldMap(const DBWorldConfig& worldConfig, engine::GameObject* holder);

    std::shared_ptr<DBWorldConfig> m_WorldConfig;
    engine::Handle<engine::ui::Image> img;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtCleared;
    engine::Handle<engine::ui::Text> txtStory;
    engine::Handle<engine::GameObject> worldAnim;
    engine::Handle<engine::GameObject> anim;
    std::function<void()> OnClickAction;

    // Replaces the map animation and writes the name, the story and, for story and endless worlds, the
    // cleared line.
    void SetWorld(std::shared_ptr<DBWorldConfig> worldConfig);
    // Only the map animation; the three texts hidden.
    void SetWorldAnimOnly(std::shared_ptr<DBWorldConfig> worldConfig);
    void ShowStory(bool isShow);
    void OnClick();

private:
    void replaceAnim();
};
