// The shared layout of the pet and skill detail popups.
#include "game/screens/loadout/CardDetailLayout.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/ProgressSlider.h"

namespace CardDetailLayout {

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Lays out the body of a card popup at fixed offsets from its centre and sorts the results two
// ways: parts the popup refreshes later go into the ShardCardView, and those that only need wiring
// come back in small structs. The header's templates call BuildHeadParts and
// BuildUpgradeButtonParts and then attach the popup's handlers, so the buttons do nothing of the
// popup's until that is done. Parts that depend on the card's state start hidden, without a sprite
// or without text. BuildLevelRow uses `view.spriteFill` as it stands at the call.
constexpr const char* kLevelUpSkeleton = "UpgradeLevelUp";

engine::ui::Image* centredImage(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                engine::Vec2 size) {
    // No sprite is given here; whoever shows a card sets it through the returned image.
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    image->setRaycastTarget(false);
    return image;
}

engine::ui::Button* arrowButton(const std::string& name, engine::GameObject* body, engine::Vec2 position,
                                const char* caption) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, body, position, {70, 90}, Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(button)->setText(caption);
    return button;
}

engine::ui::Button* upgradeButton(const std::string& name, engine::GameObject* parent, float x,
                                  const std::string& caption, const std::string& sprite) {
    // White tint, so the sprite set below keeps its own colours; any other tint would be
    // multiplied into it.
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {x, 0.0f}, {200.0f, 76.0f}, Color::white());
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    PopupBuilder::CaptionOf(button)->setText(caption);
    return button;
}

}  // namespace

engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize, engine::ui::Alignment alignment) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setAlignment(alignment);
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Text* StatRow(const std::string& name, engine::GameObject* body, float y,
                          const std::string& caption) {
    // One name yields three objects: "atk" gives "atkRow", "atkCaption" and the value label "atk".
    // Box takes no position, so the row is moved to `y` afterwards.
    engine::ui::Image* row =
        PopupBuilder::Box(name + "Row", body, {500.0f, 52.0f}, Color::fromRgba8(44, 50, 78));
    engine::ui::ensureRect(row->gameObject()).setAnchoredPosition({0.0f, y});
    // With positions as box centres, the caption starts at -240 and the value ends at 230, inside
    // a row that runs from -250 to 250.
    Label(name + "Caption", &row->gameObject(), {-110.0f, 0.0f}, {260.0f, 44.0f}, 24.0f,
          engine::ui::Alignment::MiddleLeft)
        ->setText(caption);
    return Label(name, &row->gameObject(), {120.0f, 0.0f}, {220.0f, 44.0f}, 26.0f,
                 engine::ui::Alignment::MiddleRight);
}

Head BuildHeadParts(ShardCardView& view, engine::GameObject* body, float y, const HeadNames& names) {
    Head head;
    view.m_txtName = Label("m_txtName", body, {0.0f, 460.0f}, {440.0f, 56.0f}, 36.0f);
    head.close = PopupBuilder::CloseButton(body, {262.0f, 462.0f}, {54, 54});
    // The rarity box comes before the picture so that it lies behind it. Both share a centre, and
    // 200 against 160 leaves a rim of 20 on each side.
    view.m_BgRarity = centredImage("m_BgRarity", body, {0.0f, y}, {200, 200});
    head.picture = centredImage(names.picture, body, {0.0f, y}, {160, 160});
    // An offset of 84 lies between the picture's edge at 80 and the rarity box's at 100, so the
    // mark straddles the picture's top right corner.
    engine::ui::Image* favourite = centredImage(names.favourite, body, {84.0f, y + 84.0f}, {30, 30});
    favourite->gameObject().setActive(false);
    head.favourite = &favourite->gameObject();
    head.prev = arrowButton(names.prev, body, {-220.0f, y}, "<");
    head.next = arrowButton(names.next, body, {220.0f, y}, ">");

    engine::GameObject* effect =
        engine::ui::createElement("m_AnimLevelUp", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {1, 1}));
    // The effect is sized through its scale; the 1 by 1 rect only gives it a place.
    effect->transform().setLocalScale({180.0f, 180.0f, 1.0f});
    auto* skeleton = effect->addComponent<engine::SkeletonGraphic>(kLevelUpSkeleton);
    // Unscaled time keeps the effect playing while game time is slowed or stopped.
    skeleton->setUseUnscaledTime(true);
    effect->setActive(false);
    view.m_AnimLevelUp = skeleton;

    // The rarity box ends at `y` - 100 and this label, 40 high, begins at `y` - 110, which leaves
    // a gap of 10.
    view.m_txtRarity = Label("m_txtRarity", body, {0.0f, y - 130.0f}, {400.0f, 40.0f}, 28.0f);
    return head;
}

