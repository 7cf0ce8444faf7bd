// The new-world popup, its template and the world map templates.
#include "game/home/PopupUnlockWorld.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Shows one shared popup for a newly unlocked world and builds the templates it needs. getInstance
// hands out the popup held in a static handle, or registers the templates if they are missing and
// instantiates one; awake claims that handle and destroys a second copy. Show stores the world and
// the callback, fills the card and starts the hint's timer. Hide posts the close event, switches
// the object off and only then runs the callback, so the callback finds the popup already closed.
constexpr const char* kHintCall = "PopupUnlockWorld.hint";
constexpr const char* kMapsData = "templates/ui/WorldMaps.json";

// A world's map: its picture on a layout rectangle, which the world widgets tint and scale.
engine::GameObject* buildWorldMap(const std::string& nameCode, engine::Vec2 size) {
    engine::GameObject* root =
        engine::ui::createElement(nameCode, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, size));
    engine::ui::Image* picture = engine::ui::createImage("Map", root, ElementOptions::stretch(),
                                                         "Images/UI/World/WorldMap/" + nameCode);
    // The picture is stretched over the whole rectangle, so without this a map of another shape
    // than the rectangle would be distorted.
    picture->setPreserveAspect(true);
    picture->setRaycastTarget(false);
    return root;
}

}  // namespace

// The handle lives inside the function and is built on the first call, so code that runs during
// static initialisation can ask for it too.
engine::Handle<PopupUnlockWorld>& PopupUnlockWorld::instance() {
    static engine::Handle<PopupUnlockWorld> live;
    return live;
}

PopupUnlockWorld* PopupUnlockWorld::Instance() {
    return instance().get();
}

