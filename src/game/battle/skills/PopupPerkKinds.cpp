// The start, level-up and instant perk popups and the perk interface templates.
#include "game/battle/skills/PopupPerkKinds.h"

#include <string>
#include <utility>

#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/PerkLevelInfo.h"
#include "game/battle/skills/PopupBlackMarket.h"
#include "game/battle/skills/UIApplyPerkInGame.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

// The level-up offer of the run, or none.
PopupPerk::PerkList levelUpOffer() {
    // An absent offer becomes an empty list, so LoadPerks can assign the result to m_ListPerks
    // without a check of its own.
    auto offer = GameDataManager::GetRandomPerkForLevelUp();
    return offer ? std::move(*offer) : PopupPerk::PerkList{};
}

std::string startTitle() {
    return LanguageUtils::GetLocalizeString("start_perk", "Select a starting Perk!",
                                            LanguageCategory::Default);
}

// The caption is looked up on each call, and LoadPerks writes it over whatever the template put on
// the free reroll button.
std::string rerollCaption() {
    return LanguageUtils::GetLocalizeShort("REROLL", LanguageCategory::Default);
}

// This reads btnFreeReroll, so it has to be called after BuildBody has made the buttons. The text
// is held as a handle rather than a raw pointer.
engine::Handle<engine::ui::Text> freeRerollCaption(const PopupPerk& popup) {
    return engine::Handle<engine::ui::Text>(PopupBuilder::CaptionOf(popup.btnFreeReroll.get()));
}

void setText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    PopupBuilder::SetText(label, text);
}

}  // namespace

// ---- start ----

// No back-key binding on the perk picks: a pick is a forced choice, with no way to close without one.
engine::GameObject* PopupPerkStart::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupPerkStart>();
    BuildBody(popup, root, "Select a starting Perk!");
    // lbTitle is a second handle to the title that the base holds as m_LbTitle. It is copied after
    // BuildBody, because the label does not exist before that.
    popup->lbTitle = popup->m_LbTitle;
    popup->lbReroll = freeRerollCaption(*popup);
    // The root is left inactive, so a popup made from the template stays hidden until a showing
    // turns it on.
    root->setActive(false);
    return root;
}

void PopupPerkStart::awake() {
    // Register returns false for a second copy, which is already marked for destruction. That copy
    // must not go on to load the card template or prepare the card pool.
    if (Register(this)) LoadPrefabs();
}

void PopupPerkStart::Show(std::function<void()> onShow, std::function<void()> onHide,
                          SelectAction onSelectPerk) {
    // A refused showing returns before the callbacks are handed to the base, so neither onShow nor
    // onHide runs for it. Callers must not wait for onHide in that case.
    if (!CanShowInBattle(true)) return;
    PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelectPerk));
    m_PopupName = kObjectName;
}

void PopupPerkStart::LoadPerks() {
    // The offer is replaced before UpdateUI runs, so the refresh already works on the new perks.
    m_ListPerks = levelUpOffer();
    setText(lbTitle, startTitle());
    setText(lbReroll, rerollCaption());
    UpdateUI(true);
}

void PopupPerkStart::UpdateUI(bool canClickItemPerk) {
    // The flag is raised before the base call, so the base refresh finds it set on every update of
    // this popup.
    animSpin = true;
    PopupPerk::UpdateUI(canClickItemPerk);
}

// ---- level-up ----

engine::GameObject* PopupPerkLevelUp::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupPerkLevelUp>();
    BuildBody(popup, root, "CHOOSE SKILL");
    // m_LbMsg is the shared title under another name. UpdateUI writes the translated heading
    // through it.
    popup->m_LbMsg = popup->m_LbTitle;
    root->setActive(false);
    return root;
}

void PopupPerkLevelUp::awake() {
    if (Register(this)) LoadPrefabs();
}

void PopupPerkLevelUp::Show(std::function<void()> onShow, std::function<void()> onHide,
                            SelectAction onSelectPerk) {
    if (!CanShowInBattle(true)) return;
    // The name also decides the ad placement: AdPlacement then gives "reroll_ad_PopupPerkLevelUp".
    // It is set ahead of the base call, so the base showing already sees it.
    m_PopupName = kObjectName;
    PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelectPerk));
}

