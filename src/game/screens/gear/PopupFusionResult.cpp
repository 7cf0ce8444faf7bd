// The fusion result popup and its template.
#include "game/screens/gear/PopupFusionResult.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/gear/EquipmentUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ResultPopupParts.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the fusion popup's object tree in code and runs it as one reusable instance. getInstance
// makes that instance from the registered template on the first call, and awake and onDestroy keep
// the shared handle pointing at it. Show stores the four models, writes them into the slots and
// labels, activates the object and then starts the animations. The colour animation plays once,
// and its completion listener swaps it for a looping idle. Since hiding only deactivates the
// object, the listener and the gathered animations carry over from one show to the next.
constexpr const char* kSkeleton = "FusionResult";

// The box is 14 units taller than the font size, so a 32 point name gets a 46 high box. Raycasts
// are off so that the label does not take the tap meant to close the popup.
engine::ui::Text* fusionLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                              float width, float size, const std::string& text = "") {
    engine::ui::Text* made = PopupBuilder::Label(name, parent, position, {width, size + 14.0f}, size);
    made->setColor(Color::white());
    made->setRaycastTarget(false);
    made->setText(text);
    return made;
}

std::string local(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Default);
}

}  // namespace

// The picture and the level text scale with the slot: size 150 gives a 120 picture with the level
// 54 below the centre, size 110 gives 88 and 39.6. The level's font and box height stay fixed.
BasicSlotItem* PopupFusionResult::BuildSlot(const std::string& name, engine::GameObject* parent,
                                            engine::Vec2 position, float size) {
    engine::ui::Image* box =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}));
    box->setRaycastTarget(false);
    engine::GameObject* root = &box->gameObject();
    auto* slot = root->addComponent<BasicSlotItem>();
    slot->showLevelUp = false;
    // Rarity and background are the same Image, so a sprite or colour set through one handle also
    // shows through the other.
    slot->imgRarity = box;
    slot->bg = box;
    engine::ui::Image* gear = engine::ui::createImage(
        "ImgGear", root, ElementOptions::at({0.5f, 0.5f}, {}, {size * 0.8f, size * 0.8f}));
    gear->setRaycastTarget(false);
    gear->setPreserveAspect(true);
    slot->imgGear = gear;
    engine::ui::Text* level =
        PopupBuilder::Label("TxtLevel", root, {0.0f, -size * 0.36f}, {size, 26.0f}, 20.0f);
    level->setColor(Color::white());
    level->setRaycastTarget(false);
    slot->txtLevel = level;
    return slot;
}

// A function-local static is built on first use, so the handle exists however early another static
// asks for it. It holds no ownership of the popup.
engine::Handle<PopupFusionResult>& PopupFusionResult::instance() {
    static engine::Handle<PopupFusionResult> live;
    return live;
}

// Gives null when there is no live popup; unlike getInstance, it does not create one.
PopupFusionResult* PopupFusionResult::Instance() {
    return instance().get();
}