// The popup is reused while it lives. A null result means that there are no current resources,
// that the template gave no object, or that the object carries no PopupUnlockWorld.
PopupUnlockWorld* PopupUnlockWorld::getInstance() {
    if (PopupUnlockWorld* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    // Registration happens on demand, so a caller need not do it at start-up; it brings in the
    // world map templates as well.
    if (!resources->hasTemplate(kTemplatePath)) RegisterTemplates(*resources);
    engine::GameObject* object = resources->instantiate(kTemplatePath);
    if (object == nullptr) return nullptr;
    object->setName("PopupUnlockWorld");
    auto* popup = object->getComponent<PopupUnlockWorld>();
    if (popup == nullptr) {
        // An object without the component is of no use to a caller and would stay behind in the
        // world.
        engine::destroy(object);
        return nullptr;
    }
    // The handle is filled here only when awake has not claimed it yet; a handle already set is
    // kept, so callers share one popup.
    if (!instance()) instance() = popup;
    return instance().get();
}

void PopupUnlockWorld::awake() {
    // A second copy removes its own object and returns before it can take the handle from the
    // first.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
}

// A call while the popup is open replaces both the world and the callback, so the earlier callback
// is not run for the world it was given with.
void PopupUnlockWorld::Show(std::shared_ptr<DBWorldConfig> worldConfig,
                            std::function<void(int32_t)> onClose) {
    m_WorldConfig = std::move(worldConfig);
    m_OnClose = std::move(onClose);
    UpdateUI();
    gameObject().setActive(true);
    // A reused popup may still show the hint from its last showing, so the hint is hidden again
    // each time.
    if (engine::GameObject* hint = m_LbTapToContinue.get()) hint->setActive(false);
    // Drops a timer left from an earlier showing. With a first Show at 0 s and a second at 0.6 s,
    // the old timer would bring the hint up at 1.0 s, only 0.4 s into the second showing.
    cancelDelayed(kHintCall);
    callDelayed(
        kHintDelay, engine::TimeKind::Real,
        [this] {
            if (engine::GameObject* hint = m_LbTapToContinue.get()) hint->setActive(true);
        },
        kHintCall);
}

void PopupUnlockWorld::UpdateUI() {
    ItemWorld* card = m_ItemWorld.get();
    if (card == nullptr) return;
    card->SetWorld(m_WorldConfig);
    // Follows SetWorld on purpose, so that the cleared line ends up hidden whatever SetWorld does
    // with it.
    if (engine::ui::Text* cleared = card->txtCleared.get()) cleared->gameObject().setActive(false);
}

void PopupUnlockWorld::Hide() {
    // A second tap or back key finds the object inactive and stops here, so one showing reports
    // its world once.
    if (!gameObject().activeSelf()) return;
    // Posted before the object is switched off, so observers that run at once still find the popup
    // active.
    engine::notifications().PostNotification(GameConstants::GameEvent::CLOSE_POPUP_NEW_WORLD, this);
    gameObject().setActive(false);
    // The callback may call Show again and so overwrite m_OnClose while it runs; the copy keeps
    // the running function alive.
    const std::function<void(int32_t)> onClose = m_OnClose;
    if (onClose && m_WorldConfig) onClose(m_WorldConfig->index);
}

engine::GameObject* PopupUnlockWorld::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupUnlockWorld", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupUnlockWorld>();
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    // The whole screen is the close button.
    auto* tap = dimmer->gameObject().addComponent<engine::ui::Button>();
    dimmer->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(tap, popup, &PopupUnlockWorld::Hide);

    engine::ui::Text* title = PopupBuilder::Label("txtTitle", root, {0.0f, 330.0f}, {600.0f, 60.0f}, 40.0f);
    title->setText(LanguageUtils::GetLocalizeString("new_world_unlocked", "New world unlocked!",
                                                    LanguageCategory::Home));
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setOutline(Color::fromRgba8(20, 16, 30), 3.0f);
    title->setRaycastTarget(false);

    ItemWorld* card = ItemWorld::Build(root);
    // The card shows only; the taps go to the screen behind it.
    if (auto* button = card->gameObject().getComponent<engine::ui::Button>()) button->setInteractable(false);
    card->img->setRaycastTarget(false);
    popup->m_ItemWorld = card;

    engine::ui::Text* hint =
        PopupBuilder::Label("m_LbTapToContinue", root, {0.0f, -320.0f}, {500.0f, 50.0f}, 28.0f);
    hint->setText(
        LanguageUtils::GetLocalizeString("tap_to_continue", "Tap to continue", LanguageCategory::Default));
    hint->setColor(Color::fromRgba8(230, 230, 240));
    hint->setRaycastTarget(false);
    popup->m_LbTapToContinue = &hint->gameObject();
    // The template is left inactive, and Show is what activates the popup.
    root->setActive(false);
    return root;
}

void PopupUnlockWorld::RegisterTemplates(engine::Resources& resources) {
    // The popup is registered before the maps are read, so it stays available when the maps file
    // is absent or malformed.
    resources.registerTemplate(kTemplatePath, &PopupUnlockWorld::BuildTemplate);
    const std::optional<std::string> text = resources.loadText(kMapsData);
    if (!text) return;
    // With exceptions switched off, a syntax error gives a discarded value, which the next test
    // reports along with a wrong layout.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("maps") || !data["maps"].is_array()) {
        engine::log::error("{}: not a list of world maps", kMapsData);
        return;
    }
    // Used when "size" is absent or is not exactly two numbers: [400, 250] replaces it, while
    // [400] or ["400", 250] leaves 360 by 220.
    engine::Vec2 size{360.0f, 220.0f};
    if (const auto found = data.find("size"); found != data.end() && found->is_array() &&
                                              found->size() == 2 && (*found)[0].is_number() &&
                                              (*found)[1].is_number())
        size = {(*found)[0].get<float>(), (*found)[1].get<float>()};
    for (const auto& entry : data["maps"]) {
        if (!entry.is_string()) continue;
        const std::string nameCode = entry.get<std::string>();
        // The builder runs later, when the parsed JSON is gone, so it holds its own copies of the
        // name and size. The path is the prefix ItemWorld declares followed by the name.
        resources.registerTemplate(ItemWorld::kMapPathPrefix + nameCode,
                                   [nameCode, size] { return buildWorldMap(nameCode, size); });
    }
}
