// The busy overlay: its template and its two timers.
#include "game/ui/PopupLoading.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RotateLoop.h"

namespace {

// Runs the busy overlay with two real-time timers over two nested objects: bgTransparent, which
// takes the taps, and m_Root inside it, which holds the spinner and message. Show and Hide find or
// build the single overlay and pass on to ShowWithMsg and HidePopup. A show cancels the waiting
// hide and a hide restarts it, so the latest call decides. At the end of the file both are
// installed as the answers to the notice calls.
constexpr double kRevealSeconds = 0.5;
constexpr double kHideSeconds = 0.2;

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

// A dead or empty handle counts as inactive.
bool activeInHierarchy(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* live = object.get();
    return live != nullptr && live->activeInHierarchy();
}

}  // namespace

// Show and Hide use the result without a null check, so each failure below falls through to the
// last line, which supplies an overlay without widgets.
PopupLoading* PopupLoading::getInstance() {
    if (PopupLoading* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources != nullptr) {
        resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
        if (engine::GameObject* object = resources->instantiate(kTemplatePath)) {
            if (PopupLoading* created = object->getComponent<PopupLoading>()) {
                // Records the new overlay only if no instance is set yet, for instance by its own
                // awake; an existing one is kept.
                if (!instance()) instance() = created;
                return instance().get();
            }
            // A built object that lacks the component is of no use and would otherwise stay in the
            // scene.
            engine::destroy(object);
        }
        engine::log::error("The busy overlay template {} did not build; the overlay has no widgets",
                           kTemplatePath);
    }
    return SingletonObject::getInstance("PopupLoading");
}

// No back-key binding: the loading overlay closes when its work ends, never by the player.
engine::GameObject* PopupLoading::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupLoading", PopupOrder::Loading);
    auto* overlay = root->addComponent<PopupLoading>();

    engine::ui::Image* layer = engine::ui::createImage("bgTransparent", root, ElementOptions::stretch());
    layer->setColor(Color{0.0f, 0.0f, 0.0f, 0.0f});  // unseen, yet it takes every tap
    overlay->bgTransparent = &layer->gameObject();

    engine::GameObject* visible = engine::ui::createElement("m_Root", &layer->gameObject(),
                                                            ElementOptions::at({0.5f, 0.5f}, {}, {360, 220}));
    engine::ui::Image* box = engine::ui::createImage("Box", visible, ElementOptions::stretch());
    box->setColor(Color::fromRgba8(58, 64, 92, 230));
    // The box, spinner and label ignore taps; blocking is left to the layer behind them.
    box->setRaycastTarget(false);
    engine::ui::Image* spinner = engine::ui::createImage(
        "Spinner", visible, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {90.0f, 90.0f}));
    spinner->setColor(Color::fromRgba8(255, 214, 90));
    spinner->setRaycastTarget(false);
    auto* spin = spinner->gameObject().addComponent<RotateLoop>();
    spin->rotateType = RotateLoopType::Clockwise;
    spin->rotate_speed = 1.0f;
    engine::ui::Text* label = PopupBuilder::Label("m_LbMsg", visible, {0.0f, -65.0f}, {340.0f, 50.0f}, 28.0f);
    label->setColor(Color::fromRgba8(255, 255, 255));
    label->setRaycastTarget(false);
    overlay->m_LbMsg = label;
    overlay->m_Root = visible;

    visible->setActive(false);
    // Switching off the layer also hides m_Root, its child. The root object itself stays active.
    layer->gameObject().setActive(false);
    return root;
}

void PopupLoading::awake() {
    SingletonObject::awake();
    if (instance().get() == this) gameObject().setName("PopupLoading");
}

void PopupLoading::Show(const std::string& msg) {
    getInstance()->ShowWithMsg(msg);
}

void PopupLoading::ShowWithDelay(const std::string& msg, float hideDelay) {
    PopupLoading* overlay = getInstance();
    overlay->ShowWithMsg(msg);
    // The wait comes before the usual hide delay: with hideDelay 2 the layer drops about 2.2 s
    // after the show.
    overlay->callDelayed(hideDelay, engine::TimeKind::Real, [] { Hide(); });
}

// Goes through getInstance, so a hide with no earlier show builds the overlay.
void PopupLoading::Hide() {
    getInstance()->HidePopup();
}

void PopupLoading::ShowWithMsg(const std::string& msg) {
    // A hide at 0 s would drop the layer at 0.2 s; a show at 0.1 s cancels that, and the layer
    // stays up without a gap.
    engine::Scheduler::current().cancel(hideTask);
    hideTask = {};
    if (engine::ui::Text* label = m_LbMsg.get()) label->setText(msg);
    gameObject().setActive(true);
    setActive(bgTransparent, true);
    // An earlier reveal may have left m_Root active, and raising the layer would then show the
    // spinner at once.
    setActive(m_Root, false);
    showLoadingFXTask =
        callDelayed(kRevealSeconds, engine::TimeKind::Real, [this] { setActive(m_Root, true); });
}

void PopupLoading::HidePopup() {
    // Hides at 0 s and 0.1 s leave one timer, which fires at 0.3 s.
    engine::Scheduler::current().cancel(hideTask);
    hideTask = callDelayed(kHideSeconds, engine::TimeKind::Real, [this] {
        // This timer has fired, so its id is cleared and later cancels have nothing to act on.
        hideTask = {};
        // A reveal timer may still be running. After a show at 0 s and a hide at 0.1 s the layer
        // drops at 0.3 s, and the reveal at 0.5 s activates m_Root under an inactive parent, so
        // nothing appears.
        setActive(bgTransparent, false);
    });
}

// Stays true during the 0.2 s after a hide, while taps are still blocked.
bool PopupLoading::IsShowing() const {
    return gameObject().activeInHierarchy() && activeInHierarchy(bgTransparent);
}

bool PopupLoading::IsVisible() const {
    return IsShowing() && activeInHierarchy(m_Root);
}

std::string PopupLoading::Message() const {
    const engine::ui::Text* label = m_LbMsg.get();
    return label != nullptr ? label->text() : std::string();
}

namespace {

const UpCallInstall showsLoading(NoticeCalls::ShowsLoading, &PopupLoading::Show);
const UpCallInstall hidesLoading(NoticeCalls::HidesLoading, &PopupLoading::Hide);

}  // namespace