void PopupPerkLevelUp::LoadPerks() {
    m_ListPerks = levelUpOffer();
    UpdateUI(true);
}

void PopupPerkLevelUp::UpdateUI(bool canClickItemPerk) {
    animSpin = true;
    PopupPerk::UpdateUI(canClickItemPerk);
    // The heading is written here and not in LoadPerks, so each refresh of the cards also renews
    // it, after the base has finished its own update.
    setText(m_LbMsg, LanguageUtils::GetLocalizeString("choose_skill_level_up", "CHOOSE SKILL",
                                                      LanguageCategory::Default));
}

// ---- instant ----

engine::GameObject* PopupPerkInstant::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupPerkInstant>();
    engine::GameObject* body = BuildBody(popup, root, "Select a starting Perk!");
    popup->lbTitle = popup->m_LbTitle;
    popup->lbReroll = freeRerollCaption(*popup);
    // The guide line belongs to this popup alone and is added to the body that BuildBody returns.
    // Show fills in its text.
    popup->lbGuide = PopupBuilder::Label("LbGuide", body, {0.0f, 340.0f}, {560.0f, 40.0f}, 22.0f);
    popup->lbGuide->setColor(engine::Color::fromRgba8(236, 236, 242));
    root->setActive(false);
    return root;
}

void PopupPerkInstant::awake() {
    if (Register(this)) LoadPrefabs();
}

void PopupPerkInstant::Show(std::function<void()> onShow, std::function<void()> onHide,
                            SelectAction onSelectPerk) {
    if (!CanShowInBattle(true)) return;
    PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelectPerk));
    // The instant popup shares the start popup's ad placement.
    m_PopupName = PopupPerkStart::kObjectName;
    std::string left =
        LanguageUtils::GetLocalizeString("PerkChanceLeft", "Chance(s)", LanguageCategory::Perk);
    const std::string times = std::to_string(GameDataManager::getInstance()->m_InstantPerkTimes);
    // Each "{value}" is replaced by the number of chances; 7 is the length of that marker. The
    // search resumes behind the inserted number, so inserted text is not scanned again. With 12
    // chances, "{value} left" matches at 0 and becomes "12 left", and the next search starts at 2
    // and ends the loop. A text without the marker stays as it is.
    for (size_t at = left.find("{value}"); at != std::string::npos;
         at = left.find("{value}", at + times.size()))
        left.replace(at, 7, times);
    setText(lbGuide,
            LanguageUtils::GetLocalizeString("PerkChoose", "Pick up a skill", LanguageCategory::Perk) + " " +
                left);
}

void PopupPerkInstant::LoadPerks() {
    m_ListPerks = levelUpOffer();
    setText(lbTitle, startTitle());
    setText(lbReroll, rerollCaption());
    UpdateUI(true);
}

void PopupPerkInstant::UpdateUI(bool canClickItemPerk) {
    animSpin = true;
    PopupPerk::UpdateUI(canClickItemPerk);
}

// ---- templates ----

void PerkPopups::RegisterTemplates(engine::Resources& resources) {
    struct Entry {
        const char* path;
        engine::TemplateFactory factory;
    };
    // Each row pairs a template path with the function that builds it. Only the function's address
    // is passed on, so nothing is built while this table is set up. A new perk template needs a
    // row here before it can be loaded by its path.
    const Entry entries[] = {
        {ItemPerk::kTemplatePath, &ItemPerk::BuildTemplate},
        {PerkImage::kTemplatePath, &PerkImage::BuildTemplate},
        {PerkLevelInfo::kTemplatePath, &PerkLevelInfo::BuildTemplate},
        {UIApplyPerkInGame::kTemplatePath, &UIApplyPerkInGame::BuildTemplate},
        {PopupPerkStart::kTemplatePath, &PopupPerkStart::BuildTemplate},
        {PopupPerkLevelUp::kTemplatePath, &PopupPerkLevelUp::BuildTemplate},
        {PopupPerkInstant::kTemplatePath, &PopupPerkInstant::BuildTemplate},
    };
    for (const Entry& entry : entries)
        resources.registerTemplateOnce(entry.path, entry.factory);
    // The merchant's templates are not in the table above, as its class registers them itself.
    PopupBlackMarket::RegisterTemplates(resources);
}
