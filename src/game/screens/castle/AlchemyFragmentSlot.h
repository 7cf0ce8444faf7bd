// A slot of the exchange tab: empty, or a hero class with its fragment picture and a count text; a tap on
// it opens the class picker.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"

class AlchemyFragmentSlot : public engine::Component {
public:
    static constexpr float kSize = 170.0f;

    // A new empty slot under `parent` at `position`.
    static AlchemyFragmentSlot* Create(const std::string& name, engine::GameObject* parent,
                                       engine::Vec2 position);

    HeroClass hero_class = HeroClass::None;
    engine::Handle<engine::ui::Image> imgFragment;
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::GameObject> objContent;
    std::function<void()> onClickSlot;

    void SetFragment(HeroClass heroClass, int32_t count);
    void SetEmpty();
    bool IsEmpty() const { return hero_class == HeroClass::None; }
    void OnClickSlot();
};
