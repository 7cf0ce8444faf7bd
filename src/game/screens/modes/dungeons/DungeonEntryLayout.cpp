// The widgets of a dungeon entry.
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"

#include "engine/render/Color.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/dungeons/DungeonEntry.h"
#include "game/ui/PopupBuilder.h"

namespace DungeonEntryLayout {

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kKeyIcon = "Images/Pyrewisp/Common/key_gold";
constexpr const char* kArrowSprite = "Images/UI/btn_blue";

// Anchors the element at its parent's middle, so the positions in this file are offsets from the
// centre. In the 560-wide entry area the edges lie at -280 and 280.
ElementOptions centred(engine::Vec2 position, engine::Vec2 size) {
    return ElementOptions::at({0.5f, 0.5f}, position, size);
}

// A mode without a case here takes the last colour, so the banner has a tint whatever mode it is
// given.
Color bannerColour(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            return Color::fromRgba8(168, 52, 64);
        case GameMode::GoldRush:
            return Color::fromRgba8(196, 146, 40);
        case GameMode::FallenWarrior:
            return Color::fromRgba8(92, 74, 140);
        case GameMode::TyrantDragon:
            return Color::fromRgba8(44, 122, 88);
        default:
            return Color::fromRgba8(140, 58, 46);
    }
}

// An empty action gets no listener: calling an empty std::function throws, so a Clicks member left
// unset gives a button that does nothing when tapped.
void wire(engine::ui::Button* button, const std::function<void()>& action) {
    if (action) button->onClick().addListener(action);
}

}  // namespace

// The empty string means "no icon" and callers have to test for it: Build then leaves the image
// out, and PopupDungeonReward::Show keeps the sprite it has.
std::string RewardIcon(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            return "Images/UI/icon_ruby";
        case GameMode::GoldRush:
            return "Images/UI/icon_gold";
        case GameMode::FallenWarrior:
            return "Images/UI/relic_material";
        case GameMode::TyrantDragon:
            return "Images/UI/trait_material";
        default:
            return {};
    }
}

// The text is left for the caller to set through the returned pointer. Raycasts are off so that
// the label doesn't catch taps meant for a widget beneath it.
engine::ui::Text* WhiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setOutline(Color::fromRgba8(30, 24, 40), 2.0f);
    text->setRaycastTarget(false);
    return text;
}

// Takes the plain caption button of PopupBuilder and restyles its two parts, the face and the
// caption. No click is attached here; Build does that through wire, and the popups add listeners
// of their own.
engine::ui::Button* SpriteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& sprite, const std::string& caption,
                                 float fontSize) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, position, size, Color::white());
    // Sliced drawing stretches the middle of the sprite and keeps its borders, so button art of
    // one kind can serve a 64 x 64 guide button as well as an 84 x 76 arrow.
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    // The outline has the same colour and width as in WhiteLabel, so captions and labels match;
    // change the two together.
    if (engine::ui::Text* label = PopupBuilder::CaptionOf(button)) {
        label->setText(caption);
        label->setFontSize(fontSize);
        label->setColor(Color::white());
        label->setOutline(Color::fromRgba8(30, 24, 40), 2.0f);
    }
    return button;
}

