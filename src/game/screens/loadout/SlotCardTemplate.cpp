// The list card and the layout parts shared by the pet screen and the skill tab.
#include "game/screens/loadout/SlotCardTemplate.h"

#include <set>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/loadout/LoadoutTab.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace SlotCardTemplate {

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the card that the pet and skill lists share and the layout pieces round it: the top row,
// the card grid and the replace panel. Build creates the parts of a card and hands them to its
// BaseSlotItem, through which later code fills and shows them. The grid and the panel both start
// from ListArea, and the top row and the panel take their buttons from TopButton. For an
// enhance-all reply, TouchedNames merges the names and RevealEnhanceAll puts the reveals in order.
engine::ui::Text* smallLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setRaycastTarget(false);
    return label;
}

// The position counts from the card's centre: -186 / 2 + 17 = -76, which leaves a 30-high button 2
// above the bottom edge. Equip and remove are both made here and so share one spot; each starts
// hidden, and showing both would stack them.
engine::GameObject* smallButton(const std::string& name, engine::GameObject* parent,
                                const std::string& caption, Color color) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {0.0f, -kHeight / 2.0f + 17.0f}, {108.0f, 30.0f}, color);
    engine::ui::Text* text = PopupBuilder::CaptionOf(button);
    text->setText(caption);
    text->setFontSize(18.0f);
    button->gameObject().setActive(false);
    return &button->gameObject();
}

}  // namespace

engine::ui::Button* Build(const char* name, LanguageCategory category) {
    engine::ui::Button* root =
        engine::ui::createButton(name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    // The button's own image stays as the card's face but is fully transparent, so just the parts
    // added below are seen.
    if (auto* face = root->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    engine::GameObject* object = &root->gameObject();
    // Measured down from the top of the 186-high card, the level takes 0 to 22, the rarity box 24
    // to 124, the shard bar 128 to 150 and the equip or remove button 154 to 184. The equipped
    // strip covers the lowest 20 of the box. Changing one height means moving the parts below it.
    auto* slot = object->addComponent<BaseSlotItem>();

    // Each part hangs from the top edge: the level, the rarity box with the picture, shards, a button.
    engine::ui::Image* box = engine::ui::createImage(
        "imgRarity", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -24.0f}, {100, 100}));
    // The pictures and labels on the card ignore raycasts so that a tap on them reaches the card
    // button underneath.
    box->setRaycastTarget(false);
    slot->imgRarity = box;
    // At 80 square and 10 lower than the 100-square box, the picture leaves an even rim of 10 in
    // which the rarity shows.
    engine::ui::Image* picture = engine::ui::createImage(
        "imgItem", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -34.0f}, {80, 80}));
    picture->setRaycastTarget(false);
    slot->imgItem = picture;
    engine::ui::Text* level =
        smallLabel("txtLevel", object, {0.0f, kHeight / 2.0f - 11.0f}, {112.0f, 22.0f}, 18.0f);
    level->setAlignment(engine::ui::Alignment::MiddleLeft);
    slot->txtLevel = level;

    engine::ui::Image* equipped = engine::ui::createImage(
        "lbEquiped", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -104.0f}, {100, 20}));
    equipped->setColor(Color::fromRgba8(40, 150, 70, 230));
    equipped->setRaycastTarget(false);
    smallLabel("Text", &equipped->gameObject(), {}, {100.0f, 20.0f}, 15.0f)
        ->setText(LanguageUtils::GetLocalizeString("equipped", "Equipped", category));
    equipped->gameObject().setActive(false);
    slot->lbEquiped = &equipped->gameObject();

    // The cover has the same place and size as the rarity box, so it darkens the picture and
    // leaves the level and the shard bar clear.
    engine::ui::Image* lock = engine::ui::createImage(
        "lbLock", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -24.0f}, {100, 100}));
    lock->setColor(Color::fromRgba8(10, 10, 16, 170));
    lock->setRaycastTarget(false);
    lock->gameObject().setActive(false);
    slot->lbLock = &lock->gameObject();

    // The shard bar: a back, a fill the item sets by fraction, the full marker and the count.
    engine::ui::Image* progress = engine::ui::createImage(
        "lbProgress", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -128.0f}, {112, 22}));
    progress->setColor(Color::fromRgba8(24, 26, 40));
    progress->setRaycastTarget(false);
    engine::ui::Image* fill =
        engine::ui::createImage("fillBar", &progress->gameObject(), ElementOptions::stretch());
    fill->setColor(Color::fromRgba8(60, 170, 240));
    // The Filled type lets a fraction cut the image short; the bar keeps its full stretched size
    // whatever the fraction is.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setRaycastTarget(false);
    slot->fillBar = fill;
    engine::ui::Image* full =
        engine::ui::createImage("fillMax", &progress->gameObject(), ElementOptions::stretch());
    full->setColor(Color::fromRgba8(236, 160, 40));
    full->setRaycastTarget(false);
    full->gameObject().setActive(false);
    slot->fillMax = &full->gameObject();
    slot->txtItemShard = smallLabel("txtItemShard", &progress->gameObject(), {}, {112.0f, 22.0f}, 16.0f);
    engine::ui::Image* power =
        engine::ui::createImage("iconPowerUp", &progress->gameObject(),
                                ElementOptions::at({1.0f, 0.5f}, {4.0f, 0.0f}, {22, 22}), "Images/UI/arrow");
    power->setColor(Color::fromRgba8(120, 240, 120));
    power->setRaycastTarget(false);
    power->gameObject().setActive(false);
    slot->iconPowerUp = power;
    // The full marker and the power-up arrow are hidden on their own as well as with the bar.
    // Showing the bar therefore brings up the back, the fill and the count, and the other two wait
    // for their own switch.
    progress->gameObject().setActive(false);
    slot->lbProgress = &progress->gameObject();

    slot->btnEquip =
        smallButton("btnEquip", object, LanguageUtils::GetLocalizeString("equip", "Equip", category),
                    Color::fromRgba8(74, 168, 84));
    slot->btnUnequip =
        smallButton("btnUnequip", object, LanguageUtils::GetLocalizeString("remove", "Remove", category),
                    Color::fromRgba8(196, 92, 60));
    return root;
}

