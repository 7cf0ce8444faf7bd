// Covers the layout check: a sound panel gives no finding (a button's own label, a text on its backdrop, a
// list row scrolled out of its mask), and each fault it looks for is found at its node with its kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

using ::engine::ui::testing::UiTest;

// Builds small canvases, runs the layout check on them and compares the kind, node path and
// subject of what it finds. The audit helper steps the engine one frame, renders the world to a
// backdrop and hands both the tree and the picture to the check, so the two show the same state.
// This one screen size serves the render and the options alike. The fault cases each get a fresh
// canvas and must give exactly one finding, which shows that the fault is seen and that nothing
// else is reported with it.
constexpr ScreenInfo kScreen{640, 1280};

class LayoutAuditTest : public UiTest {
protected:
    // The step comes first so that new elements and layouts have settled before the picture is
    // taken. A failed render is reported with EXPECT, since ASSERT cannot be used in a function
    // that returns a value; the check then runs with a null backdrop. A null isKey leaves the
    // check without a language key lookup.
    std::vector<AuditFinding> audit(const GameObject& root,
                                    std::function<bool(std::string_view)> isKey = nullptr) {
        engine.step(1.0 / 60.0);
        std::string error;
        // Stored in the fixture because the options hold a pointer to it, not a copy.
        backdrop = renderBackdrop(engine.world(), kScreen, error);
        EXPECT_TRUE(backdrop.has_value()) << error;
        AuditOptions options;
        options.screen = kScreen;
        options.backdrop = backdrop ? &*backdrop : nullptr;
        options.isTextKey = std::move(isKey);
        return auditLayout(root, options);
    }

    // One line per finding, added to the failure messages so that a wrong count shows what was
    // found.
    static std::string listed(const std::vector<AuditFinding>& findings) {
        std::string out;
        for (const AuditFinding& f : findings)
            out += std::string(auditKindName(f.kind)) + " " + f.nodePath + ": " + f.detail + "\n";
        return out;
    }

public:
    // A light panel filling the canvas, as a popup's body.
    GameObject* panel(Canvas* canvas) {
        Image* body = createImage("Panel", &canvas->gameObject(), ElementOptions::stretch());
        body->setColor(Color::fromRgba8(235, 230, 220));
        return &body->gameObject();
    }

    // Placed by its offset from the parent's centre, dark for the light panel and on one line; a
    // case that needs otherwise changes the returned text. It is public, as is panel, because the
    // case builders call it through a LayoutAuditTest& from inside a derived test class, where a
    // protected member would not be accessible.
    Text* label(const char* name, GameObject* parent, std::string text, Vec2 at, Vec2 size) {
        Text* t = createText(name, parent, std::move(text), ElementOptions::at({0.5f, 0.5f}, at, size));
        t->setFontSize(28.0f);
        t->setColor(Color::fromRgba8(30, 30, 30));
        t->setWrap(false);
        return t;
    }

    // Holds the latest render; each call of audit replaces it.
    std::optional<RgbImage> backdrop;
};

TEST_F(LayoutAuditTest, ASoundPanelHasNoFinding) {
    Canvas* root = canvas();
    GameObject* body = panel(root);
    label("Title", body, "Settings", {0.0f, 400.0f}, {400.0f, 60.0f});
    Button* ok =
        createButton("Ok", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -200.0f}, {240.0f, 90.0f}), "OK");
    ok->gameObject().getComponent<Image>()->setColor(Color::fromRgba8(40, 90, 200));
    // The label that createButton made. It lies on its own button's face, which must not count as
    // an overlap, and white on this blue has a contrast of about 6:1.
    Text* caption = ok->gameObject().findDescendant("Text")->getComponent<Text>();
    caption->setColor(Color::white());
    caption->setFontSize(30.0f);
    caption->setAlignment(Alignment::MiddleCenter);
    // A list whose second row is scrolled out of its mask: out of sight, so out of the check.
    Image* viewport =
        createImage("Viewport", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 100.0f}, {400.0f, 80.0f}));
    viewport->gameObject().addComponent<RectMask>();
    label("Row1", &viewport->gameObject(), "First", {0.0f, 0.0f}, {380.0f, 60.0f});
    // The row spans -330 to -270 around the viewport's centre while the mask shows -40 to 40, so
    // no part of it is visible.
    label("Row2", &viewport->gameObject(), "Second", {0.0f, -300.0f}, {380.0f, 60.0f});
    viewport->setColor(Color::fromRgba8(250, 250, 250));
    const std::vector<AuditFinding> findings = audit(root->gameObject());
    EXPECT_TRUE(findings.empty()) << listed(findings);
}

