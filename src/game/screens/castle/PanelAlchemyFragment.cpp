// The alchemy fragment tab.
#include "game/screens/castle/PanelAlchemyFragment.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/screens/castle/PopupAlchemyFragmentCraftResult.h"
#include "game/screens/castle/PopupAlchemyInfo.h"
#include "game/server/ErrorCode.h"
#include "game/server/RewardResponses.h"
#include "game/ui/PopupBuilder.h"

namespace {

using DataServices::API::Response::BaseRewardResponse;
using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kHeroStoneIcon = "Images/UI/hero_stone";

// "{0}/{1}" of the stones held against the price, red while short.
void showPrice(const engine::Handle<engine::ui::Text>& label, int32_t held, int32_t price) {
    engine::ui::Text* text = label.get();
    if (text == nullptr) return;
    text->setText(fmt::format("{0}/{1}", held, price));
    // The colour is set in both cases, so a label that was red turns white again once the stones
    // suffice: 9 held against 10 gives a red "9/10", 10 held a white "10/10".
    text->setColor(held < price ? AlchemyWidgets::kShortColor : Color::white());
}

// A craft button: its caption, the hero stone and the price under it.
engine::ui::Button* craftButton(engine::GameObject* parent, const char* name, float x,
                                const std::string& caption, engine::Handle<engine::ui::Image>& face,
                                engine::Handle<engine::ui::Text>& price) {
    // The button's image and price label go back through the two reference parameters, so that
    // UpdateUI can repaint them. The face starts in its not-green form and gets its real state
    // from UpdateUI.
    engine::ui::Image* image = nullptr;
    engine::ui::Button* button = AlchemyWidgets::SpriteButton(
        name, parent, {x, -250.0f}, {240.0f, 110.0f}, GameUtils::LoadButtonGreen(false).value_or(""), &image);
    face = image;
    AlchemyWidgets::Label("txtCaption", &button->gameObject(), {0.0f, 24.0f}, {220.0f, 36.0f}, 28.0f)
        ->setText(caption);
    AlchemyWidgets::Icon("imgHeroStone", &button->gameObject(), {-44.0f, -22.0f}, {40.0f, 40.0f},
                         kHeroStoneIcon);
    price = AlchemyWidgets::Label("txtPrice", &button->gameObject(), {20.0f, -22.0f}, {110.0f, 36.0f}, 26.0f);
    return button;
}

// Common end of both crafts. Success opens the result popup and refreshes the tab, a shortage of
// hero stones raises a toast, and a missing reply or another error leaves the tab unchanged.
void answer(PanelAlchemyFragment& panel, const std::shared_ptr<BaseRewardResponse>& reply) {
    if (!reply) return;
    if (reply->success == 1) {
        if (PopupAlchemyFragmentCraftResult* result = PopupAlchemyFragmentCraftResult::getInstance())
            result->Show(reply->data);
        // Runs even when there is no result popup to open, because the stones held may have
        // changed and both prices and buttons depend on them.
        panel.UpdateUI();
    } else if (reply->error_code == ErrorCode::ALCHEMY_NOT_ENOUGH_HERO_STONE) {
        AlchemyWidgets::ToastText("not_enough_hero_stone");
    }
}

}  // namespace

