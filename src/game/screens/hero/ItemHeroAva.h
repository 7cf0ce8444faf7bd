// A hero's avatar badge on a background tinted by the hero's rarity.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class HeroModel;

class ItemHeroAva : public engine::Component {
public:
    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Handle<engine::ui::Image> m_HeroAva;
    engine::Handle<engine::ui::Image> m_AvaBg;

    void LoadAva(const std::shared_ptr<HeroModel>& heroModel);

protected:
    // A hero set before the start is shown then.
    void start() override;
};
