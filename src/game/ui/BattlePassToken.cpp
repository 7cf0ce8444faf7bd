// The battle-pass token mark.
#include "game/ui/BattlePassToken.h"

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/images/RemoteImage.h"
#include "game/resources/GameUtilsLoaders.h"

// Sets up the token mark and dresses it for the running season. Create builds one in code and
// points both picture handles at the same image; awake does the remote-image step for marks whose
// handles are already set. At start, UpdateUI looks up the season and changes the picture.
BattlePassToken* BattlePassToken::Create(engine::GameObject* parent,
                                         const engine::ui::ElementOptions& options) {
    engine::GameObject* object = engine::ui::createElement("BattlePassToken", parent, options);
    engine::ui::Image* image =
        engine::ui::createImage("ImgToken", object, engine::ui::ElementOptions::stretch(), kTokenSprite);
    image->setRaycastTarget(false);
    image->setPreserveAspect(true);
    auto* token = object->addComponent<BattlePassToken>();
    token->imgToken = image;
    token->imgBattlePassToken = image;
    // An awake that ran before the handles above were set found no picture and added nothing, so
    // the step is repeated here.
    token->ensureRemoteImage();
    return token;
}

void BattlePassToken::awake() {
    ensureRemoteImage();
}

void BattlePassToken::ensureRemoteImage() {
    engine::ui::Image* image = imgBattlePassToken.get();
    // Once the handle is set, further calls do nothing, so awake and Create may both call this.
    if (image == nullptr || remoteImageToken) return;
    auto* remote = image->gameObject().getComponent<RemoteImage>();
    remoteImageToken = remote != nullptr ? remote : image->gameObject().addComponent<RemoteImage>();
}

void BattlePassToken::start() {
    UpdateUI();
}

void BattlePassToken::UpdateUI() {
    const auto row = DBBattlePassSeason::GetRunningSeason(DBHelper::GetList<DBBattlePassSeason>(),
                                                          engine::Clock::UtcNow());
    // Without a running season, the row kept from an earlier call stays too.
    if (!row) return;
    dbBattlePassConfig = row;
    // The built-in picture goes in before the remote load is requested, so the mark has a season
    // picture even when the row has no data or no icon address.
    if (engine::ui::Image* image = imgBattlePassToken.get())
        if (const auto sprite = GameUtilsLoaders::LoadImage("ic_bp_token", kSeasonTokenSprite))
            image->setSprite(*sprite);
    const auto url = row->data ? row->data->TokenIconUrl() : std::nullopt;
    if (RemoteImage* remote = remoteImageToken.get(); remote != nullptr && url)
        remote->LoadImageFromURL(*url, kMinImageSize, nullptr);
}
