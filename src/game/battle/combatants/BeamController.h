// A laser beam: a ray from the beam's position along its direction, drawn as a textured line between a
// start and an end part; while shooting, the first collider on the ray ends it, and an enemy there takes 5
// with a fresh damage instance on every trace. Beams may chain through subBeam.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/LineRenderer.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/MoveDirect.h"

class BeamController : public engine::Component {
public:
    static constexpr double kDamage = 5;
    // Material values of the line: its main texture's scale along the beam and its scrolling offset.
    static constexpr const char* kTextureScaleX = "_MainTex_ScaleX";
    static constexpr const char* kTextureScaleY = "_MainTex_ScaleY";

    std::optional<engine::Template> beamLineRendererPrefab;
    std::optional<engine::Template> beamStartPrefab;
    std::optional<engine::Template> beamEndPrefab;
    // Not read.
    int currentBeam = 0;
    engine::Handle<engine::GameObject> beamStart;
    engine::Handle<engine::GameObject> beamEnd;
    engine::Handle<engine::GameObject> beam;
    engine::Handle<engine::LineRenderer> line;
    // Not read.
    float beamEndOffset = 1;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    MoveDirect direct = MoveDirect::Right;
    bool isShooting = false;
    engine::Handle<HeroController> mHero;
    // The next beam of the chain (a BeamController; the handle is to its base as the class is incomplete
    // here).
    engine::Handle<engine::Component> subBeam;
    float maxLenght = 15;

    BeamController* SubBeam() const;
    void StartShoot();
    void EndShoot();
    // Stores the direction, passes it down the chain and traces from the beam's own position.
    void SetDirect(MoveDirect newDirect);
    void ShootBeamInDir(engine::Vec3 start, engine::Vec3 dir);

protected:
    void awake() override;
    void update() override;
};
