/*
 * Takes template data files from the package to parsed data, and adds the parts combatants have in
 * common. loadDataFile and readDataFile fetch the text through resourceText and pass it to the
 * caller's parse function, which can use readObject to run the typed field readers. A missing or
 * refused file ends in a logged warning, and the caller goes on with its fallback.
 * registeredTemplate resolves paths named in such data, and the add functions attach components to
 * an object the caller has created.
 */
#include "game/battle/combatants/TemplateFiles.h"

#include <system_error>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/resources/ResourceStore.h"

namespace templatefields {

// The read callback may have filled part of its target before a field is refused, so on false the
// caller should discard what was read, as PetTemplates::Parse does.
bool readObject(const std::string& text, std::string& error, const std::function<void(const Json&)>& read) {
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    try {
        // Two kinds of failure become an error text: a field refused by the typed readers and an
        // exception from the JSON library itself. Other exceptions pass through to the caller.
        read(document);
    } catch (const BadTemplate& bad) {
        error = bad.what;
        return false;
    } catch (const Json::exception& bad) {
        error = bad.what();
        return false;
    }
    return true;
}

namespace {

std::optional<std::string> resourceText(const std::string& path) {
    std::optional<engine::Resources> local;
    const engine::Resources* resources = engine::Resources::current();
    // The fallback set must outlive the load below, hence the optional declared at function level.
    if (resources == nullptr) resources = &local.emplace();
    return resources->loadText(path);
}

}  // namespace

void loadDataFile(const std::string& path, std::string_view subject, std::string_view fallback,
                  const std::function<bool(const std::string& text, std::string& error)>& parse) {
    std::error_code ec;
    // The error code overload does not throw; a path that cannot be checked counts as missing.
    // Testing the disk first means the resources are not asked for an absent file.
    if (!std::filesystem::is_regular_file(engine::folders().packageDir / path, ec)) {
        engine::log::warn("{}: no {} template data, {}", path, subject, fallback);
        return;
    }
    const std::optional<std::string> text = resourceText(path);
    // This text stays when loading fails, because the parse is then skipped, and also when a parse
    // returns false without setting an error.
    std::string error = "unreadable";
    if (!text || !parse(*text, error)) engine::log::warn("{}: {}, {}", path, error, fallback);
}

void readDataFile(const std::string& path, std::string_view subject, std::string_view fallback,
                  const std::function<bool(const std::string& text, std::string& error)>& parse) {
    const std::optional<std::string> text = resourceText(path);
    if (!text) {
        engine::log::warn("{}: no {} template data, {}", path, subject, fallback);
        return;
    }
    std::string error;
    if (!parse(*text, error)) engine::log::warn("{}: {}, {}", path, error, fallback);
}

std::optional<engine::Template> registeredTemplate(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const engine::Resources* resources = engine::Resources::current();
    // Tested before loading, so a path that nobody registered gives none and is not passed to
    // LoadTemplate. The answer depends on what is registered at the moment of the call.
    if (resources == nullptr || !resources->hasTemplate(path)) return std::nullopt;
    return ResourceStore::LoadTemplate(path);
}

engine::Rigidbody2D* addUprightBody(engine::GameObject* root, float mass) {
    auto* rigid = root->addComponent<engine::Rigidbody2D>();
    rigid->setMass(mass);
    rigid->setGravityScale(0);
    // Without this, contacts could turn the body and tilt the combatant.
    rigid->setConstraints(engine::BodyConstraints::FreezeRotation);
    return rigid;
}

engine::SkeletonAnimation* addFigure(engine::GameObject* object, const std::string& skeleton,
                                     engine::Vec2 size) {
    // The skeleton name is given at creation, so the figure has it before its size and starting
    // animation are set.
    auto* figure = object->addComponent<engine::SkeletonAnimation>(skeleton);
    figure->setFigureSize(size);
    figure->setStartingAnimation("idle", true);
    return figure;
}

engine::SpriteRenderer* addShadow(engine::GameObject* object, engine::Vec2 size) {
    auto* shadowSprite = object->addComponent<engine::SpriteRenderer>("Characters/Common/shadow");
    shadowSprite->setSize(size);
    // Black at 0.35 alpha, so about 65 percent of the ground shows through where the sprite is
    // opaque.
    shadowSprite->setColor({0.0f, 0.0f, 0.0f, 0.35f});
    return shadowSprite;
}

}  // namespace templatefields
