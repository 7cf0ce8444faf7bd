// The map section button.
#include "game/home/ItemMapSection.h"

#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/Toast.h"

using engine::ui::ElementOptions;

namespace {

// Builds one section button of the map and decides whether a tap opens it. Build wires the
// picture, name, lock and notice dot; UpdateUI then works out isLock from the player's level, and
// OnClick reads that stored flag, not the level. A level gained later therefore counts only after
// another UpdateUI. SetSelected and, for a locked section, UpdateUI write the same alpha, so the
// later call decides how the section looks.
constexpr float kSelectTime = 0.1f;
constexpr const char* kLockPlaceholder = "{0}";

// The lock text's placeholders filled with 8; the text is data, so it is never used as a format string.
std::string withEight(const std::string& text) {
    const std::string_view placeholder = kLockPlaceholder;
    std::string filled;
    filled.reserve(text.size());
    size_t from = 0;
    // For "Level {0}" the placeholder is found at 6, so "Level " and the 8 are copied and the
    // search goes on at 9. What follows the last placeholder is appended after the loop; without a
    // placeholder that is the whole text.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        filled.append(text, from, at - from);
        filled += '8';
        from = at + placeholder.size();
    }
    filled.append(text, from, std::string::npos);
    return filled;
}

}  // namespace

ItemMapSection* ItemMapSection::Build(engine::GameObject* parent, const std::string& nameCode) {
    engine::ui::Image* map = engine::ui::createImage("ItemMapSection_" + nameCode, parent,
                                                     ElementOptions::at({0.5f, 0.5f}, {}, {180.0f, 120.0f}),
                                                     "Images/UI/World/section_" + nameCode);
    auto* section = map->gameObject().addComponent<ItemMapSection>();
    section->name_code = nameCode;
    section->imgMap = map;
    engine::ui::Text* name =
        PopupBuilder::Label("txtName", &map->gameObject(), {0.0f, -44.0f}, {180.0f, 32.0f}, 22.0f);
    name->setColor(engine::Color::white());
    // The name, the lock and the dot ignore raycasts, so a tap on them reaches the button on the
    // picture behind.
    name->setRaycastTarget(false);
    section->txtName = name;
    engine::ui::Image* lock = engine::ui::createImage(
        "imgLock", &map->gameObject(), ElementOptions::at({0.5f, 0.5f}, {0.0f, 10.0f}, {56.0f, 56.0f}),
        "Images/UI/World/icon_lock");
    lock->setRaycastTarget(false);
    section->imgLock = &lock->gameObject();
    engine::ui::Image* notice = engine::ui::createImage(
        "icon_notice", &map->gameObject(), ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {32.0f, 32.0f}));
    notice->setRaycastTarget(false);
    notice->gameObject().setActive(false);
    auto* button = map->gameObject().addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(button, section, &ItemMapSection::OnClick);
    return section;
}

void ItemMapSection::tint(float alpha) {
    engine::ui::Image* map = imgMap.get();
    if (map == nullptr) return;
    engine::Color color = map->color();
    color.a = alpha;
    map->setColor(color);
    // The name takes the picture's whole colour, not just its alpha.
    if (engine::ui::Text* name = txtName.get()) name->setColor(color);
}

void ItemMapSection::UpdateUI() {
    // With ignore_lock only the lock picture is hidden; isLock keeps its last value, false by
    // default.
    if (ignore_lock) {
        if (engine::GameObject* lock = imgLock.get()) lock->setActive(false);
    } else {
        bool locked = name_code != "campaign";
        if (locked) {
            const auto [found, level] = DBHelper::GetGameConfigInt(name_code + "_unlock_level", 0);
            const auto gameData = DBHelper::GetGameData();
            const int32_t playerLevel = gameData ? gameData->level : 0;
            SimpleLog::Log(name_code, "unlock", level, found);
            // The entry must exist, because the default level 0 would otherwise open the section
            // for every player. With an entry of 5, level 4 stays locked and level 5 opens;
            // missing game data counts as level 0.
            locked = !(found && playerLevel >= level);
        }
        isLock = locked;
        if (engine::GameObject* lock = imgLock.get()) lock->setActive(isLock);
        if (isLock) tint(0.5f);
    }
    PopupBuilder::SetText(txtName, LanguageUtils::GetLocalizeShort(name_code, LanguageCategory::Default));
}

void ItemMapSection::SetSelected(const std::string& selected) {
    const bool isSelected = name_code == selected;
    // This also replaces the 0.5 alpha that a locked section got from UpdateUI.
    tint(isSelected ? 1.0f : 0.3f);
    (void)engine::DOScale(gameObject(), isSelected ? 1.2f : 1.0f, kSelectTime);
}

void ItemMapSection::OnClick() {
    if (!isLock) {
        if (OnClickSection) OnClickSection(name_code);
        return;
    }
    const std::string text =
        LanguageUtils::GetLocalizeString("lock_" + name_code, "", LanguageCategory::Default);
    if (text.empty()) {
        Toast::ShowComingSoon();
        return;
    }
    if (Toast* toast = Toast::getInstance()) toast->showToast(withEight(text), 2.0f, ToastType::Info);
}

void ItemMapSection::ShowNotice(bool isShow) {
    MyUtils::ShowNoticeOnObject(&gameObject(), isShow, NoticeType::Notice);
}
