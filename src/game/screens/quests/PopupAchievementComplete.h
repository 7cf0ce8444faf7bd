// The achievement-complete banner: one line per achievement finished whose notice has not been shown yet;
// each id is listed once ever. It removes itself 3 s after it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

// One line of the banner: the achievement's localised name.
class AchievementCompleteItem : public engine::Component {
public:
    static AchievementCompleteItem* Create(engine::GameObject* parent);
    void SetText(const std::string& text);

    engine::Handle<engine::ui::Text> txtName;
};

class PopupAchievementComplete : public SingletonPopup<PopupAchievementComplete> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Achievement/PopupAchievementComplete";
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kLineHeight = 56.0f;

    static PopupAchievementComplete* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAchievementComplete");
    }
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    // Shows the banner with a line for each id whose notice mark allows it, marking it shown.
    void Show(const std::vector<std::string>& achivementList);

    engine::Handle<engine::GameObject> content;
    // The layout every line copies.
    engine::Handle<engine::GameObject> lineTemplate;
};
