// The graveyard tool effect.
#include "game/screens/castle/graveyard/GraveyardItemFX.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsText.h"

namespace {

using engine::ui::ElementOptions;
using Item = CastleGraveyardItemType;

// Builds the tool effect's object tree in code and plays it for one tool at a time. BuildTemplate
// reads the blast's look from JSON, falls back field by field to built-in values, and creates
// three hidden parts whose handles it stores on the component. ShowFX hides all three, then wakes
// what the tool needs: a one-shot skeleton animation, or the bomb, which gives way to the particle
// burst after kBombSeconds. The animation, the delay and the particles run on unscaled time, so
// they keep their pace when game time is slowed or stopped.
constexpr const char* kBombSprite = "Images/UI/Castle/Graveyard/bomb";

// The defaults double as the fallback: readBlastLook overwrites only the fields the JSON supplies
// in usable form, so each must stay a playable value on its own.
struct BlastLook {
    std::string bomb = kBombSprite;
    float duration = 0.6f;
    float lifetime = 0.5f;
    float speed = 180.0f;
    float size = 18.0f;
    int32_t burst = 24;
    engine::Color color = engine::Color::fromRgba8(255, 180, 60);
};

// Accepts a number only when it is zero or more. A missing key, a string or a negative value gives
// the fallback: a "size" of -4 leaves 18.
float numberOf(const nlohmann::json& object, const char* key, float otherwise) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() && found->get<float>() >= 0.0f ? found->get<float>()
                                                                                      : otherwise;
}

BlastLook readBlastLook() {
    BlastLook look;
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(GraveyardItemFX::kTemplateData) : std::nullopt;
    // With exceptions off, malformed text becomes a discarded value, which the is_object test
    // rejects just like the null value used when no text was loaded.
    const nlohmann::json data =
        text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
    if (!data.is_object()) {
        engine::log::warn("{}: missing or not an object, the built-in blast is used",
                          GraveyardItemFX::kTemplateData);
        return look;
    }
    if (const auto bomb = data.find("bomb_sprite"); bomb != data.end() && bomb->is_string())
        look.bomb = bomb->get<std::string>();
    if (const auto particle = data.find("particle"); particle != data.end() && particle->is_object()) {
        look.duration = numberOf(*particle, "duration", look.duration);
        look.lifetime = numberOf(*particle, "lifetime", look.lifetime);
        look.speed = numberOf(*particle, "speed", look.speed);
        look.size = numberOf(*particle, "size", look.size);
        // The burst goes through the float reader and is then truncated, so 30.9 gives 30
        // particles.
        look.burst = static_cast<int32_t>(numberOf(*particle, "burst", static_cast<float>(look.burst)));
        if (const auto color = particle->find("color"); color != particle->end() && color->is_string())
            look.color = MyUtils::ParseColor(color->get<std::string>());
    }
    return look;
}

}  // namespace

engine::GameObject* GraveyardItemFX::BuildTemplate() {
    const BlastLook look = readBlastLook();
    engine::GameObject* root =
        engine::ui::createElement("GraveyardItemFX", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {96, 96}));
    auto* fx = root->addComponent<GraveyardItemFX>();

    engine::GameObject* anim = engine::ui::createElement("animItem", root, ElementOptions::stretch());
    auto* skeleton = anim->addComponent<engine::SkeletonGraphic>(kSkeleton);
    skeleton->setUseUnscaledTime(true);
    anim->setActive(false);
    fx->animItem = skeleton;

    engine::ui::Image* bomb =
        engine::ui::createImage("imgBomb", root, ElementOptions::at({0.5f, 0.5f}, {}, {72, 72}), look.bomb);
    bomb->setPreserveAspect(true);
    bomb->setRaycastTarget(false);
    bomb->gameObject().setActive(false);
    fx->imgBomb = bomb;

    engine::GameObject* blast = engine::ui::createElement("bombFXParticle", root, ElementOptions::stretch());
    auto* particles = blast->addComponent<engine::ParticleSystem>();
    // Nothing may start by itself: ShowFX activates the object and then calls play. With an
    // emission rate of 0, the burst is the only source of particles.
    particles->setPlayOnAwake(false);
    particles->setLoop(false);
    particles->setUseUnscaledTime(true);
    particles->setDuration(look.duration);
    particles->setStartLifetime(look.lifetime);
    particles->setStartSpeed(look.speed);
    particles->setStartSize(look.size);
    particles->setEmissionRate(0.0f);
    particles->setBurstCount(look.burst);
    particles->setStartColor(look.color);
    blast->setActive(false);
    fx->bombFXParticle = particles;
    return root;
}

void GraveyardItemFX::ShowFX(CastleGraveyardItemType type) {
    engine::SkeletonGraphic* anim = animItem.get();
    engine::ui::Image* bomb = imgBomb.get();
    engine::ParticleSystem* blast = bombFXParticle.get();
    // All parts go off first, because an instance used before may still show the previous tool's
    // part.
    if (anim != nullptr) anim->gameObject().setActive(false);
    if (bomb != nullptr) bomb->gameObject().setActive(false);
    if (blast != nullptr) blast->gameObject().setActive(false);
    if ((type == Item::Shovel || type == Item::Sword) && anim != nullptr) {
        anim->gameObject().setActive(true);
        // An ended animation leaves the bones where it stopped. Clearing the track and returning
        // to the setup pose keeps a sword swing from leaking into a following shovel animation.
        anim->state().clearTrack(0);
        anim->skeleton().setToSetupPose();
        engine::TrackEntry entry =
            anim->state().setAnimation(0, type == Item::Shovel ? "shovel" : "sword", false);
        // The callback holds a handle rather than the raw pointer, since the skeleton may be
        // destroyed before its animation ends.
        const engine::Handle<engine::SkeletonGraphic> view(anim);
        if (entry)
            entry.onComplete([view](engine::TrackEntry) {
                if (engine::SkeletonGraphic* live = view.get()) live->gameObject().setActive(false);
            });
        return;
    }
    if (type == Item::TNT && bomb != nullptr) {
        bomb->gameObject().setActive(true);
        const engine::Handle<GraveyardItemFX> self(this);
        CallFuncDelay::CallFunc(kBombSeconds, true, [self] {
            // The component and its parts are looked up again when the delay ends; if the instance
            // is gone, no blast follows.
            GraveyardItemFX* live = self.get();
            if (live == nullptr) return;
            if (engine::ui::Image* shown = live->imgBomb.get()) shown->gameObject().setActive(false);
            if (engine::ParticleSystem* particles = live->bombFXParticle.get()) {
                particles->gameObject().setActive(true);
                particles->play();
            }
        });
    }
}