void BuildLevelRow(ShardCardView& view, engine::GameObject* body, float y) {
    Label("TxtLevelCaption", body, {-190.0f, y}, {120.0f, 40.0f}, 24.0f)
        ->setText(LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Default));
    view.m_txtLevel = Label("m_txtLevel", body, {-110.0f, y}, {70.0f, 40.0f}, 28.0f);
    const ProgressSlider bar = ProgressSlider::Build("m_Slider", body, {100.0f, y}, {300, 36},
                                                     Color::fromRgba8(24, 26, 40), Color::white());
    // The sprite is copied to the bar once, so changing `view.spriteFill` afterwards does not
    // alter a bar already built.
    bar.fill->setSprite(view.spriteFill);
    bar.fill->setType(engine::ui::Image::Type::Sliced);
    view.m_Slider = bar.slider;
    view.imgProgressLevel = bar.fill;
    // Parented to the bar's back at the bar's own size, so the shard count stays centred on the
    // bar and moves with it.
    view.m_txtShard = Label("m_txtShard", &bar.back->gameObject(), {}, {300.0f, 36.0f}, 22.0f);
}

UpgradeButtons BuildUpgradeButtonParts(ShardCardView& view, engine::GameObject* body,
                                       LanguageCategory category) {
    const auto text = [category](const char* key, const char* english) {
        return LanguageUtils::GetLocalizeString(key, english, category);
    };
    // Buttons 200 wide at -130 and 130 cover -230 to -30 and 30 to 230, so they fit the holder
    // with a gap of 60 between the pairs.
    engine::GameObject* holder = engine::ui::createElement(
        "btnHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -330.0f}, {560, 90}));
    view.btnHolder = holder;
    UpgradeButtons buttons;
    buttons.equip = upgradeButton("btnEquip", holder, -130.0f, text("equip", "Equip"), "Images/UI/btn_blue");
    // The view keeps the object, for showing and hiding, while the returned struct keeps the
    // button, for its click. The other three are split the same way.
    view.btnEquip = &buttons.equip->gameObject();
    // Remove and fuse take the places of equip and enhance (ShowUpgradeButtons shows one of each pair).
    buttons.remove =
        upgradeButton("btnRemove", holder, -130.0f, text("remove", "Remove"), "Images/UI/btn_orange");
    // Remove shares equip's exact place, so the two must not be active together; equip is the one
    // that starts visible.
    buttons.remove->gameObject().setActive(false);
    view.btnRemove = &buttons.remove->gameObject();
    buttons.enhance =
        upgradeButton("btnEnhance", holder, 130.0f, text("enhance", "Enhance"), "Images/UI/btn_green");
    view.btnEnhance = &buttons.enhance->gameObject();
    // The face is kept apart from the object so that the button's look can change without another
    // component search. It is null if the button has no Image.
    view.imgBtnEnhance = buttons.enhance->gameObject().getComponent<engine::ui::Image>();
    // Anchored to enhance's top right corner and pulled in by 8 each way. As a child of the
    // button, the notice disappears with it when fuse takes over.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &buttons.enhance->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {24, 24}), MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    buttons.fuse = upgradeButton("btnFuse", holder, 130.0f, text("fuse", "Fuse"), "Images/UI/btn_green");
    // Fuse starts hidden because enhance holds the same place; it gets no notice of its own.
    buttons.fuse->gameObject().setActive(false);
    view.btnFuse = &buttons.fuse->gameObject();
    view.imgBtnFuse = buttons.fuse->gameObject().getComponent<engine::ui::Image>();
    return buttons;
}

}  // namespace CardDetailLayout
