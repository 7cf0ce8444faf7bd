// A card describing a tower of the tower table, and the label with the player's endless floor.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct DBTower;

class ItemTower : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/World/ItemTower";
    static constexpr const char* kNotEnoughKeys = "Not enough keys";
    static constexpr float kToastSeconds = 1.5f;
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtName, txtFloor, txtReached, txtKey;
    engine::Handle<engine::ui::Image> imgTower, imgElement, imgKey;
    std::shared_ptr<DBTower> _dbTower;

    // Name, floors, enemy element, key kind and the price against 0 keys held, in red.
    void SetTower(const std::shared_ptr<DBTower>& row);
    // The toast "Not enough keys".
    void Click();

protected:
    void awake() override;
};

class EndlessInfo : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/World/EndlessInfo";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtInfo;

    // The localised "floor", a blank and the player's endless level.
    void SetUp();
};