// The strip is centred at y 235 and 90 high, so it runs from 190 to 280, the top edge of a
// 560-high parent. The mode's enum name is also its text key, so renaming an enum value changes
// which text is looked up.
engine::ui::Image* Banner(engine::GameObject* parent, GameMode mode) {
    engine::ui::Image* banner = engine::ui::createImage(
        "imgBanner", parent, centred({0.0f, 235.0f}, {520.0f, 90.0f}), PopupBuilder::kBoxSprite);
    banner->setType(engine::ui::Image::Type::Sliced);
    banner->setColor(bannerColour(mode));
    banner->setRaycastTarget(false);
    WhiteLabel("TxtMode", &banner->gameObject(), {0.0f, 0.0f}, {500.0f, 80.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeShort(EnumToString(mode), LanguageCategory::Dungeon));
    return banner;
}

// Sets the fixed captions only; the level, reward and key texts are created without a value, and
// whoever shows the entry has to fill them through `fields`. Each call creates a new set of
// widgets and points `fields` at it, so call it once for a parent.
void Build(DungeonEntryFields& fields, engine::GameObject* parent, GameMode mode, const Clicks& clicks) {
    WhiteLabel("TxtLevelCaption", parent, {0.0f, 150.0f}, {300.0f, 36.0f}, 24.0f)
        ->setText(LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Default));
    engine::ui::Button* prev =
        SpriteButton("btnPrevLevel", parent, {-170.0f, 100.0f}, {84.0f, 76.0f}, kArrowSprite, "<", 36.0f);
    engine::ui::Button* next =
        SpriteButton("btnNextLevel", parent, {170.0f, 100.0f}, {84.0f, 76.0f}, kArrowSprite, ">", 36.0f);
    fields.btnPrevLevel = prev;
    fields.btnNextLevel = next;
    // The image is the button's own face, the component SpriteButton gave its sprite to, so a
    // sprite set through this field changes the look of the button itself.
    fields.imgBtnPrevLevel = prev->gameObject().getComponent<engine::ui::Image>();
    fields.imgBtnNextLevel = next->gameObject().getComponent<engine::ui::Image>();
    wire(prev, clicks.prev);
    wire(next, clicks.next);
    fields.txtLevel = WhiteLabel("txtLevel", parent, {0.0f, 100.0f}, {220.0f, 72.0f}, 52.0f);

    // The marker sits just under the level number: centred at y 48 and 34 high, it covers 31 to
    // 65, while the number's box, 72 high around y 100, ends at 64.
    engine::ui::Image* marker = engine::ui::createImage(
        "maskHighestLevel", parent, centred({0.0f, 48.0f}, {150.0f, 34.0f}), PopupBuilder::kBoxSprite);
    marker->setType(engine::ui::Image::Type::Sliced);
    marker->setColor(Color::fromRgba8(236, 180, 40));
    marker->setRaycastTarget(false);
    WhiteLabel("TxtBest", &marker->gameObject(), {0.0f, 0.0f}, {150.0f, 34.0f}, 22.0f)
        ->setText(LanguageUtils::GetLocalizeString("best_level", "Best", LanguageCategory::Dungeon));
    // The object is kept and not its image, because the "Best" label is a child of it: switching
    // the object off hides the strip and its text together.
    fields.maskHighestLevel = &marker->gameObject();

    // Without an icon only the image is missing; the reward text keeps its place at x 30, in line
    // with the key count below it.
    const std::string icon = RewardIcon(mode);
    if (!icon.empty())
        engine::ui::createImage("imgReward", parent, centred({-120.0f, -10.0f}, {60.0f, 60.0f}), icon)
            ->setRaycastTarget(false);
    fields.txtReward = WhiteLabel("txtReward", parent, {30.0f, -10.0f}, {240.0f, 60.0f}, 38.0f);
    engine::ui::createImage("imgKey", parent, centred({-120.0f, -80.0f}, {52.0f, 52.0f}), kKeyIcon)
        ->setRaycastTarget(false);
    fields.txtKeys = WhiteLabel("txtKeys", parent, {30.0f, -80.0f}, {240.0f, 56.0f}, 34.0f);

    // The group places its children, which is why both buttons below are given an empty position.
    // Force-expand is off so that they keep their own size. The group is 300 wide, enough for one
    // button of 280; two at once would need 280 + 12 + 280 = 572, so only one of them should be
    // active at a time.
    engine::GameObject* group =
        engine::ui::createElement("adPlayGroup", parent, centred({0.0f, -180.0f}, {300.0f, 90.0f}));
    auto* layout = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setSpacing(12.0f);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    fields.adPlayGroup = group;
    engine::ui::Button* enter =
        SpriteButton("btnEnter", group, {}, {280.0f, 84.0f}, "Images/UI/btn_green",
                     LanguageUtils::GetLocalizeString("enter", "Enter", LanguageCategory::Default));
    engine::ui::Button* ads =
        SpriteButton("btnAds", group, {}, {280.0f, 84.0f}, "Images/UI/btn_orange",
                     LanguageUtils::GetLocalizeString("watch_ad", "Watch Ads", LanguageCategory::Default));
    // The ad button takes the enter button's place once the keys run out (UpdateButton shows one of them).
    ads->gameObject().setActive(false);
    fields.btnEnter = enter;
    fields.btnAds = ads;
    fields.imgBtnEnter = enter->gameObject().getComponent<engine::ui::Image>();
    fields.imgBtnAds = ads->gameObject().getComponent<engine::ui::Image>();
    // This is the one button caption kept in `fields`, so that its text can be changed after the
    // build.
    fields.txtAds = PopupBuilder::CaptionOf(ads);
    wire(enter, clicks.enter);
    wire(ads, clicks.ads);

    // No field keeps this button, so its click has to be attached here. Its box reaches from -268
    // to -204 across and from 204 to 268 up, which leaves 12 units to the corner of the area.
    engine::ui::Button* guide =
        SpriteButton("btnGuide", parent, {-236.0f, 236.0f}, {64.0f, 64.0f}, kArrowSprite, "?", 34.0f);
    wire(guide, clicks.guide);
}

}  // namespace DungeonEntryLayout
