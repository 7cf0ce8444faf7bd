// The battle-pass token mark.
#include "game/ui/BattlePassToken.h"

BattlePassToken* BattlePassToken::Create(engine::GameObject* parent,
                                         const engine::ui::ElementOptions& options) {
    engine::GameObject* object = engine::ui::createElement("BattlePassToken", parent, options);
    auto* token = object->addComponent<BattlePassToken>();
    engine::ui::Image* image =
        engine::ui::createImage("ImgToken", object, engine::ui::ElementOptions::stretch(), kTokenSprite);
    image->setRaycastTarget(false);
    token->imgToken = image;
    return token;
}