engine::ui::Button* TopButton(const std::string& name, engine::GameObject* parent, float x, float y,
                              engine::Vec2 size, Color color, const std::string& caption) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, {}, size, color);
    // The button is made at the centre of its parent and then moved to the top edge. The anchors
    // go first because the anchored position is measured from them; y is negative for a place
    // below the edge.
    engine::ui::RectTransform& rect = engine::ui::ensureRect(button->gameObject());
    rect.setAnchorMin({0.5f, 1.0f});
    rect.setAnchorMax({0.5f, 1.0f});
    rect.setAnchoredPosition({x, y});
    PopupBuilder::CaptionOf(button)->setText(caption);
    return button;
}

TopRow BuildTopRow(const std::string& effectName, engine::GameObject* parent, float effectY, float buttonsY,
                   LanguageCategory category) {
    TopRow row;
    row.ownedEffect = LoadoutTab::TopLabel(effectName, parent, {0.0f, effectY}, {560.0f, 36.0f}, 26.0f);
    row.ownedEffect->setColor(Color::fromRgba8(120, 240, 120));
    row.enhanceAll =
        TopButton("btnEnhanceAll", parent, -150.0f, buttonsY, {220.0f, 64.0f}, Color::fromRgba8(74, 168, 84),
                  LanguageUtils::GetLocalizeString("enhance_all", "Enhance All", category));
    // Dimmed while nothing can be enhanced, opaque so that its caption stays readable.
    engine::ui::Selectable::ColorBlock colors = row.enhanceAll->colors();
    // The colour block is a local copy, so the new disabled colour reaches the button through
    // setColors and not before.
    colors.disabled = Color::fromRgba8(178, 178, 178);
    row.enhanceAll->setColors(colors);
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &row.enhanceAll->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {22, 22}), MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    // With centres at -150 and 150 and widths of 220, the two buttons span -260 to -40 and 40 to
    // 260, leaving a gap of 80 between them.
    row.summon =
        TopButton("btnSummon", parent, 150.0f, buttonsY, {220.0f, 64.0f}, Color::fromRgba8(150, 82, 214),
                  LanguageUtils::GetLocalizeString("summon", "Summon", category));
    return row;
}

engine::GameObject* ListArea(const std::string& name, engine::GameObject* parent, float top) {
    engine::GameObject* area = engine::ui::createElement(name, parent);
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*area);
    rect.setAnchorMin({0.0f, 0.0f});
    rect.setAnchorMax({1.0f, 1.0f});
    rect.setOffsetMin({24.0f, 8.0f});
    // The top offset is used as given, so a caller passes a negative value to start below the
    // parent's top edge: -200 keeps 200 free for the rows above. The sides are inset by 24 and the
    // bottom by 8.
    rect.setOffsetMax({-24.0f, top});
    return area;
}