TEST_F(LayoutAuditTest, EveryFaultIsFoundAtItsNode) {
    // build fills an empty panel with one fault; kind and path are what the single finding must
    // carry. Paths start at the canvas's own name.
    struct Case {
        const char* name;
        std::function<void(LayoutAuditTest&, GameObject* body)> build;
        AuditKind kind;
        const char* path;
    } cases[] = {
        {"a line wider than its box",
         [](LayoutAuditTest& t, GameObject* body) {
             // Wrapping is off, so the line runs past the 120-unit width instead of growing
             // downwards.
             t.label("Name", body, "A very long player name indeed", {0.0f, 0.0f}, {120.0f, 40.0f})
                 ->setAlignment(Alignment::MiddleCenter);
         },
         AuditKind::TextOverflow, "Canvas/Panel/Name"},
        {"wrapped lines taller than their box",
         [](LayoutAuditTest& t, GameObject* body) {
             // With wrapping on, the width is kept and the extra lines break the 36-unit height
             // instead.
             t.label("Lv", body, "Level up the hit points of the hero", {0.0f, 0.0f}, {160.0f, 36.0f})
                 ->setWrap(true);
         },
         AuditKind::TextOverflow, "Canvas/Panel/Lv"},
        {"a text over a text",
         [](LayoutAuditTest& t, GameObject* body) {
             t.label("Stage", body, "Normal 1 - 1", {0.0f, 0.0f}, {300.0f, 50.0f});
             // The boxes are shifted by just {20, 10}, so the lines cross. The finding sits at the
             // text created later, which is drawn on top.
             t.label("Hint", body, "Beware the boss", {20.0f, 10.0f}, {300.0f, 50.0f});
         },
         AuditKind::TextOverlap, "Canvas/Panel/Hint"},
        {"a badge drawn over a label",
         [](LayoutAuditTest& t, GameObject* body) {
             t.label("Offer", body, "Handful of Rubies", {0.0f, 0.0f}, {300.0f, 50.0f});
             // Here the covered label carries the finding, although the badge is created after it:
             // the node reported is the text that suffers.
             createImage("Dot", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f}))
                 ->setColor(Color::red());
         },
         AuditKind::TextOverlap, "Canvas/Panel/Offer"},
        {"a text across another button's face",
         [](LayoutAuditTest& t, GameObject* body) {
             // The face spans x 40 to 160, inside the text's box of -200 to 200. Unlike a button's
             // own label, this text belongs to the panel, so crossing the face is a fault.
             Button* patrol = createButton(
                 "Patrol", body, ElementOptions::at({0.5f, 0.5f}, {100.0f, 0.0f}, {120.0f, 120.0f}));
             patrol->gameObject().getComponent<Image>()->setColor(Color::fromRgba8(40, 90, 200));
             t.label("Defeated", body, "Your hero is defeated", {0.0f, 0.0f}, {400.0f, 50.0f});
         },
         AuditKind::TextOverlap, "Canvas/Panel/Defeated"},
        {"a button half off the screen",
         [](LayoutAuditTest&, GameObject* body) {
             // Anchored by its left edge at -60, so 60 of its 120 units lie off the screen.
             createButton("Tab", body, ElementOptions::at({0.0f, 0.5f}, {-60.0f, 0.0f}, {120.0f, 120.0f}))
                 ->gameObject()
                 .getComponent<Image>()
                 ->setColor(Color::fromRgba8(40, 90, 200));
         },
         AuditKind::OffScreen, "Canvas/Panel/Tab"},
        {"dark grey on black",
         [](LayoutAuditTest& t, GameObject* body) {
             // The bar is needed because the panel is light, where dark grey would read well. On
             // black, grey 60 reaches a contrast of only about 1.9:1.
             createImage("Bar", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 80.0f}))
                 ->setColor(Color::black());
             t.label("Victory", body, "VICTORY", {0.0f, 0.0f}, {300.0f, 60.0f})
                 ->setColor(Color::fromRgba8(60, 60, 60));
         },
         AuditKind::Contrast, "Canvas/Panel/Victory"},
        {"a resource path",
         [](LayoutAuditTest& t, GameObject* body) {
             t.label("Icon", body, "Images/Icons/gold", {0.0f, 0.0f}, {400.0f, 50.0f});
         },
         AuditKind::RawKey, "Canvas/Panel/Icon"},
        {"an unfilled placeholder",
         [](LayoutAuditTest& t, GameObject* body) {
             t.label("Reward", body, "Get {0} gold", {0.0f, 0.0f}, {400.0f, 50.0f});
         },
         AuditKind::RawKey, "Canvas/Panel/Reward"},
        {"a key-shaped text",
         [](LayoutAuditTest& t, GameObject* body) {
             // The lookup passed below does not know this text, so it must be caught by its shape.
             t.label("Lock", body, "require_level", {0.0f, 0.0f}, {400.0f, 50.0f});
         },
         AuditKind::RawKey, "Canvas/Panel/Lock"},
        {"a language key",
         [](LayoutAuditTest& t, GameObject* body) {
             // An ordinary word by its shape: it is a fault only because the lookup below names it
             // as a key.
             t.label("Title", body, "Shop", {0.0f, 0.0f}, {400.0f, 50.0f});
         },
         AuditKind::RawKey, "Canvas/Panel/Title"},
        {"a sprite that names no picture",
         [](LayoutAuditTest&, GameObject* body) {
             createImage("Chest", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}),
                         "Images/NoSuchFolder/no_such_picture");
         },
         AuditKind::MissingSprite, "Canvas/Panel/Chest"},
        {"a hidden picture that names no picture",
         [](LayoutAuditTest&, GameObject* body) {
             // The badge is switched off after its icon is made, so this case shows that missing
             // pictures are also looked for in inactive branches.
             GameObject* badge = createElement("Badge", body);
             createImage("Icon", badge, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f}),
                         "Images/NoSuchFolder/no_such_badge");
             badge->setActive(false);
         },
         AuditKind::MissingSprite, "Canvas/Panel/Badge/Icon"},
        {"a counter past its goal",
         [](LayoutAuditTest& t, GameObject* body) {
             t.label("Progress", body, "Defeat enemy (29/20)", {0.0f, 0.0f}, {400.0f, 50.0f});
         },
         AuditKind::CountOverGoal, "Canvas/Panel/Progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* root = canvas();
        c.build(*this, panel(root));
        const std::vector<AuditFinding> findings =
            audit(root->gameObject(), [](std::string_view text) { return text == "Shop"; });
        // ASSERT, because the checks below index the first finding.
        ASSERT_EQ(findings.size(), 1u) << listed(findings);
        EXPECT_EQ(findings[0].kind, c.kind) << listed(findings);
        EXPECT_EQ(findings[0].nodePath, c.path);
        // Destroyed at once: the backdrop is rendered from the whole world, so a canvas left over
        // would show up in the next case's picture.
        destroyImmediate(&root->gameObject());
    }
}