engine::GameObject* PopupFusionResult::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFusionResult", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupFusionResult>();
    engine::ui::Image* dimmer = PopupBuilder::Dimmer(root);
    engine::GameObject* effect = engine::ui::createElement(
        "m_AnimFuse", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 200.0f}, {1, 1}));
    // The element's rect is just 1 by 1, so this scale is what brings the drawn skeleton up to
    // size.
    effect->transform().setLocalScale({280.0f, 280.0f, 1.0f});
    popup->m_AnimFuse = effect->addComponent<engine::SkeletonGraphic>(kSkeleton);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 640.0f})->gameObject();
    // Show looks for AnimShowUI components from this object down, which is why the panel is kept
    // as the root and given one itself.
    popup->transAnimRoot = body;
    body->addComponent<AnimShowUI>();
    popup->m_ItemResult = BuildSlot("m_ItemResult", body, {0.0f, 170.0f}, 150.0f);
    popup->m_LbName = fusionLabel("m_LbName", body, {0.0f, 60.0f}, 500.0f, 32.0f);
    popup->m_Item1 = BuildSlot("m_Item1", body, {-150.0f, -50.0f}, 110.0f);
    popup->m_Item2 = BuildSlot("m_Item2", body, {0.0f, -50.0f}, 110.0f);
    popup->m_Item3 = BuildSlot("m_Item3", body, {150.0f, -50.0f}, 110.0f);
    // This label and the next two share one position, so at most one of them can be shown without
    // overlap.
    popup->m_LbDescLevel = fusionLabel("m_LbDescLevel", body, {0.0f, -130.0f}, 500.0f, 22.0f,
                                       local("fusion_level", "Level cap"));
    popup->m_LbDesc = fusionLabel("m_LbDesc", body, {0.0f, -130.0f}, 500.0f, 22.0f,
                                  local("fusion_done", "Fusion complete"));
    popup->m_LbStatChange = fusionLabel("m_LbStatChange", body, {0.0f, -130.0f}, 500.0f, 22.0f);
    popup->m_LbStat =
        fusionLabel("m_LbStat", body, {-120.0f, -175.0f}, 200.0f, 24.0f, local("max_level", "Max level"));
    popup->m_LbStatOldLevel = fusionLabel("m_LbStatOldLevel", body, {30.0f, -175.0f}, 80.0f, 26.0f);
    // Fixed text that needs no handle; x 90 is halfway between the old level at 30 and the new one
    // at 150.
    fusionLabel("TxtLevelArrow", body, {90.0f, -175.0f}, 40.0f, 26.0f, ">");
    popup->m_LbStatLevelResult = fusionLabel("m_LbStatLevelResult", body, {150.0f, -175.0f}, 80.0f, 26.0f);
    popup->m_LbStatLevelResult->setColor(Color::fromRgba8(90, 230, 90));
    // The loop takes pointers to the handles, which avoids copying them. Of these four, UpdateUI
    // turns m_LbStat back on.
    for (const auto* hidden :
         {&popup->m_LbDescLevel, &popup->m_LbDesc, &popup->m_LbStatChange, &popup->m_LbStat})
        (*hidden)->gameObject().setActive(false);
    engine::ui::Text* hint =
        fusionLabel("m_LbTapToContinue", body, {0.0f, -270.0f}, 500.0f, 24.0f,
                    LanguageUtils::GetLocalizeShort("tap_to_continue", LanguageCategory::Default));
    hint->setColor(Color::fromRgba8(220, 220, 220));
    popup->m_LbTapToContinue = &hint->gameObject();
    // A tap anywhere, or the back key, continues.
    ResultPopupParts::CloseOnTap(*dimmer, *popup);
    root->setActive(false);
    return root;
}

