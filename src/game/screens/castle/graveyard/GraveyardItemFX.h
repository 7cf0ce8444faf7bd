// A tool's effect on a graveyard cell: the shovel's or the sword's animation, or the TNT bomb and its blast.
// Instances come from a pool; a delayed step of an instance returned meanwhile does nothing.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/database/models/CastleRecords.h"

class GraveyardItemFX : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Graveyard/GraveyardItemFX";
    static constexpr const char* kTemplateData = "templates/ui/GraveyardItemFX.json";
    static constexpr const char* kSkeleton = "GraveyardItemFX";  // animations "shovel" and "sword"
    static constexpr float kBombSeconds = 0.5f;                  // real time from the bomb to its blast

    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ParticleSystem> bombFXParticle;
    engine::Handle<engine::ui::Image> imgBomb;
    engine::Handle<engine::SkeletonGraphic> animItem;

    // Hides the three parts, then plays the tool's: the animation once for the shovel and the sword, the
    // bomb then its blast for TNT; nothing for another type.
    void ShowFX(CastleGraveyardItemType type);
};