// Builds the parts and keeps handles to those that change later. The numbers shown are not filled
// in here; they come from UpdateUI.
PanelAlchemyFragment* PanelAlchemyFragment::Build(engine::GameObject* root) {
    auto* panel = root->addComponent<PanelAlchemyFragment>();
    const AlchemyWidgets::Figure look = AlchemyWidgets::FragmentFigure();
    // The element is only 1 by 1, so the figure's size comes from the scale set next. At the
    // default of 94, a picture 2.56 units wide spans about 241 points.
    engine::GameObject* figure = engine::ui::createElement(
        "animAlchemy", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {1, 1}));
    figure->transform().setLocalScale({look.scale, look.scale, 1.0f});
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>(look.skeleton);
    skeleton->setStartingAnimation("idle", true);
    // Unscaled time keeps the figure moving while the game's time scale is 0.
    skeleton->setUseUnscaledTime(true);
    panel->animAlchemy = skeleton;

    AlchemyWidgets::Label("txtHint", root, {0.0f, -120.0f}, {520.0f, 60.0f}, 24.0f)
        ->setText(AlchemyWidgets::Text("fragment_hint"));
    // The two buttons are 240 wide and centred at -135 and 135, which leaves a gap of 30 between
    // them.
    engine::ui::Button* one = craftButton(root, "btnCraft1", -135.0f, AlchemyWidgets::Text("craft_x1"),
                                          panel->imgBtnCraft1, panel->txtCraft1Price);
    PopupBuilder::OnClick(one, panel, &PanelAlchemyFragment::OnClickCraft1);
    engine::ui::Button* ten = craftButton(root, "btnCraft10", 135.0f, AlchemyWidgets::Text("craft_x10"),
                                          panel->imgBtnCraft10, panel->txtCraft10Price);
    PopupBuilder::OnClick(ten, panel, &PanelAlchemyFragment::OnClickCraft10);

    engine::ui::Button* info = PopupBuilder::CaptionButton("btnInfoFragment", root, {250.0f, 330.0f},
                                                           {56.0f, 56.0f}, Color::fromRgba8(74, 120, 200));
    PopupBuilder::CaptionOf(info)->setText("?");
    PopupBuilder::OnClick(info, panel, &PanelAlchemyFragment::OnClickInfo);
    return panel;
}

void PanelAlchemyFragment::onEnable() {
    // The stones may have changed while the tab was hidden, so each showing reads them again.
    UpdateUI();
}

// Repaints both crafts from a single reading of the stones. The tests "> 0" and "> 9" are the
// prices 1 and 10 written another way, so a changed price must be changed in both places. With 9
// stones the first button is green and the second is not.
void PanelAlchemyFragment::UpdateUI() {
    const int32_t stones = AlchemyWidgets::HeroStonesHeld();
    showPrice(txtCraft1Price, stones, 1);
    if (engine::ui::Image* face = imgBtnCraft1.get())
        face->setSprite(GameUtils::LoadButtonGreen(stones > 0).value_or(""));
    showPrice(txtCraft10Price, stones, 10);
    if (engine::ui::Image* face = imgBtnCraft10.get())
        face->setSprite(GameUtils::LoadButtonGreen(stones > 9).value_or(""));
}

void PanelAlchemyFragment::OnClickCraft1() {
    // No check of the stones here: the button can be tapped while it isn't green, and the rule's
    // error code then leads to the toast in answer().
    answer(*this, OfflineLogic::GetCraftAlchemyFragment1());
}

void PanelAlchemyFragment::OnClickCraft10() {
    answer(*this, OfflineLogic::GetCraftAlchemyFragment10());
}

void PanelAlchemyFragment::OnClickInfo() {
    if (PopupAlchemyFragmentInfo* info = PopupAlchemyFragmentInfo::getInstance()) info->Show();
}

void PanelAlchemyFragment::DoAnimAlchemyIdle() {
    if (engine::SkeletonGraphic* figure = animAlchemy.get()) {
        // Clearing the track first drops what is playing on it, so the new animation starts
        // without blending from the old one.
        figure->state().clearTrack(0);
        figure->state().setAnimation(0, "idle", true);
    }
}

void PanelAlchemyFragment::DoAnimAlchemySummon() {
    if (engine::SkeletonGraphic* figure = animAlchemy.get()) {
        figure->state().clearTrack(0);
        // Plays once, as the last argument is false, and nothing is queued behind it. Getting back
        // to the idle loop takes a call of DoAnimAlchemyIdle.
        figure->state().setAnimation(0, "fragment", false);
    }
}
