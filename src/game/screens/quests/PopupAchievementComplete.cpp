// The achievement-complete banner and its template.
#include "game/screens/quests/PopupAchievementComplete.h"

#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsLayout.h"
#include "game/quests/AchievementUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Shared by the line's root, its background and the inactive line layout, so a line fills its slot
// exactly. It is 50 high while lines step by kLineHeight, 56, which leaves a gap of 6 between
// neighbours.
constexpr engine::Vec2 kLineSize{500.0f, 50.0f};

}  // namespace

// Builds one line under the parent at the first slot, 30 below the top centre. Show moves it down
// afterwards, so the position set here only survives for the first line or when no line layout
// exists.
AchievementCompleteItem* AchievementCompleteItem::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "AchievementCompleteItem", parent, ElementOptions::at({0.5f, 1.0f}, {0.0f, -30.0f}, kLineSize));
    auto* item = root->addComponent<AchievementCompleteItem>();
    PopupBuilder::Box("BG", root, kLineSize, engine::Color::fromRgba8(46, 120, 70))->setRaycastTarget(false);
    engine::ui::Text* name =
        PopupBuilder::Label("TxtName", root, {}, kLineSize - engine::Vec2{20.0f, 0.0f}, 24.0f);
    name->setColor(engine::Color::fromRgba8(244, 244, 250));
    item->txtName = name;
    return item;
}

void AchievementCompleteItem::SetText(const std::string& text) {
    PopupBuilder::SetText(txtName, text);
}

// Builds the inactive banner and stores handles to the two parts Show needs: the content that
// holds the lines and the layout they copy.
engine::GameObject* PopupAchievementComplete::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAchievementComplete", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupAchievementComplete>();
    // A banner: it takes no taps and does not count as an open popup.
    popup->isPopupCount = false;
    engine::GameObject* body = engine::ui::createElement(
        "Body", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -220.0f}, {540.0f, 300.0f}));
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 130.0f}, {520.0f, 44.0f}, 28.0f);
    title->setText(LanguageUtils::GetLocalizeString("achievement_complete", "ACHIEVEMENT COMPLETE",
                                                    LanguageCategory::Default));
    title->setBold(true);
    title->setColor(engine::Color::fromRgba8(255, 214, 90));
    title->setOutline(engine::Color::black(), 2.0f);
    engine::GameObject* content = engine::ui::createElement(
        "Content", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {520.0f, 250.0f}));
    popup->content = content;
    // The line layout, kept apart from the content so clearing the content keeps it.
    engine::GameObject* line = engine::ui::createElement(
        "LineLayout", body, ElementOptions::at({0.5f, 1.0f}, {0.0f, -30.0f}, kLineSize));
    // The layout is only read for its rectangle, so it stays inactive and is never seen as an
    // empty line.
    line->setActive(false);
    popup->lineTemplate = line;
    root->setActive(false);
    return root;
}

// Rebuilds the lines from scratch on each call. An id is skipped, and left unmarked, when CanNoti
// refuses it or there is no content object to hold its line.
void PopupAchievementComplete::Show(const std::vector<std::string>& achivementList) {
    SingletonPopup::Show();
    engine::GameObject* holder = content.get();
    MyUtils::RemoveAllChildrenObject(holder);
    int32_t lines = 0;
    for (const std::string& id : achivementList) {
        if (holder == nullptr || !AchievementUtils::CanNoti(id)) continue;
        AchievementCompleteItem* item = AchievementCompleteItem::Create(holder);
        engine::ui::RectTransform& rect = engine::ui::ensureRect(item->gameObject());
        if (engine::GameObject* layout = lineTemplate.get())
            MyUtils::CloneRectTransform(rect, engine::ui::ensureRect(*layout));
        // The offset uses the count of lines made, not the position in the list, so skipped ids
        // leave no holes. From the template's y of -30 the lines sit at -30, -86 and -142.
        rect.setAnchoredPosition(rect.anchoredPosition() -
                                 engine::Vec2{0.0f, kLineHeight * static_cast<float>(lines)});
        item->SetText(LanguageUtils::GetLocalizeShort(id, LanguageCategory::Default));
        // Marked only after its line has been built, so an id that got no line keeps its notice
        // for a later call.
        AchievementUtils::SetNoti(id, 1);
        ++lines;
    }
    // The popup can be destroyed before the delay ends, so the callback holds a handle and does
    // nothing once it no longer resolves.
    const engine::Handle<PopupAchievementComplete> self(this);
    CallFuncDelay::CallFunc(kShowSeconds, true, [self] {
        if (PopupAchievementComplete* live = self.get()) live->RemovePopup();
    });
}
