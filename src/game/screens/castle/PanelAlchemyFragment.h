// The alchemy popup's fragment tab: hero stones held against the one-stone and ten-stone crafts, their
// buttons green while affordable, and the two crafts that open the result popup.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PanelAlchemyFragment : public engine::Component {
public:
    // Adds the tab and its parts to `panel`.
    static PanelAlchemyFragment* Build(engine::GameObject* panel);

    engine::Handle<engine::ui::Image> imgBtnCraft1, imgBtnCraft10;
    engine::Handle<engine::ui::Text> txtCraft1Price, txtCraft10Price;
    engine::Handle<engine::SkeletonGraphic> animAlchemy;

    void UpdateUI();
    void OnClickCraft1();
    void OnClickCraft10();
    void OnClickInfo();
    void DoAnimAlchemyIdle();
    void DoAnimAlchemySummon();

protected:
    void onEnable() override;
};