TEST_F(LayoutAuditTest, TheAuditCoversOnlyTheRootsTreeAndNamesSiblingsApart) {
    Canvas* root = canvas();
    GameObject* body = panel(root);
    GameObject* first =
        createElement("Row", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 200.0f}, {300.0f, 60.0f}));
    GameObject* second =
        createElement("Row", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 60.0f}));
    // Counters past their goals (3 of 2, 5 of 4) give one finding per row, so that the two paths
    // can be compared.
    label("Count", first, "3/2", {0.0f, 0.0f}, {200.0f, 50.0f});
    label("Count", second, "5/4", {0.0f, 0.0f}, {200.0f, 50.0f});
    std::vector<AuditFinding> findings = audit(root->gameObject());
    ASSERT_EQ(findings.size(), 2u) << listed(findings);
    EXPECT_EQ(findings[0].nodePath, "Canvas/Panel/Row/Count");
    // The first of two siblings with the same name keeps it plain and the second gets #2; without
    // that both paths would read the same.
    EXPECT_EQ(findings[1].nodePath, "Canvas/Panel/Row#2/Count");
    // The second row still exists in the world, but the check stays within the tree it is given,
    // and paths then start at that root's name.
    findings = audit(*first);
    ASSERT_EQ(findings.size(), 1u) << listed(findings);
    EXPECT_EQ(findings[0].nodePath, "Row/Count");
}

