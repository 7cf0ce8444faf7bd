// The fuse-all reveal and its template.
#include "game/screens/gear/PopupFuse.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/gear/PopupEnhance.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;

// Builds the fuse-all result popup and fills its two lists anew for each reveal. ShowAnimReveal
// stores the result and the callback, hides the lists and schedules layOut, which runs after the
// delay and turns the stored rows into items. Because layOut reads the stored data when it runs, a
// second reveal during the delay replaces what the first would have shown. The OK button runs the
// stored callback and hides the popup.
engine::ui::Text* caption(const std::string& name, engine::GameObject* body, float y, const std::string& code,
                          const std::string& english) {
    engine::ui::Text* label = PopupBuilder::Label(name, body, {0.0f, y}, {520.0f, 40.0f}, 26.0f);
    label->setText(LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Default));
    label->setColor(Color::white());
    return label;
}

}  // namespace

engine::GameObject* PopupFuse::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFuse", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupFuse>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 760.0f})->gameObject();
    caption("txtTitle", body, 350.0f, "fuse_result", "Fused")->setFontSize(34.0f);
    caption("TxtMaxLevelCaption", body, 290.0f, "fuse_max_level", "Fused at top level");
    popup->maxLevelItemList =
        ResultRows::RowGrid("maxLevelItemList", body, {0.0f, 175.0f}, {540, 190}, ResultItemRow::kSize);
    caption("TxtFusedCaption", body, 50.0f, "fuse_received", "Shards received");
    popup->fusedItemList =
        ResultRows::RowGrid("fusedItemList", body, {0.0f, -90.0f}, {540, 230}, ResultItemRow::kSize + 34.0f);
    // The templates are held as optionals that are set only here; layOut skips a list whose
    // template is absent.
    popup->maxLevelItemPref = engine::Template(ItemMaxLevel::kTemplatePath, &ItemMaxLevel::BuildTemplate);
    popup->fuseItemPref = engine::Template(ItemFuseResult::kTemplatePath, &ItemFuseResult::BuildTemplate);
    engine::ui::Button* ok = PopupBuilder::CaptionButton("buttonOK", body, {0.0f, -320.0f}, {200, 70},
                                                         Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(ok)->setText(
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    ok->gameObject().addComponent<Utils::BackButton>();
    // Bound once for the popup's life: one touch runs the callback once however often it was shown.
    PopupBuilder::OnClick(ok, popup, &PopupFuse::OnClickOkButton);
    popup->buttonOK = ok;
    root->setActive(false);
    return root;
}

void PopupFuse::ShowAnimReveal(const std::string&, FuseResult result, std::function<void()> onOk) {
    Show();
    data = std::move(result);
    callback = std::move(onOk);
    // Hides the rows of an earlier reveal during the delay, as the popup object is reused. layOut
    // turns the lists on again.
    for (const auto* list : {&maxLevelItemList, &fusedItemList})
        if (engine::GameObject* live = list->get()) live->setActive(false);
    // The delayed call holds a handle, so a popup destroyed during the delay is not touched.
    const engine::Handle<PopupFuse> self(this);
    CallFuncDelay::CallFunc(
        PopupEnhance::kRevealDelay, true,
        [self] {
            if (PopupFuse* live = self.get()) live->layOut();
        },
        aliveCheck());
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundEnhanceAll();
}

// The callback runs before Hide, while the popup is still up. An empty callback is skipped and the
// popup closes all the same.
void PopupFuse::OnClickOkButton() {
    if (callback) callback();
    Hide();
}

void PopupFuse::layOut() {
    engine::GameObject* fusedAtTop = maxLevelItemList.get();
    engine::GameObject* received = fusedItemList.get();
    // Both lists are needed: if either is gone, nothing is laid out or cleared.
    if (fusedAtTop == nullptr || received == nullptr) return;
    fusedAtTop->setActive(true);
    received->setActive(true);
    // Clearing comes before filling, or the rows of the last reveal would stay and the new ones
    // would be added behind them.
    MyUtils::RemoveAllChildrenObject(fusedAtTop);
    MyUtils::RemoveAllChildrenObject(received);
    // With two top-level rows and three receiving ones, the first list takes 0 and 1 and the
    // second 2, 3 and 4, so the first received row pops in after 2 * kRowStep.
    size_t i = 0;  // counts on across both lists
    if (maxLevelItemPref)
        for (const auto& row : data.list_item_max_level) {
            engine::GameObject* made = maxLevelItemPref->instantiate(&fusedAtTop->transform());
            ItemMaxLevel* item = made != nullptr ? made->getComponent<ItemMaxLevel>() : nullptr;
            // A row that cannot be made is skipped without advancing i, so the names and delays of
            // the rows after it have no gap.
            if (item == nullptr) continue;
            made->setName("ItemMaxLevel" + std::to_string(i));
            item->SetItemMaxLevel(row);
            ResultRows::PopIn(*made, static_cast<float>(i++) * PopupEnhance::kRowStep);
        }
    if (fuseItemPref)
        for (const auto& row : data.list_item_fuse) {
            engine::GameObject* made = fuseItemPref->instantiate(&received->transform());
            ItemFuseResult* item = made != nullptr ? made->getComponent<ItemFuseResult>() : nullptr;
            if (item == nullptr) continue;
            made->setName("ItemFuseResult" + std::to_string(i));
            item->SetItemFuse(row);
            // The increment comes after the name is set, so a row's name and its delay use the
            // same number.
            ResultRows::PopIn(*made, static_cast<float>(i++) * PopupEnhance::kRowStep);
        }
}
