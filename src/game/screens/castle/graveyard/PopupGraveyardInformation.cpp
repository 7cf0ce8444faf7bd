// The graveyard guide popup and its template.
#include "game/screens/castle/graveyard/PopupGraveyardInformation.h"

#include <initializer_list>
#include <string>

#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameFeature.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/UpCall.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/castle/graveyard/GraveyardScreenText.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The fixed sizes have to fit together by hand. The title (56), the gap (24) and the page holder
// (4 x 130 = 520) take 600 of the 800 units of the root layout; the rest leaves room for the OK
// button at the bottom of the panel. A taller or an extra row eats into that room.
constexpr float kPanelWidth = 600.0f;
constexpr float kPanelHeight = 860.0f;
constexpr float kRowWidth = 520.0f;
constexpr float kRowHeight = 118.0f;

// One row of a guide page. The code is both the text key and the name of the row's object, so
// codes should stay distinct within a page.
struct GuideLine {
    const char* code;
    const char* english;
    const char* icon;
};

// BuildTemplate passes these lines on by index, 0 to 3. A fifth entry would not appear until it is
// added there and the holder's height is raised.
constexpr GuideLine kFirstPage[] = {
    {"graveyard_guide_dig", "Dig the graves of each floor for souls, rubies, tools and hero material.",
     "Images/UI/research_material"},
    {"graveyard_guide_shovel", "The shovel digs one grave. A double grave takes two hits.",
     "Images/UI/graveyard_shovel"},
    {"graveyard_guide_sword", "The sword defeats a monster you have dug up.", "Images/UI/graveyard_sword"},
    {"graveyard_guide_tnt", "TNT blasts open the 3 x 3 graves around the one you pick.",
     "Images/UI/graveyard_TNT"},
};

constexpr GuideLine kSecondPage[] = {
    {"graveyard_guide_gate",
     "Every floor hides a gate. Tap it once it is dug up to reach the next floor and earn rubies.",
     "Images/UI/icon_ruby"},
    {"graveyard_guide_refill", "Shovels come back over time, up to their limit.",
     "Images/UI/graveyard_shovel"},
    {"graveyard_guide_research", "Spend souls on research for more shovels, a faster refill and more souls.",
     "Images/UI/research_material"},
    {"graveyard_guide_quick", "Quick Mining digs floor after floor with your shovels after one ad.",
     "Images/UI/graveyard_shovel"},
};

// Stacks children downwards from the top centre. Control and expansion are off on both axes, so
// children keep the sizes they were created with, and the layout decides just their positions.
engine::ui::VerticalLayoutGroup* column(engine::GameObject* object, float spacing) {
    auto* layout = object->addComponent<engine::ui::VerticalLayoutGroup>();
    layout->setChildAlignment(engine::ui::Alignment::UpperCenter);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    layout->setSpacing(spacing);
    return layout;
}

// One page: a row per line, its picture beside its text.
engine::GameObject* guidePage(const char* name, engine::GameObject* holder,
                              std::initializer_list<GuideLine> lines) {
    // Each row counts with its gap, so four rows give 4 x 130 = 520. The rows and the three gaps
    // between them need 508, which leaves 12 units below the last row.
    const float height = static_cast<float>(lines.size()) * (kRowHeight + 12.0f);
    engine::GameObject* page =
        engine::ui::createElement(name, holder, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, height}));
    column(page, 12.0f);
    for (const GuideLine& line : lines) {
        engine::GameObject* row = engine::ui::createElement(
            line.code, page, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, kRowHeight}));
        engine::ui::Image* back =
            engine::ui::createImage("bg", row, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
        back->setType(engine::ui::Image::Type::Sliced);
        back->setColor(Color::fromRgba8(58, 46, 40));
        back->setRaycastTarget(false);
        // The icon covers x from -238 to -162 and the text from -150 to 250, so they stay 12 units
        // apart inside a row that reaches from -260 to 260.
        engine::ui::Image* icon = engine::ui::createImage(
            "icon", row, ElementOptions::at({0.5f, 0.5f}, {-200.0f, 0.0f}, {76.0f, 76.0f}), line.icon);
        icon->setPreserveAspect(true);
        icon->setRaycastTarget(false);
        engine::ui::Text* text = PopupBuilder::Label("txtGuide", row, {50.0f, 0.0f}, {400.0f, 108.0f}, 24.0f);
        text->setColor(Color::white());
        text->setWrap(true);
        text->setAlignment(engine::ui::Alignment::MiddleLeft);
        text->setRaycastTarget(false);
        // The text is looked up once, while the template is built. Showing the popup again
        // refreshes the button caption but not these rows.
        text->setText(GraveyardScreenText::Text(line.code, line.english));
    }
    return page;
}

}  // namespace