TEST_F(LayoutAuditTest, VeilsPanelsAndModalsDecideWhatIsInPlay) {
    // A locked card's translucent veil and a page opened over a label hide nothing by mistake.
    Canvas* root = canvas();
    GameObject* body = panel(root);
    label("Alchemy", body, "Alchemy", {0.0f, 300.0f}, {300.0f, 50.0f});
    // At 0.3 alpha the veil covers the whole label yet leaves it readable, so it is no overlap.
    createImage("Veil", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 300.0f}, {400.0f, 100.0f}))
        ->setColor(Color{0.0f, 0.0f, 0.0f, 0.3f});
    label("Under", body, "Hidden label", {0.0f, 0.0f}, {300.0f, 50.0f});
    // Opaque and 300 high, it reaches from -150 to 150 and hides the label at 0 completely, while
    // the one at 300 stays clear of it. A text that is wholly hidden is out of play, not
    // overlapped.
    createImage("Page", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 300.0f}))
        ->setColor(Color::fromRgba8(235, 230, 220));
    std::vector<AuditFinding> findings = audit(root->gameObject());
    EXPECT_TRUE(findings.empty()) << listed(findings);
    destroyImmediate(&root->gameObject());

    // A modal popup lies over the dimmed screen by design; a notice drawn over both is an overlap.
    Canvas* screen = canvas("Screen", 0);
    label("Stage", panel(screen), "Normal 1 - 1", {0.0f, 300.0f}, {300.0f, 50.0f});
    Canvas* popup = canvas("Popup", 10);
    createImage("Dim", &popup->gameObject(), ElementOptions::stretch())
        ->setColor(Color{0.0f, 0.0f, 0.0f, 0.6f});
    // The body reaches from y 90 to 310 and the stage label's box from 275 to 325, so the popup
    // covers part of that label, and this must give no finding.
    createImage("Body", &popup->gameObject(),
                ElementOptions::at({0.5f, 0.5f}, {0.0f, 200.0f}, {500.0f, 220.0f}))
        ->setColor(Color::fromRgba8(235, 230, 220));
    Canvas* toast = canvas("Toast", 20);
    Text* notice =
        label("Notice", &toast->gameObject(), "Your hero is defeated", {0.0f, 300.0f}, {500.0f, 50.0f});
    notice->setColor(Color::white());
    notice->setAlignment(Alignment::MiddleCenter);
    // The trees are passed together, from the lowest canvas to the topmost, so that texts on
    // different canvases can be compared. The audit helper takes one root, hence the step and the
    // options done by hand here, without a backdrop.
    const GameObject* const roots[] = {&screen->gameObject(), &popup->gameObject(), &toast->gameObject()};
    engine.step(1.0 / 60.0);
    AuditOptions options;
    options.screen = kScreen;
    findings = auditLayout(roots, options);
    ASSERT_EQ(findings.size(), 1u) << listed(findings);
    EXPECT_EQ(findings[0].kind, AuditKind::TextOverlap);
    EXPECT_EQ(findings[0].nodePath, "Toast/Notice");
    // The subject names the other party to the overlap, here the text lying under the notice.
    EXPECT_EQ(findings[0].subject, "Screen/Panel/Stage");
}

