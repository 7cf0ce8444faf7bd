// The requirement toast of a locked feature.
#include "game/home/FeatureUnlockRequire.h"

#include <optional>
#include <string>

#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/Toast.h"

namespace FeatureUnlockRequire {

namespace {

using F = GameFeature;

// When Toast::getInstance() gives null, the message is dropped and the caller gets no sign of it.
void toast(const std::string& text) {
    if (Toast* shown = Toast::getInstance()) shown->showToast(text, kToastSeconds, ToastType::Info);
}

// Works on its own copy of the text. Only the first "{0}" is filled, and a text without one comes
// back unchanged, so a translation that lacks the placeholder still shows, but without its number
// or chapter name.
std::string replaceFirst(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    // The 3 is the length of "{0}": in "Unlock at Quest {0}" it is found at index 16, and the
    // value "12" gives "Unlock at Quest 12".
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The quest a feature opens at: the integer configuration "<key>_unlock_by_quest_queue", with its default.
struct QuestRequirement {
    GameFeature key;
    int32_t quest;
};

// The features that open by quest-queue progress. Skill, Pet and Dungeon read keys named after
// themselves; the summons read the keys of their own unlock rules, and the gear summon opens with the shop.
std::optional<QuestRequirement> questRequirement(GameFeature feature) {
    switch (feature) {
        case F::Shop:
        case F::SummonGear:
            return QuestRequirement{F::Shop, 12};
        case F::SummonSkill:
            return QuestRequirement{F::SummonSkill, 25};
        case F::SummonPet:
            return QuestRequirement{F::SummonPet, 36};
        case F::Skill1:
        case F::Skill:
            // The feature is its own key here, so Skill1 and Skill share the default 25 but read
            // two separate configuration entries.
            return QuestRequirement{feature, 25};
        case F::Pet1:
        case F::Pet:
            return QuestRequirement{feature, 36};
        case F::Dungeon:
            return QuestRequirement{feature, 43};
        case F::GoldRush:
            return QuestRequirement{feature, 44};
        case F::Castle:
            return QuestRequirement{feature, 72};
        case F::FallenWarrior:
            return QuestRequirement{feature, 92};
        default:
            // Tells the caller that no quest rule applies, so it goes on to its chapter and text
            // cases.
            return std::nullopt;
    }
}

}  // namespace

// Tries the quest table first and returns on a hit, so a feature listed there never reaches the
// switch below. A feature in neither place shows nothing.
void ShowGameFeatureUnlockRequire(GameFeature feature) {
    if (const std::optional<QuestRequirement> by = questRequirement(feature)) {
        ShowGameFeatureRequireQuest(
            DBHelper::GetConfigInt(EnumToString(by->key) + "_unlock_by_quest_queue", by->quest));
        return;
    }
    switch (feature) {
        case F::Loadout:
            ShowGameFeatureRequireQuest(12);
            return;
        case F::Skill2:
        case F::Skill3:
        case F::Skill4:
        case F::Skill5:
        case F::Skill6:
        case F::Pet2:
        case F::Pet3:
        case F::Pet4:
        case F::Pet5:
        case F::Graveyard:
        case F::TyrantDragon:
        case F::Trait:
        case F::DungeonChallengeBalrog:
        case F::Alchemy: {
            // The position is asked for rather than kept here, so the toast follows the unlock
            // condition. A feature newly opened by chapter still needs its case above, or a tap on
            // it stays silent.
            const ChapterPosition at = GameFeaturesUtils::GetUnlockConditionByChapter(feature);
            ShowGameFeatureRequireChapter(at.world, at.level, at.chapter);
            return;
        }
        case F::Gloves:
        case F::Research:
        case F::Mastery:
        case F::HeroLevelup:
        case F::Relic:
            ShowGameFeatureRequire(feature);
            return;
        default:
            return;
    }
}

// False means that no jump was made, not that a toast appeared: a locked feature without a
// requirement entry also gives false.
bool GoToFeatureOrShowRequire(GameFeature feature) {
    if (!GameFeaturesUtils::IsUnlockedFeature(feature)) {
        ShowGameFeatureUnlockRequire(feature);
        return false;
    }
    // The result of the jump isn't known here, so true only says that it was requested.
    GameFeaturesUtils::GoToFeature(feature);
    return true;
}

void ShowGameFeatureRequireQuest(int32_t quest) {
    toast(replaceFirst(LanguageUtils::GetLocalizeString("gamefeature_require_quest", "Unlock at Quest {0}",
                                                        LanguageCategory::GameFeatures),
                       std::to_string(quest)));
}

void ShowGameFeatureRequire(GameFeature feature) {
    const std::string name(EnumToString(feature));
    // The feature's name builds both the key and the fallback. For Relic the fallback is the bare
    // "require_Relic", so a feature sent here needs its own language entry to read well.
    toast(LanguageUtils::GetLocalizeString("gamefeature_require_" + name, "require_" + name,
                                           LanguageCategory::GameFeatures));
}

void ShowGameFeatureRequireChapter(int32_t world, int32_t level, int32_t chapter) {
    toast(replaceFirst(LanguageUtils::GetLocalizeString("gamefeature_require_chapter", "Unlock at {0}",
                                                        LanguageCategory::GameFeatures),
                       GameUtils::GetStoryModeChapterName(world, level, chapter)));
}

}  // namespace FeatureUnlockRequire
