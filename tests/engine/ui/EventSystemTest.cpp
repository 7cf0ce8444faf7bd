// Pointer dispatch: hits in draw order, canvas groups and masks, press-click-release routing, drags taking
// over a press, enter and exit, selection and its per-frame event, and handlers that throw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

// Records the press events it gets.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    // Keeps a reference to the caller's log, which must outlive the component. Probes that share a
    // log show the order of events across objects.
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown(PointerEventData&) override { log_.push_back(name() + " down"); }
    void onPointerUp(PointerEventData&) override { log_.push_back(name() + " up"); }
    void onPointerClick(PointerEventData&) override { log_.push_back(name() + " click"); }
    void onPointerEnter(PointerEventData&) override { log_.push_back(name() + " enter"); }
    void onPointerExit(PointerEventData&) override { log_.push_back(name() + " exit"); }

private:
    std::vector<std::string>& log_;
};

// Records the drag events it gets (and enters and exits).
class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerEnterHandler {
public:
    // Implements no pointer-down, up or click handler, so a press on a button inside it stays with
    // the button until a drag begins.
    explicit DragProbe(std::vector<std::string>& log) : log_(log) {}
    void onBeginDrag(PointerEventData&) override { log_.push_back(name() + " begin drag"); }
    void onDrag(PointerEventData&) override { log_.push_back(name() + " drag"); }
    void onEndDrag(PointerEventData&) override { log_.push_back(name() + " end drag"); }
    void onPointerEnter(PointerEventData&) override { log_.push_back(name() + " enter"); }

private:
    std::vector<std::string>& log_;
};

// Takes clicks without handling the press, to cover the case where no object answers pointer-down.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& log) : log_(log) {}
    void onPointerClick(PointerEventData&) override { log_.push_back(name() + " click"); }

private:
    std::vector<std::string>& log_;
};

