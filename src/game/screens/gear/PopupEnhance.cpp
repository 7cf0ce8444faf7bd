// The enhance-all reveal, its template, and the reveal slot the loadout screens call.
#include "game/screens/gear/PopupEnhance.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/UpCall.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/gear/PopupFuse.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ResultRevealCalls.h"
#include "game/ui/RewardGrid.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using ResultRevealCalls::RevealKind;

constexpr float kPopHalf = 0.2f;

void showEnhanceReveal(const std::string& title, RevealKind kind,
                       const DataServices::API::Response::EnhanceList& list_enhance) {
    // The kind is converted by its number, so RevealKind and EnhanceType must keep equal values
    // for equal meanings. Without a popup the reveal is dropped.
    if (PopupEnhance* popup = PopupEnhance::getInstance())
        popup->ShowAnimReveal(title, EnhanceResult::ConvertListEnhanceToEnhanceResult(
                                         list_enhance, static_cast<EnhanceType>(static_cast<int32_t>(kind))));
}

void showFuseReveal(const std::string& title, RevealKind kind, const std::vector<std::string>& fused,
                    const OrderedMap<std::string, int32_t>& reward, std::function<void()> onConfirm) {
    PopupFuse* popup = PopupFuse::getInstance();
    if (popup == nullptr) {
        // The confirm callback still runs when there is no popup, so whatever the caller chained
        // behind the reveal is not lost.
        if (onConfirm) onConfirm();
        return;
    }
    // FuseType is also matched by number and has to stay in step with RevealKind.
    popup->ShowAnimReveal(title,
                          FuseResult::ConvertListFuseToFuseResult(
                              fused, reward, static_cast<FuseType>(static_cast<int32_t>(kind))),
                          std::move(onConfirm));
}

// These two objects connect the reveal functions to the slots in ResultRevealCalls, which lets
// other screens start a reveal without including the popups.
const UpCallInstall enhanceReveal(ResultRevealCalls::ShowEnhanceReveal, &showEnhanceReveal);
const UpCallInstall fuseReveal(ResultRevealCalls::ShowFuseReveal, &showFuseReveal);

}  // namespace

namespace ResultRows {

void PopIn(engine::GameObject& row, float delay) {
    RewardGrid::PopIn(row, delay, kPopHalf);
}

// A row container: a centred grid of reveal rows.
engine::GameObject* RowGrid(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                            engine::Vec2 size, float cellHeight) {
    engine::GameObject* list =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ResultItemRow::kSize, cellHeight});
    grid->setSpacing({16.0f, 16.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // A line takes 4 * kSize + 3 * 16 units, so in the 540 wide list of PopupEnhance four cells
    // fit as long as kSize is at most 123.
    grid->setConstraintCount(4);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    return list;
}

}  // namespace ResultRows

// Builds the popup with its heading, row grid and OK button. The heading is a fixed localized text
// and is not stored in a member, so later calls have nothing to write a title to.
engine::GameObject* PopupEnhance::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupEnhance", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupEnhance>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 640.0f})->gameObject();
    engine::ui::Text* heading = PopupBuilder::Label("txtTitle", body, {0.0f, 290.0f}, {480.0f, 50.0f}, 34.0f);
    heading->setText(
        LanguageUtils::GetLocalizeString("enhance_result", "Enhanced", LanguageCategory::Default));
    heading->setColor(Color::white());
    popup->listItems =
        ResultRows::RowGrid("listItems", body, {0.0f, 20.0f}, {540, 460}, ResultItemRow::kSize + 34.0f);
    popup->itemReward_Pref =
        engine::Template(ItemEnhanceResult::kTemplatePath, &ItemEnhanceResult::BuildTemplate);
    engine::ui::Button* ok =
        PopupBuilder::CaptionButton("BtnOK", body, {0.0f, -260.0f}, {200, 70}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(ok)->setText(
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    ok->gameObject().addComponent<Utils::BackButton>();
    // The click listener holds a handle, so a click that arrives after the popup is destroyed
    // finds null and is ignored.
    const engine::Handle<PopupEnhance> self(popup);
    ok->onClick().addListener([self] {
        if (PopupEnhance* live = self.get()) live->Hide();
    });
    // The template stays inactive; Show brings the popup up.
    root->setActive(false);
    return root;
}

// Also registers the fuse popup and the row templates of both reveals, so this one call covers
// everything the two reveals create.
void PopupEnhance::RegisterTemplates(engine::Resources& resources) {
    const auto once = [&resources](const char* path, engine::GameObject* (*build)()) {
        resources.registerTemplateOnce(path, build);
    };
    once(kTemplatePath, &BuildTemplate);
    once(PopupFuse::kTemplatePath, &PopupFuse::BuildTemplate);
    once(ItemEnhanceResult::kTemplatePath, &ItemEnhanceResult::BuildTemplate);
    once(ItemFuseResult::kTemplatePath, &ItemFuseResult::BuildTemplate);
    once(ItemMaxLevel::kTemplatePath, &ItemMaxLevel::BuildTemplate);
}

// The result is moved into `data` because layOut runs only after kRevealDelay, when the parameter
// no longer exists. Two reveals within 0.2 s lead to two layOut calls; both read the newer result,
// and the second clears the rows of the first.
void PopupEnhance::ShowAnimReveal(const std::string&, EnhanceResult result) {
    Show();
    data = std::move(result);
    // Hiding the grid keeps the rows of the previous reveal out of sight during the wait.
    if (engine::GameObject* list = listItems.get()) list->setActive(false);
    const engine::Handle<PopupEnhance> self(this);
    CallFuncDelay::CallFunc(
        kRevealDelay, true,
        [self] {
            if (PopupEnhance* live = self.get()) live->layOut();
        },
        aliveCheck());
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundEnhanceAll();
}

void PopupEnhance::layOut() {
    engine::GameObject* list = listItems.get();
    if (list == nullptr) return;
    list->setActive(true);
    // Old rows are removed before the template is tested, so a missing template leaves an empty
    // list and not outdated rows.
    MyUtils::RemoveAllChildrenObject(list);
    if (!itemReward_Pref) return;
    for (size_t i = 0; i < data.list_item.size(); ++i) {
        engine::GameObject* made = itemReward_Pref->instantiate(&list->transform());
        ItemEnhanceResult* row = made != nullptr ? made->getComponent<ItemEnhanceResult>() : nullptr;
        // A row that could not be made is skipped, and the others keep their own times because the
        // delay comes from i.
        if (row == nullptr) continue;
        made->setName("ItemEnhanceResult" + std::to_string(i));
        row->SetItemEnhance(data.list_item[i]);
        // Row 0 starts at once, row 1 after 0.05 s and row 10 after 0.5 s.
        ResultRows::PopIn(*made, static_cast<float>(i) * kRowStep);
    }
}
