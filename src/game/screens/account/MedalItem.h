// A medal cell: the medal's picture, a lock over it while the medal is locked, and its name.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/account/PlayerMedalModel.h"

class MedalItem : public engine::Component {
public:
    static constexpr const char* kMedalImageFolder = "Images/Medals/";

    engine::Handle<engine::ui::Image> imgMedal;
    engine::Handle<engine::ui::Image> imgLock;
    engine::Handle<engine::ui::Text> txtName;
    std::function<void(const PlayerMedalModel&)> OnClickMedal;

    void SetMedal(const PlayerMedalModel& model);
    // Hands the stored medal to OnClickMedal; nothing before a SetMedal or without a handler.
    void OnClick();
    const std::optional<PlayerMedalModel>& Model() const { return _medalModel; }

    // The sprite of a medal's picture; none when there is no such picture.
    static std::optional<std::string> MedalSprite(const std::string& nameCode);

private:
    std::optional<PlayerMedalModel> _medalModel;
};
