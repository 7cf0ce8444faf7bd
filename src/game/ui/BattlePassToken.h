// The battle-pass token mark: the token picture that reward widgets show in place of their icon for
// battle-pass token rewards, and the battle-pass screens place. While a season runs it shows the built-in
// token picture and, when the season row names one, the season's own picture fetched by address.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/images/RemoteImage.h"

struct DBBattlePassSeason;

class BattlePassToken : public engine::Component {
public:
    static constexpr const char* kTokenSprite = "Images/UI/bp_token";
    // The season's token picture when no address is given.
    static constexpr const char* kSeasonTokenSprite = "Images/UI/BattlePass/ic_bp_token";
    static constexpr int32_t kMinImageSize = 6;

    engine::Handle<engine::ui::Image> imgToken;
    std::shared_ptr<DBBattlePassSeason> dbBattlePassConfig;
    engine::Handle<engine::ui::Image> imgBattlePassToken;
    engine::Handle<RemoteImage> remoteImageToken;

    // A mark named "BattlePassToken" under `parent`, its picture filling the given placement.
    static BattlePassToken* Create(engine::GameObject* parent, const engine::ui::ElementOptions& options);
    // With a season running: keeps its row, shows the season token picture and loads the row's token icon
    // address over it. Without one the mark keeps its picture.
    void UpdateUI();

protected:
    void awake() override;
    void start() override;

private:
    // The remote image on the token picture, added when missing.
    void ensureRemoteImage();
};