// Adds a button helper and two records: clicks holds the names of buttons that fired, log the raw
// events that probes saw. Both keep growing during a test unless it clears them.
class EventSystemTest : public testing::UiTest {
protected:
    // The default place is the middle of the 640 x 1280 screen, so buttons made without a position
    // under full-screen parents lie exactly on top of each other.
    Button* button(const char* name, GameObject* parent, Vec2 at = {320, 640}, Vec2 size = {200, 100}) {
        // Centred at `at` in its parent's lower-left corner space.
        Button* b = createButton(name, parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, at, size});
        // The lambda keeps the name pointer, not a copy of the text, so the name has to outlive
        // the button; the tests pass string literals.
        b->onClick().addListener([this, name] { clicks.emplace_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
    std::vector<std::string> log;
};

// All three buttons cover the tapped point. Over wins first, as the later sibling on the canvas
// with the higher order. With Front at -1 against Back's 0, Behind wins, although Front was made
// later.
TEST_F(EventSystemTest, ClickOnOverlappingButtonsReachesTheOneDrawnOnTop) {
    Canvas* back = canvas("Back", 0);
    Canvas* front = canvas("Front", 100);
    button("Under", &front->gameObject());  // earlier in the tree: drawn first, under its sibling
    button("Over", &front->gameObject());
    button("Behind", &back->gameObject());
    driver.clickAt({320, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));

    // Sorting order decides between canvases, whatever their tree order.
    front->setSortingOrder(-1);
    clicks.clear();
    driver.clickAt({320, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Behind"}));
}

// driver.click() returns false when something else lies over the named object. The overlay is
// created after the button, so it is above it, and neither its group's zero alpha nor its clear
// colour lets the tap through. Once the group stops blocking, the same tap reaches the button.
TEST_F(EventSystemTest, CanvasGroupThatBlocksRaycastsStopsTheClick) {
    Canvas* root = canvas();
    button("Target", &root->gameObject());
    GameObject* overlay = createElement("Overlay", &root->gameObject(), ElementOptions::stretch());
    auto* group = overlay->addComponent<CanvasGroup>();
    group->setAlpha(0.0f);  // invisible, still blocking
    createImage("Dim", overlay, ElementOptions::stretch())->setColor(Color::clear());

    EXPECT_FALSE(driver.click("Target"));
    EXPECT_TRUE(clicks.empty());

    group->setBlocksRaycasts(false);
    EXPECT_TRUE(driver.click("Target"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Target"}));
}

// The result of driver.click() says where the tap landed, not whether the button acted, so the
// listener's record is checked as well. A direct press() is refused in the same way as a tap.
// Making the group interactable again is enough to restore the button.
TEST_F(EventSystemTest, NonInteractableGroupKeepsButtonsFromClicking) {
    Canvas* root = canvas();
    GameObject* panel = createElement("Panel", &root->gameObject(), ElementOptions::stretch());
    auto* group = panel->addComponent<CanvasGroup>();
    Button* b = button("Inside", panel);
    group->setInteractable(false);
    EXPECT_TRUE(driver.click("Inside"));  // the tap lands on it ...
    EXPECT_TRUE(clicks.empty());          // ... but it does not act
    EXPECT_FALSE(b->isInteractable());
    EXPECT_FALSE(b->press());
    group->setInteractable(true);
    driver.click("Inside");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inside"}));
}

// Cover and Clipped both come after Target in the tree and would win the hit at (320, 640) if
// their exclusion failed. Cover is no raycast target, and Clipped lies outside the 100 x 100 mask
// around it.
TEST_F(EventSystemTest, RaycastTargetsInactiveObjectsAndMasksAreRespected) {
    Canvas* root = canvas();
    Button* b = button("Target", &root->gameObject());
    Image* cover = createImage("Cover", &root->gameObject(), ElementOptions::stretch());
    cover->setRaycastTarget(false);
    EXPECT_TRUE(driver.click("Target"));

    GameObject* view =
        createElement("View", &root->gameObject(), ElementOptions::at({0, 0}, {0, 0}, {100, 100}));
    view->addComponent<RectMask>();
    Button* clipped = button("Clipped", view, {320, 640});  // outside the mask's rectangle
    clipped->onClick().removeAllListeners();
    EXPECT_EQ(driver.hitAt({320, 640}), &b->gameObject());
    EXPECT_EQ(driver.hitAt({50, 50}), nullptr);  // the view has no graphic of its own

    // With Target inactive the point must hit nothing, which shows that neither of the two
    // excluded objects steps in for it.
    b->gameObject().setActive(false);
    EXPECT_EQ(driver.hitAt({320, 640}), nullptr);
}

// The icon is what the pointer hits, but it has no handlers, so the events go up to the card that
// has them.
TEST_F(EventSystemTest, PressAndReleaseRouteToTheHandlersAboveTheHit) {
    Canvas* root = canvas();
    GameObject* card =
        &createImage("Card", &root->gameObject(), ElementOptions::at({0, 0}, {100, 100}, {300, 300}))
             ->gameObject();
    card->addComponent<Probe>(log);
    Image* icon = createImage("Icon", card, ElementOptions::at({0.5f, 0.5f}, {}, {50, 50}));
    driver.clickAt(driver.centerOf(icon->gameObject()).value());
    EXPECT_EQ(log, (std::vector<std::string>{"Card enter", "Card down", "Card up", "Card click"}));

    // Released elsewhere: the pointer leaves the card, then lifts, and there is no click.
    log.clear();
    // The first click already left the pointer at (250, 250), the centre of the card, so no second
    // enter is logged. The release at (600, 1200) is outside the card, yet the card still gets the
    // up event because it took the press.
    driver.press({250, 250});
    driver.release({600, 1200});
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Card exit", "Card up"}));
}

// A click does not depend on the object having handled the press: the tile has a click handler
// alone and still receives its click.
TEST_F(EventSystemTest, ClickWithoutPressHandlerStillClicks) {
    Canvas* root = canvas();
    createImage("Tile", &root->gameObject(), ElementOptions::stretch())
        ->gameObject()
        .addComponent<ClickOnly>(log);
    driver.clickAt({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"Tile click"}));
}

// A drag wins over a press that began on a child. Moving 5 px leaves the row pressed; at 60 px the
// list gets its begin event and its first drag in the same move, and the row loses its press, so
// the release brings an end of drag and no click.
TEST_F(EventSystemTest, DragPastTheThresholdTakesOverThePressWithoutAClick) {
    Canvas* root = canvas();
    GameObject* list = &createImage("List", &root->gameObject(), ElementOptions::stretch())->gameObject();
    list->addComponent<DragProbe>(log);
    Button* row = button("Row", list);
    driver.press({320, 640});
    driver.moveTo({320, 645});  // under the 10 px threshold
    EXPECT_EQ(log, (std::vector<std::string>{"List enter"}));
    EXPECT_TRUE(row->isPressed());
    driver.moveTo({320, 700});
    driver.moveTo({320, 760});
    driver.release({320, 760});
    EXPECT_EQ(log, (std::vector<std::string>{"List enter", "List begin drag", "List drag", "List drag",
                                             "List end drag"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(row->isPressed());
}

// Both events wait in the queue when the single step runs. They have to be handled one after the
// other; looking at the pointer's state once per frame would find it up and miss the tap.
TEST_F(EventSystemTest, PressDownAndUpInOneFrameIsATap) {
    Canvas* root = canvas();
    button("Quick", &root->gameObject());
    input.push(InputEvent::pointerDown({320, 640}));
    input.push(InputEvent::pointerUp({320, 640}));
    engine.step(1.0 / 60.0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Quick"}));
}

// The last argument is the pointer id. The touches lift in the reverse order, so Right is heard
// before Left, which holds if each release is matched to the press with its own id.
TEST_F(EventSystemTest, TwoTouchesPressTwoButtons) {
    Canvas* root = canvas();
    button("Left", &root->gameObject(), {160, 300});
    button("Right", &root->gameObject(), {480, 300});
    input.push(InputEvent::pointerDown({160, 300}, 0));
    input.push(InputEvent::pointerDown({480, 300}, 1));
    engine.step(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 2);
    input.push(InputEvent::pointerUp({480, 300}, 1));
    input.push(InputEvent::pointerUp({160, 300}, 0));
    engine.step(1.0 / 60.0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
}

// The popup's button first loses to the one on Other, 0 against 5. With a nested canvas at order
// 10 it wins. clicks is not cleared between the taps, so the second list still begins with the
// first result.
TEST_F(EventSystemTest, NestedCanvasWithItsOwnOrderIsHitInThatOrder) {
    Canvas* root = canvas("Root", 0);
    Canvas* other = canvas("Other", 5);
    button("OtherButton", &other->gameObject());
    GameObject* popup = createElement("Popup", &root->gameObject(), ElementOptions::stretch());
    button("PopupButton", popup);
    driver.clickAt({320, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OtherButton"}));
    auto* nested = popup->addComponent<Canvas>();
    nested->setOverrideSorting(true);
    nested->setSortingOrder(10);
    driver.clickAt({320, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OtherButton", "PopupButton"}));
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
    GameObject* cameraObject = GameObject::create("Main Camera");
    // An orthographic size is half the visible height, so 20 units span 1280 rows.
    cameraObject->addComponent<Camera>()->setOrthographicSize(10.0f);  // 64 pixels per unit on 1280 rows
    cameraObject->transform().setPosition({5.0f, 0.0f, -10.0f});
    Canvas* world = canvas("World");
    world->setRenderMode(RenderMode::WorldSpace);
    GameObject* worldObject = &world->gameObject();
    // The size is in world units here: 4 x 2 units appear as 256 x 128 pixels.
    rectOf(*worldObject)->setSizeDelta({4.0f, 2.0f});
    worldObject->transform().setPosition({7.0f, 1.0f, 0.0f});
    Button* bar = createButton("Bar", worldObject, ElementOptions::stretch());
    bar->onClick().addListener([this] { clicks.emplace_back("Bar"); });
    // World (7, 1) is 2 units right of and 1 above the camera: pixel (320 + 128, 640 + 64).
    EXPECT_EQ(driver.hitAt({448.0f, 704.0f}), &bar->gameObject());
    // The bar reaches 128 pixels to each side of its centre, so 130 to the right just misses it.
    EXPECT_EQ(driver.hitAt({448.0f + 130.0f, 704.0f}), nullptr);
    driver.clickAt({448.0f, 704.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Bar"}));
}

// Counts the per-frame events sent to the selected object, so a test can compare them with the
// frames it ran.
class SelectedCounter : public Component, public IUpdateSelectedHandler {
public:
    int frames = 0;
    void onUpdateSelected(BaseEventData&) override { ++frames; }
};

// A press selects the button, and holding it for three frames must bring exactly three events, one
// per frame.
TEST_F(EventSystemTest, PressedSelectableStaysSelectedAndGetsAnEventEachFrame) {
    Canvas* root = canvas();
    Button* b = button("Hold", &root->gameObject());
    auto* counter = b->gameObject().addComponent<SelectedCounter>();
    createImage("Elsewhere", &root->gameObject(), ElementOptions::at({0, 0}, {0, 0}, {50, 50}));
    driver.press({320, 640});
    EXPECT_EQ(ui.events().selectedObject(), &b->gameObject());
    EXPECT_TRUE(b->isSelected());
    driver.frames(3);
    EXPECT_EQ(counter->frames, 3);
    driver.release({320, 640});
    // Elsewhere covers this point. It is a plain image, so the press lands on an object, not on
    // empty space, and still ends the selection.
    driver.clickAt({10, 10});  // a press on something that cannot be selected clears the selection
    EXPECT_EQ(ui.events().selectedObject(), nullptr);
    EXPECT_FALSE(b->isSelected());
}

// Throws from a click handler, to stand beside a working one on the same object.
class Thrower : public Component, public IPointerClickHandler {
public:
    void onPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(EventSystemTest, HandlerExceptionsAreLoggedAndTheOthersStillRun) {
    // Has to exist before the click, so that the logged message is caught.
    log::Capture capture;
    Canvas* root = canvas();
    Button* b = button("Both", &root->gameObject());
    // Button and Thrower share one object and both handle its click, so the exception must not
    // cost the button its own.
    b->gameObject().addComponent<Thrower>();
    driver.click("Both");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Both"}));
    EXPECT_TRUE(capture.contains("boom"));
}

// The button disappears while the pointer is still down. The frame after destroy() lets the
// removal take effect, so the release comes when the remembered target is gone; it must neither
// click nor reach for the old object.
TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
    Canvas* root = canvas();
    Button* b = button("Vanishing", &root->gameObject());
    driver.press({320, 640});
    destroy(&b->gameObject());
    driver.frames(1);
    driver.release({320, 640});
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace engine::ui