PopupGraveyardInformation* PopupGraveyardInformation::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupGraveyardInformation::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupGraveyardInformation>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {kPanelWidth, kPanelHeight})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();

    engine::GameObject* layout = engine::ui::createElement(
        "rootLayout", body,
        ElementOptions::at({0.5f, 1.0f}, {0.0f, -30.0f}, {kPanelWidth, kPanelHeight - 60.0f}));
    column(layout, 24.0f);
    popup->rootLayout = &engine::ui::ensureRect(*layout);
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", layout, {}, {440.0f, 56.0f}, 36.0f);
    title->setColor(Color::white());
    title->setBold(true);
    title->setText(GraveyardScreenText::Text("graveyard_guide_title", "Graveyard Guide"));
    // Both pages share this holder, which is as tall as one page. That works because ShowGuide
    // keeps exactly one of them active.
    engine::GameObject* holder = engine::ui::createElement(
        "mainHolder", layout, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, 4.0f * (kRowHeight + 12.0f)}));
    column(holder, 0.0f);
    popup->mainHolder = &engine::ui::ensureRect(*holder);
    popup->graveyardGuide1 =
        guidePage("graveyardGuide1", holder, {kFirstPage[0], kFirstPage[1], kFirstPage[2], kFirstPage[3]});
    popup->graveyardGuide2 = guidePage("graveyardGuide2", holder,
                                       {kSecondPage[0], kSecondPage[1], kSecondPage[2], kSecondPage[3]});

    engine::ui::Button* ok = PopupBuilder::CaptionButton("btnOk", body, {0.0f, -kPanelHeight / 2.0f + 70.0f},
                                                         {240.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    popup->txtButtonOk = PopupBuilder::CaptionOf(ok);
    PopupBuilder::OnClick(ok, popup, &PopupGraveyardInformation::OnClickOk);
    engine::ui::Button* close =
        PopupBuilder::CloseButton(body, {kPanelWidth / 2.0f - 30.0f, kPanelHeight / 2.0f - 30.0f}, {52, 52});
    // The close button and the OK button on the second page both go through Hide, so both get the
    // closing animation and the research check after it.
    PopupBuilder::OnClick(close, popup, &PopupGraveyardInformation::Hide);
    // The finished template stays inactive, so building it puts nothing on screen.
    root->setActive(false);
    return root;
}

void PopupGraveyardInformation::Show() {
    // A hide may still be waiting for its delay. Without this cancel, its OnHideFinish would close
    // the popup that has just been reopened.
    pendingHide_.Cancel();
    SingletonPopup::Show();
    ShowGuide(1);
}

// Page 1 is the first page; any other number selects the second.
void PopupGraveyardInformation::ShowGuide(int32_t guideNumber) {
    const bool first = guideNumber == 1;
    if (engine::GameObject* page = graveyardGuide1.get()) page->setActive(first);
    if (engine::GameObject* page = graveyardGuide2.get()) page->setActive(!first);
    PopupBuilder::SetText(
        txtButtonOk, first ? GraveyardScreenText::Text("graveyard_next", "Next") : GraveyardScreenText::Ok());
    // The delayed call holds handles instead of the popup itself and resolves them when it runs,
    // so a page or holder destroyed in the meantime is skipped.
    const engine::Handle<engine::GameObject> page = first ? graveyardGuide1 : graveyardGuide2;
    const engine::Handle<engine::ui::RectTransform> holder = mainHolder;
    const engine::Handle<engine::ui::RectTransform> layout = rootLayout;
    callDelayed(kLayoutDelaySeconds, engine::TimeKind::Real, [page, holder, layout] {
        // The rebuild goes from the inside out, page, holder, then root, so each container is
        // arranged after its contents.
        if (engine::GameObject* shown = page.get())
            MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*shown));
        if (engine::ui::RectTransform* rect = holder.get()) MyUtils::ForceRebuildLayoutImmediate(*rect);
        if (engine::ui::RectTransform* rect = layout.get()) MyUtils::ForceRebuildLayoutImmediate(*rect);
    });
    currentGuide = guideNumber;
}

void PopupGraveyardInformation::OnClickOk() {
    if (currentGuide == 1)
        ShowGuide(2);
    else
        Hide();
}

// Closing takes two steps: the animation starts now, and OnHideFinish hides the popup after the
// delay. The delay does not depend on the animation, so the popup also closes when there is none.
// Until then it stays active and IsShowing still returns true.
void PopupGraveyardInformation::Hide() {
    const engine::Handle<PopupGraveyardInformation> self(this);
    pendingHide_.Request(*this, kHideDelaySeconds, [self] {
        if (PopupGraveyardInformation* live = self.get()) live->OnHideFinish();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupGraveyardInformation::OnHideFinish() {
    // The base call must be qualified. A plain Hide() would request another delayed hide, and the
    // popup would never close.
    SingletonPopup::Hide();
    const auto gameData = DBHelper::GetGameData();
    // The nudge needs loaded data, enough research material and a Research feature that is still
    // locked. A balance equal to the threshold qualifies.
    if (!gameData || !gameData->data || gameData->data->research_material < kResearchNudgeSouls ||
        GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research))
        return;
    callDelayed(kResearchNudgeSeconds, engine::TimeKind::Real, [] {
        // The mask is checked when the delay ends, not when it starts, because another tutorial
        // can open in between.
        if (!PopupTutorialMask::m_IsShowing) TutorialTrigger::TriggerGameFeatureTut(GameFeature::Research);
    });
}

// Removal skips the animation, the delay and the research nudge. The pending hide is cancelled
// first so that OnHideFinish cannot run after the removal.
void PopupGraveyardInformation::RemovePopup() {
    pendingHide_.Cancel();
    if (gameObject().activeInHierarchy()) SingletonPopup::Hide();
    SingletonPopup::RemovePopup();
}

bool PopupGraveyardInformation::IsShowing() {
    // A null instance counts as not showing. This asks for Instance() and not getInstance(), which
    // is handed the template builder, as a mere question needs no popup built.
    const PopupGraveyardInformation* popup = Instance();
    return popup != nullptr && popup->gameObject().activeInHierarchy();
}

namespace {

void showGraveyardGuide() {
    if (PopupGraveyardInformation* popup = PopupGraveyardInformation::getInstance()) popup->Show();
}

const UpCallInstall guideShows(TutorialScreenCalls::GraveyardGuideShows, showGraveyardGuide);
// Registered during static initialisation. GuideShowing is constinit, so it is ready before this
// runs, whatever the order of the source files. The castle popup can thus ask about the guide
// without including its header.
const UpCallInstall guideShowing(PopupCastleGraveyard::GuideShowing, &PopupGraveyardInformation::IsShowing);

}  // namespace
