// The equipment scene's hero panels and their wiring.
#include "game/hero/screens/SceneEquipment.h"

#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

// Builds the equipment screen and keeps its selected hero in step with the saved hero id, the
// running game data and both panels. Create makes the widgets and wires the buttons; start then
// hooks into the upgrade panel's callback and selects the current hero if none is set.
// OnSelectHero is the meeting point: the first selection, a reload by UIEquipment and the refresh
// after a level-up all pass through it.
SceneEquipment* SceneEquipment::Create() {
    engine::GameObject* root = PopupBuilder::Root("SceneEquipment", PopupOrder::FullScreen);
    auto* scene = root->addComponent<SceneEquipment>();
    scene->uiEquipment = root->addComponent<UIEquipment>();
    engine::ui::Image* back = engine::ui::createImage("BG", root, engine::ui::ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(28, 32, 48));
    scene->panelHeroDetails = UI::Equipment::PanelHeroDetails::Create(root);
    UI::Equipment::PanelHeroUpgrade* upgrade = UI::Equipment::PanelHeroUpgrade::Create(root);
    // The details panel has to be created first, since the upgrade panel is handed a reference to
    // it here.
    upgrade->panelHeroDetails = scene->panelHeroDetails;
    scene->panelHeroUpgrade = upgrade;

    const engine::Color blue = engine::Color::fromRgba8(90, 110, 170);
    engine::ui::Button* upgradeButton =
        PopupBuilder::CaptionButton("BtnUpgrade", root, {170.0f, -500.0f}, {200.0f, 70.0f}, blue);
    PopupBuilder::CaptionOf(upgradeButton)
        ->setText(LanguageUtils::GetLocalizeString("upgrade", "Upgrade", LanguageCategory::Equipment));
    PopupBuilder::OnClick(upgradeButton, scene, &SceneEquipment::OnClickUpgrade);
    engine::ui::Button* heroTab =
        PopupBuilder::CaptionButton("BtnHeroTab", root, {-170.0f, -500.0f}, {200.0f, 70.0f}, blue);
    PopupBuilder::CaptionOf(heroTab)->setText(
        LanguageUtils::GetLocalizeString("heroes", "Heroes", LanguageCategory::Equipment));
    PopupBuilder::OnClick(heroTab, scene, &SceneEquipment::OnClickHeroTab);
    engine::ui::Button* backButton =
        PopupBuilder::CaptionButton("BtnBack", root, {-240.0f, 500.0f}, {110.0f, 60.0f}, blue);
    backButton->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(backButton)->setText("<");
    PopupBuilder::OnClick(backButton, scene, &SceneEquipment::OnClickBack);
    return scene;
}

void SceneEquipment::start() {
    const engine::Handle<SceneEquipment> self(this);
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) {
        // A callback that was already set is kept and runs before the scene's own, so hooking in
        // here doesn't cut off its earlier owner.
        auto previous = std::move(upgrade->m_OnHeroUpgrade);
        upgrade->m_OnHeroUpgrade = [self, previous] {
            if (previous) previous();
            if (SceneEquipment* live = self.get()) live->onHeroUpgraded();
        };
    }
    // A hero selected before start ran is left alone.
    if (!m_CurHero)
        if (auto current = DBHelper::GetCurrentHero()) OnSelectHero(current);
}

void SceneEquipment::OnSelectHero(const std::shared_ptr<HeroModel>& hero) {
    if (!hero) return;
    m_CurHero = hero;
    GamePlayerPrefs::SaveCurHeroID(hero->m_PlayerHeroUId);
    // The run state gets the result of Clone, while the scene and the panels are given the same
    // pointer.
    GameDataManager::getInstance()->m_CurHero = hero->Clone();
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetails.get()) details->SetHero(hero);
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) upgrade->UpdateHero(hero);
}

void SceneEquipment::onHeroUpgraded() {
    if (!m_CurHero) return;
    // The uid stays valid across a level-up, but the model held here was read before it. If the
    // record can't be read, the old model stays selected.
    if (auto fresh = DBHelper::GetHeroFromPlayerHeroId(m_CurHero->m_PlayerHeroUId)) OnSelectHero(fresh);
}

void SceneEquipment::OnClickUpgrade() {
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) upgrade->Open(m_CurHero);
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetails.get()) details->Hide();
}

// Back swaps the upgrade panel for the details panel; it doesn't leave the scene.
void SceneEquipment::OnClickBack() {
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) upgrade->Hide();
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetails.get()) details->Open();
}

void SceneEquipment::OnClickHeroTab() {
    if (UIEquipment* view = uiEquipment.get()) view->OnSelectTabHero();
}