engine::GameObject* CardGrid(const std::string& scrollName, engine::GameObject* parent, float top) {
    engine::GameObject* area = ListArea("ListArea", parent, top);
    engine::ui::ScrollViewOptions options;
    engine::ui::ScrollRect* scroll =
        engine::ui::createScrollView(scrollName, area, ElementOptions::stretch(), options);
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 200));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* grid = content->addComponent<engine::ui::GridLayoutGroup>();
    // Four cards of 128 with three gaps of 10 need a width of 542. The list area takes 48 off its
    // parent for the side insets, so the parent must be at least 590 wide for a full row to fit.
    grid->setCellSize({kWidth, kHeight});
    grid->setSpacing({10.0f, 12.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(4);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    grid->setPadding({0, 0, 10, 10});
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    // The content's height follows its rows, which is what gives the scroll view its range. Nine
    // cards make three rows, 3 * 186 + 2 * 12 = 582 before padding.
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    return content;
}

ReplacePanel BuildReplacePanel(const std::string& name, engine::GameObject* parent, float top,
                               const std::string& hint, const std::string& cardTemplate) {
    ReplacePanel panel;
    panel.area = ListArea(name, parent, top);
    engine::ui::Image* cover =
        engine::ui::createImage("BG", panel.area, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    cover->setType(engine::ui::Image::Type::Sliced);
    cover->setColor(Color::fromRgba8(16, 18, 30, 240));
    engine::ui::Text* text =
        LoadoutTab::TopLabel("TxtReplace", panel.area, {0.0f, -60.0f}, {560.0f, 80.0f}, 26.0f);
    text->setWrap(true);
    text->setText(hint);
    // Without the template the panel is still built with its hint and cancel button, and waiting
    // stays null, so users of the panel must check it.
    if (const auto item = ResourceStore::LoadTemplate(cardTemplate)) {
        panel.waiting = item->instantiate(&panel.area->transform());
        engine::ui::RectTransform& rect = engine::ui::ensureRect(*panel.waiting);
        rect.setAnchorMin({0.5f, 1.0f});
        rect.setAnchorMax({0.5f, 1.0f});
        // The instance is anchored anew to the top centre, as Build places a card from the centre
        // of its parent. A card of 186 centred at -210 covers 117 to 303 below the edge, clear of
        // the 64-high cancel button, which covers 328 to 392.
        rect.setAnchoredPosition({0.0f, -210.0f});
    }
    panel.cancel = TopButton("BtnCancelReplace", panel.area, 0.0f, -360.0f, {200.0f, 64.0f},
                             Color::fromRgba8(196, 92, 60),
                             LanguageUtils::GetLocalizeString("cancel", "Cancel", LanguageCategory::Default));
    panel.cancel->gameObject().addComponent<Utils::BackButton>();
    panel.area->setActive(false);
    return panel;
}

std::vector<std::string> TouchedNames(const std::vector<std::string>& fused,
                                      const OrderedMap<std::string, int32_t>& reward,
                                      const DataServices::API::Response::EnhanceList& enhanced) {
    std::vector<std::string> touched;
    std::set<std::string> seen;
    const auto add = [&](const std::string& namecode) {
        // The set answers whether a name is new while the vector keeps the order of first sight.
        // Fused A, B, A with shards for B and C and levels for A and D gives A, B, C, D.
        if (seen.insert(namecode).second) touched.push_back(namecode);
    };
    for (const auto& namecode : fused)
        add(namecode);
    for (const auto& [namecode, shards] : reward)
        add(namecode);
    for (const auto& [namecode, levels] : enhanced)
        add(namecode);
    return touched;
}

void RevealEnhanceAll(ResultRevealCalls::RevealKind kind, const std::vector<std::string>& fused,
                      const OrderedMap<std::string, int32_t>& reward,
                      const DataServices::API::Response::EnhanceList& enhanced) {
    // The choice rests on the shards given, not on the fused list: with no reward the enhance
    // reveal is shown directly, whatever the other two lists hold.
    if (reward.empty()) {
        ResultRevealCalls::ShowEnhance("Enhance All", kind, enhanced);
        return;
    }
    // The callback runs after this function may have returned, so it holds its own copies of the
    // kind and the enhanced list; capturing the reference parameter would leave it dangling.
    ResultRevealCalls::ShowFuse("Fuse All", kind, fused, reward, [kind, enhanced] {
        if (!enhanced.empty()) ResultRevealCalls::ShowEnhance("Enhance All", kind, enhanced);
    });
}

}  // namespace SlotCardTemplate
