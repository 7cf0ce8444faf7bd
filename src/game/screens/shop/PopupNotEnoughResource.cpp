// The shortage popup and its template.
#include "game/screens/shop/PopupNotEnoughResource.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Tells the player which resource is short and lists the unlocked features that yield it. Show
// stores the request, and UpdateUI fills the icon and texts, rebuilds the rows and only then makes
// the popup visible. A row's button reports to its own entry, which was given an action that leads
// back to OnGoTo; that runs the caller's action and hides the popup. One instance serves all
// requests, so whatever depends on the request is rewritten each time.
std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Four rows with the list's spacing of 10 take 4 * 96 + 3 * 10 = 414 of its 470 units.
constexpr float kRowHeight = 96.0f;

}  // namespace

// Builds the inactive template; amounts, title and rows stay empty until UpdateUI fills them.
engine::GameObject* PopupNotEnoughResource::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupNotEnoughResource", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupNotEnoughResource>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 860.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("TxtTitle", body, {0.0f, 385.0f}, {440.0f, 50.0f}, 30.0f);
    // If no icon can be created, the handle stays empty and UpdateUI leaves the icon out while the
    // texts still work.
    if (ItemReward* item = ItemReward::Create(body)) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(item->gameObject());
        // Both anchors at the middle make the position count from the panel's centre, here 250
        // above it.
        rect.setAnchorMin({0.5f, 0.5f});
        rect.setAnchorMax({0.5f, 0.5f});
        rect.setAnchoredPosition({0.0f, 250.0f});
        popup->m_ItemReward = item;
    }
    popup->txtAmount = PopupBuilder::Label("TxtAmount", body, {0.0f, 150.0f}, {480.0f, 44.0f}, 32.0f);
    popup->txtAmount->setColor(Color::white());
    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, 100.0f}, {480.0f, 40.0f}, 24.0f);
    popup->txtDesc->setColor(Color::white());
    engine::GameObject* list = engine::ui::createElement(
        "PanelListItemHowToGet", body, ElementOptions::at({0.5f, 1.0f}, {0.0f, -370.0f}, {480.0f, 470.0f}));
    auto* column = list->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(10.0f);
    // With forced expansion off, the rows keep their own size and gather at the top instead of
    // being spread over the whole list.
    column->setChildForceExpandHeight(false);
    column->setChildForceExpandWidth(false);
    column->setChildAlignment(engine::ui::Alignment::UpperCenter);
    popup->m_PanelListItemHowToGet = list;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {225.0f, 385.0f}, {56, 56});
    // The listener holds a handle rather than the bare pointer, so a click that arrives after the
    // popup is destroyed does nothing.
    const engine::Handle<PopupNotEnoughResource> self(popup);
    close->onClick().addListener([self] {
        if (PopupNotEnoughResource* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// Builds a row that has no feature yet; the caller must follow with SetData, which supplies the
// feature and the action behind the button.
ItemHowToGet* PopupNotEnoughResource::CreateItemHowToGet(engine::GameObject* parent) {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Image* box =
        PopupBuilder::Box("ItemHowToGet", parent, {470.0f, kRowHeight}, Color::fromRgba8(44, 50, 74));
    engine::GameObject* row = &box->gameObject();
    auto* entry = row->addComponent<ItemHowToGet>();
    entry->m_LbFeatureName =
        PopupBuilder::Label("TxtFeatureName", row, {-70.0f, 0.0f}, {300.0f, 60.0f}, 26.0f);
    entry->m_LbFeatureName->setColor(Color::white());
    engine::ui::Button* go = PopupBuilder::CaptionButton("BtnGoTo", row, {160.0f, 0.0f}, {130.0f, 64.0f},
                                                         Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(go)->setText(
        LanguageUtils::GetLocalizeString("go", "GO", LanguageCategory::Shop));
    PopupBuilder::OnClick(go, entry, &ItemHowToGet::OnClickGoTo);
    return entry;
}

void PopupNotEnoughResource::Show(int32_t amountNeed, RewardType type, std::function<void()> onGoTo) {
    m_AmountNeed = amountNeed;
    m_RewardType = type;
    m_OnGoTo = std::move(onGoTo);
    UpdateUI();
}

void PopupNotEnoughResource::UpdateUI() {
    // The name in the title comes from this record and not from the icon, so the title is complete
    // even without an icon.
    ItemRewardData item;
    item.type = m_RewardType;
    item.count = m_AmountNeed;
    if (ItemReward* shown = m_ItemReward.get()) shown->SetData(item);
    PopupBuilder::SetText(txtAmount, std::to_string(m_AmountNeed));
    // upperCase changes only the bytes a to z: "not enough" becomes "NOT ENOUGH", while accented
    // or non-Latin letters in UTF-8 pass through unchanged.
    PopupBuilder::SetText(txtTitle, upperCase(LanguageUtils::GetLocalizeString("not_enough", "not enough",
                                                                               LanguageCategory::Shop) +
                                              " " + item.GetRewardName()));
    PopupBuilder::SetText(txtDesc, upperCase(LanguageUtils::GetLocalizeString(
                                       "you_need_more", "you need more", LanguageCategory::Shop)));
    if (engine::GameObject* list = m_PanelListItemHowToGet.get()) {
        // Rows of the previous request are removed first, as they belong to another resource.
        MyUtils::RemoveAllChildrenObject(list);
        const engine::Handle<PopupNotEnoughResource> self(this);
        for (const GameFeature feature : GameFeaturesUtils::FindFeatureToGetReward(m_RewardType)) {
            // Locked features get no row. When none is left the list is empty, but the popup still
            // opens with the amount and texts.
            if (!GameFeaturesUtils::IsUnlockedFeature(feature)) continue;
            if (ItemHowToGet* entry = CreateItemHowToGet(list)) {
                entry->gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
                // The row keeps this action for later clicks, so it looks the popup up through the
                // handle each time.
                entry->SetData(feature, [self] {
                    if (PopupNotEnoughResource* popup = self.get()) popup->OnGoTo();
                });
            }
        }
    }
    // Shown last, once the content is complete. Calling UpdateUI by itself therefore opens the
    // popup too.
    SingletonPopup::Show();
}

void PopupNotEnoughResource::OnGoTo() {
    // A copy is run because the action may call Show on this same popup, which would replace the
    // stored function while it is executing.
    const auto action = m_OnGoTo;
    if (action) action();
    Hide();
}

#include "game/scene/ScreenOpens.h"

namespace {

// Registers the opener used through ScreenOpens; when no instance can be had, the request is
// dropped without running onGoTo.
const UpCallInstall opens(ScreenOpens::PopupNotEnoughResource,
                          [](int32_t amountNeed, RewardType type, std::function<void()> onGoTo) {
                              if (PopupNotEnoughResource* popup = PopupNotEnoughResource::getInstance())
                                  popup->Show(amountNeed, type, std::move(onGoTo));
                          });

}  // namespace
