// Configuration tables of the tutorials and their steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"

struct TutorialData {
    std::optional<std::string> condition;
    std::optional<std::vector<int32_t>> condition_value;

    static const RecordFields<TutorialData>& fields();
};

// A tutorial; found by name_code or trigger, its steps are the actions with its tutorialId.
struct DBTutorial {
    int32_t id = 0;
    int32_t version = 0;
    int32_t tutorialId = 0;
    std::optional<std::string> name_code;  // a GameFeature name, or "StoryMode"
    std::optional<std::string> trigger;    // "unlock_feature_{GameFeature}" or a screen's trigger name
    std::optional<TutorialData> data;      // a NULL text reads as none

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBTutorial>& fields();
};

struct DBTutorialActionData {
    float time_wait = 0;                  // seconds a "wait" step lasts
    std::optional<std::string> position;  // the arrow object "anim_" + position
    int32_t show_text = 0;                // below 1: no text
    int32_t btn_con = 0;                  // above 0: a continue button
    int32_t hide_background = 0;          // 1 or more: the darkened background is hidden
    int32_t pause_game = 0;               // above 0: a running battle pauses
    float time_force = 0;                 // seconds a "show" step holds its target

    // The localisation key of the step's text, "tut_{tutorialId}_{show_text}"; none when show_text is
    // below 1.
    std::optional<std::string> TextKey(int32_t tutorialId) const {
        if (show_text < 1) return std::nullopt;
        return "tut_" + std::to_string(tutorialId) + "_" + std::to_string(show_text);
    }

    static const RecordFields<DBTutorialActionData>& fields();
};

// A step of a tutorial; a tutorial's steps run in rising id order.
struct DBTutorialAction {
    int32_t id = 0;
    int32_t version = 0;
    int32_t tutorialId = 0;
    std::optional<std::string> scene;
    std::optional<std::string> action;  // "speak", "click", "show" or "wait"; anything else shows nothing
    std::optional<std::string> target_name;
    std::optional<OrderedMap<std::string, std::string>> languages;
    std::optional<DBTutorialActionData> data;  // a NULL text reads as none: the step shows nothing

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBTutorialAction>& fields();
};
