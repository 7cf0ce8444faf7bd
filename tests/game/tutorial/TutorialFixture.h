// The home scene with tutorials of the test's own in the configuration tables, a canvas of target buttons
// over the home screen that count their clicks, and an interface driver on the fixture's fixed step.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/loop/Time.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/database/DBTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/UserData.h"
#include "game/services/SentAnalytics.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialMgr.h"

namespace tutorialtest {

inline void saveRows(const char* table, const std::string& json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}
inline void saveTutorials(const std::string& tutorials, const std::string& steps) {
    saveRows("DBTutorial", tutorials);
    saveRows("DBTutorialAction", steps);
}

class TutorialFixture : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        run(1.5);  // past the opening cover
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        sentanalytics::Clear();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        TutorialMgr::Reset();
        HomeSceneFixture::TearDown();
    }

    // A button named `name` on a canvas drawn over the home screen, `position` from the screen centre in
    // canvas units; its clicks are counted in clicks[name].
    engine::ui::Button* makeTarget(const std::string& name, engine::Vec2 position,
                                   engine::Vec2 size = {160.0f, 80.0f}) {
        if (targets == nullptr) {
            engine::ui::CanvasOptions options;
            options.sortingOrder = 300;
            targets = &engine::ui::createCanvas("TutorialTargets", options)->gameObject();
        }
        engine::ui::Button* button = engine::ui::createButton(
            name, targets, engine::ui::ElementOptions::at({0.5f, 0.5f}, position, size), name);
        button->onClick().addListener([this, name] { ++clicks[name]; });
        return button;
    }

    static int32_t seen(const std::string& name_code) {
        return UserData::GetDataInt(std::string(TutorialMgr::kSeenPrefix) + name_code, 0);
    }
    static int32_t sent(const std::string& event) {
        int32_t count = 0;
        for (const sentanalytics::Event& e : sentanalytics::Events())
            if (e.name == event) ++count;
        return count;
    }
    PopupTutorialMask* mask() const { return PopupTutorialMask::Instance(); }
    // The id of the step on the mask's screen, 0 for none.
    int32_t shownStep() const {
        const PopupTutorialMask* popup = mask();
        return popup != nullptr && popup->Action() ? popup->Action()->id : 0;
    }
    engine::Vec2 centreOf(const engine::GameObject& object) const { return driver.centerOf(object).value(); }

    SceneHome* home = nullptr;
    engine::GameObject* targets = nullptr;
    std::map<std::string, int32_t> clicks;
    engine::ui::UiDriver driver{engine, input, kFrame};
};

}  // namespace tutorialtest
