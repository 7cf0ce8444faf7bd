// The base of the room support objects (angel, ad chest, black market, hidden chest): a saved position
// record, appearing and going, and the hero's touch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/HeroController.h"

enum class ItemSupportType : int32_t {
    Angel = 0,
    ChestAd = 1,
    BlackMarket = 2,
    HiddenChest = 3,
};

// The saved form of a support object; its JSON text is {"x": float, "y": float, "type": int}.
struct ItemSupportModel {
    ItemSupportType m_Type = ItemSupportType::Angel;
    engine::Vec2 m_Pos{};
    std::string m_Data;

    std::shared_ptr<ItemSupportModel> Clone() const { return std::make_shared<ItemSupportModel>(*this); }
    nlohmann::json ToJson() const;
    // Keeps the text and reads "x", "y" and "type"; a text that does not parse, or a member of the wrong
    // form, leaves the fields read before it.
    void ParseData(const std::string& text);
};

class ItemSupportBase : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<HeroController> m_Hero;
    std::shared_ptr<ItemSupportModel> m_ItemData = std::make_shared<ItemSupportModel>();
    bool IS_ACTIVE = true;
    bool IS_FINISH = false;
    engine::Handle<engine::SkeletonAnimation> m_Skeleton;
    std::function<void()> m_OnFinish;

    // Stores the local position and the record's JSON text into the record; answers the JSON.
    virtual nlohmann::json UpdateData();
    // Reads the record's text and moves the object there; errors are ignored.
    virtual void ApplyData();
    virtual void OnHeroTrigger(HeroController* hero);
    virtual void OnFinish();
    virtual void DoAppear();
    virtual bool CheckCanShow() { return true; }
    virtual void DoDisappear();

    // A collider tagged "Hero" touching the object while it is active hands over its hero.
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