// A canvas scaled up draws its texts with fonts opened at whole pixels: a line that wraps when measured in
// the canvas's units may be drawn on one line, and the audit judges what is drawn.
TEST_F(LayoutAuditTest, TextsAreJudgedAsTheyAreDrawnOnAScaledCanvas) {
    // The test needs real glyph widths: it relies on the same words measuring differently at two
    // font sizes.
    if (!textFontAvailable()) GTEST_SKIP() << "no font: texts are estimated, not drawn";
    constexpr float kScale = 4.0f;
    const std::string words = "Change Hero";
    // A size whose whole-pixel font in units is wider than the one the screen opens.
    float size = 0.0f;
    float inUnits = 0.0f;
    float drawn = 0.0f;
    // Looks for the first size at which the words measured in units are over 4% wider than
    // measured at four times the size and divided by four. Whole-pixel fonts cause the gap: a
    // rounding step weighs more at 5.6 than at 22.4. The loop ends once size is set.
    for (float candidate = 5.5f; candidate < 9.0f && size == 0.0f; candidate += 0.1f) {
        const float units = measureText(words, candidate, true).width;
        const float pixels = measureText(words, candidate * kScale, true).width / kScale;
        if (units > pixels * 1.04f) {
            size = candidate;
            inUnits = units;
            drawn = pixels;
        }
    }
    ASSERT_GT(size, 0.0f) << "no size where the two measures part";
    // Halfway between the two widths, so that they disagree about wrapping: with 44 in units and
    // 40 drawn, the box is 42, too narrow for the first and wide enough for the second.
    const float boxWidth = (inUnits + drawn) / 2.0f;
    // Room for one line only, so a check that wrapped in units would report an overflow.
    const float lineHeight = measureText(words, size, true).lineHeight;

    CanvasOptions scaled;
    // A 160 x 320 reference on the 640 x 1280 screen gives the scale of 4.
    scaled.referenceResolution = {640.0f / kScale, 1280.0f / kScale};
    Canvas* root = createCanvas("Canvas", scaled);
    GameObject* body = panel(root);
    Text* caption = label("Caption", body, words, {0.0f, 0.0f}, {boxWidth, lineHeight});
    caption->setFontSize(size);
    caption->setBold(true);
    caption->setWrap(true);
    caption->setAlignment(Alignment::MiddleCenter);
    // Wrapped in units the caption would need two lines: it is drawn on one, so it fits.
    std::vector<AuditFinding> findings = audit(root->gameObject());
    EXPECT_TRUE(findings.empty()) << listed(findings);

    // A badge past the wrapped lines but over the drawn line's end covers letters.
    const float wrapped = measureText(words, size, true, boxWidth).width;
    // Both widths are centred on 0, so this is midway between their right ends, plus 1. With 30
    // wrapped and 40 drawn, the ends are 15 and 20 and the badge centre is 18.5: its 2 units span
    // 17.5 to 19.5, past the wrapped text but on the drawn one.
    const float badgeX = (wrapped / 2.0f + drawn / 2.0f) / 2.0f + 1.0f;
    createImage("Badge", body, ElementOptions::at({0.5f, 0.5f}, {badgeX, 0.0f}, {2.0f, 2.0f}))
        ->setColor(Color::red());
    findings = audit(root->gameObject());
    // The badge is the only change since the clean audit, so the one finding must come from it.
    ASSERT_EQ(findings.size(), 1u) << listed(findings);
    EXPECT_EQ(findings[0].kind, AuditKind::TextOverlap);
    EXPECT_EQ(findings[0].nodePath, "Canvas/Panel/Caption");
    EXPECT_EQ(findings[0].subject, "Canvas/Panel/Badge");
}

TEST(LayoutAuditContrast, RatiosFollowTheWebGuidelines) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 = 21
    // here, and 1 for equal colours.
    EXPECT_NEAR(contrastRatio(Color::black(), Color::white()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(Color::white(), Color::white()), 1.0f, 0.001f);
    // #767676 on white is the lightest grey that passes 4.5:1.
    EXPECT_NEAR(contrastRatio(Color::fromRgba8(0x76, 0x76, 0x76), Color::white()), 4.54f, 0.02f);
}

}  // namespace
}  // namespace engine::ui