PopupFusionResult* PopupFusionResult::getInstance() {
    if (PopupFusionResult* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    // Reached again if an earlier popup was destroyed, so the registration has to tolerate
    // repeats.
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* object = resources->instantiate(kTemplatePath);
    if (object == nullptr) return nullptr;
    object->setName("PopupFusion");
    auto* popup = object->getComponent<PopupFusionResult>();
    // Recorded here as well as in awake, so the next call finds this popup even if its awake has
    // not run yet.
    instance() = popup;
    return popup;
}

// A second popup destroys itself and leaves the handle on the first. The handle may already name
// this object, set by getInstance, and that case passes through.
void PopupFusionResult::awake() {
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
}

void PopupFusionResult::onDestroy() {
    // A duplicate destroyed by awake also ends up here; without the comparison it would clear the
    // handle of the popup that stays.
    if (instance().get() == this) instance() = nullptr;
}

void PopupFusionResult::Show(std::shared_ptr<EquipmentModel> result, std::shared_ptr<EquipmentModel> item1,
                             std::shared_ptr<EquipmentModel> item2, std::shared_ptr<EquipmentModel> item3) {
    m_DataResult = std::move(result);
    m_DataInput1 = std::move(item1);
    m_DataInput2 = std::move(item2);
    m_DataInput3 = std::move(item3);
    // Filled before activation, so a reused popup does not appear with the previous fusion's
    // items.
    UpdateUI();
    gameObject().setActive(true);
    ResultPopupParts::ShowHintLater(*this, m_LbTapToContinue.get(), kHintDelay);
    // Must come before StartAnim, which plays what m_ListAnim holds. The flag keeps later shows
    // from gathering the same components again.
    ResultPopupParts::GatherShowAnimsOnce(transAnimRoot.get(), animsGathered_, m_ListAnim);
    StartAnim();
}

void PopupFusionResult::UpdateUI() {
    const auto bind = [](const engine::Handle<BasicSlotItem>& slot,
                         const std::shared_ptr<EquipmentModel>& model) {
        // A null model is still passed on to the slot, so a missing item is not skipped with the
        // last show's gear left in place.
        if (BasicSlotItem* live = slot.get()) live->SetEquipmentModel(model.get(), EquipmentType::weapon);
    };
    bind(m_ItemResult, m_DataResult);
    bind(m_Item1, m_DataInput1);
    bind(m_Item2, m_DataInput2);
    bind(m_Item3, m_DataInput3);
    PopupBuilder::SetText(
        m_LbName, m_DataResult ? LanguageUtils::GetLocalizeShort(m_DataResult->m_NameCode, "Equipment") : "");
    // The cap before fusion is read from the first input alone. A missing model writes an empty
    // text, which clears the number of an earlier show.
    PopupBuilder::SetText(
        m_LbStatOldLevel,
        m_DataInput1 ? std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*m_DataInput1)) : "");
    PopupBuilder::SetText(
        m_LbStatLevelResult,
        m_DataResult ? std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*m_DataResult)) : "");
    if (engine::ui::Text* stat = m_LbStat.get()) stat->gameObject().setActive(true);
}

// The returned word is also the animation's name in the skeleton: an Epic result plays "purple"
// and then "purple_idle". A missing result counts as Common and gives "green".
std::string PopupFusionResult::GetColorName() const {
    const ItemRarity rarity = m_DataResult ? m_DataResult->m_Rarity : ItemRarity::Common;
    switch (rarity) {
        case ItemRarity::Rare:
            return "blue";
        case ItemRarity::Epic:
            return "purple";
        case ItemRarity::Exotic:
            return "orange";
        default:
            return "green";
    }
}

void PopupFusionResult::StartAnim() {
    ResultPopupParts::StartShowAnims(m_ListAnim);
    const std::string colour = GetColorName();
    SimpleLog::Log("Fusion: rarity " +
                   std::string(EnumToString(m_DataResult ? m_DataResult->m_Rarity : ItemRarity::Common)));
    SimpleLog::Log("Fusion: color name " + colour);
    engine::SkeletonGraphic* skeleton = m_AnimFuse.get();
    if (skeleton == nullptr) return;
    // A negative id means no listener yet. Adding one per show would make a single completion run
    // the switch to idle several times.
    if (completeListener_ < 0) {
        // The listener holds a handle instead of this, so a completion that arrives after the
        // popup is destroyed finds null and does nothing.
        const engine::Handle<PopupFusionResult> self(this);
        completeListener_ = skeleton->state().onComplete([self](engine::TrackEntry entry) {
            PopupFusionResult* live = self.get();
            engine::SkeletonGraphic* figure = live != nullptr ? live->m_AnimFuse.get() : nullptr;
            // The idle loop reports completions too, but "purple_idle" differs from "purple", so
            // it is ignored and does not restart itself on each pass.
            if (figure == nullptr || entry.animationName() != live->GetColorName()) return;
            figure->skeleton().setToSetupPose();
            figure->state().clearTracks();
            figure->state().setEmptyAnimations(0.0f);
            figure->state().setAnimation(0, live->GetColorName() + "_idle", true);
        });
    }
    // The idle of an earlier show may still be on the track, so pose and tracks are reset before
    // the new colour starts.
    skeleton->skeleton().setToSetupPose();
    skeleton->state().clearTracks();
    skeleton->state().setEmptyAnimations(0.0f);
    // Played without looping, so that its completion hands over to the idle.
    skeleton->state().setAnimation(0, colour, false);
}

void PopupFusionResult::Hide() {
    // The models stay held until the next Show replaces them.
    gameObject().setActive(false);
}
