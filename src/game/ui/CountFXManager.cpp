// The flying-currency manager: its templates, its registries and the splitting of a burst.
#include "game/ui/CountFXManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/SimpleLog.h"
#include "game/database/records/GameMode.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/SingletonPopup.h"

namespace {

using CountType = CountFXManager::CountType;
using engine::ui::ElementOptions;

// Above the popups, below the loading screen.
constexpr int32_t kSortingOrder = 1100;
constexpr engine::Vec2 kIconSize{56.0f, 56.0f};
// Shared by RegisterTemplates and IconTemplate, so a placed template names the same path its
// factory is registered under.
constexpr const char* kIconPathPrefix = "Prefabs/UI/Common/CoinMoveFX_";

// The kinds in declaration order with the manager's template field of each.
struct Kind {
    CountType type;
    // A pointer to member lets BuildTemplate fill the manager's fields, and InitPrefab read them,
    // in one loop over kKinds.
    engine::Handle<CoinMoveFX> CountFXManager::*field;
};
// A kind left out of this table gets no placed template and no registration from InitPrefab, so
// DoCountFX shows nothing for it unless InitPrebImage or RegisterType supplies an icon.
constexpr Kind kKinds[] = {
    {CountType::Gold, &CountFXManager::m_PrefGold},
    {CountType::Ruby, &CountFXManager::m_PrefRuby},
    {CountType::BattlePassToken, &CountFXManager::m_PrefBattlePassToken},
    {CountType::KeyBossRaid, &CountFXManager::m_PrefKeyBossRaid},
    {CountType::KeyGoldRush, &CountFXManager::m_PrefKeyGoldRush},
    {CountType::HeroMaterial, &CountFXManager::m_PrefHeroMaterial},
    {CountType::GraveyardSword, &CountFXManager::m_PrefGraveyardSword},
    {CountType::GraveyardShovel, &CountFXManager::m_PrefGraveyardShovel},
    {CountType::GraveyardTNT, &CountFXManager::m_PrefGraveyardTNT},
    {CountType::GraveyardSoul, &CountFXManager::m_PrefGraveyardSoul},
    {CountType::RelicMaterial, &CountFXManager::m_PrefRelicMaterial},
    {CountType::TraitMaterial, &CountFXManager::m_PrefTraitMaterial},
    {CountType::GlovesMaterial, &CountFXManager::m_PrefGlovesMaterial},
};

// One icon anchored at its parent's lower-left corner, so its anchored position is a point of the layer.
engine::GameObject* BuildIcon(const std::string& name, engine::GameObject* parent,
                              const std::string& sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.0f, 0.0f}, {0.0f, 0.0f}, kIconSize), sprite);
    // The icons fly above other UI, so they must not catch taps meant for what lies beneath.
    image->setRaycastTarget(false);
    // With a centred pivot the anchored position is the icon's middle, so flights start and end on
    // the points given.
    image->gameObject().getComponent<engine::ui::RectTransform>()->setPivot({0.5f, 0.5f});
    image->gameObject().addComponent<CoinMoveFX>();
    return &image->gameObject();
}

// Extends BuildIcon, so a picture icon carries CoinMoveFX too and flies like the others.
engine::GameObject* BuildImageIcon(const std::string& name, engine::GameObject* parent,
                                   const std::string& sprite) {
    engine::GameObject* object = BuildIcon(name, parent, sprite);
    auto* icon = object->addComponent<UI::Common::CoinMoveFxImage>();
    icon->imgIcon = object->getComponent<engine::ui::Image>();
    icon->coinMoveFX = object->getComponent<CoinMoveFX>();
    return object;
}

std::string IconName(CountType type) {
    return "CoinMoveFX_" + EnumToString(type);
}

engine::TemplateFactory IconFactory(CountType type) {
    // The kind is captured by value because the factory is run later, after this call has
    // returned.
    return [type] { return BuildIcon(IconName(type), nullptr, CountFXManager::IconSprite(type)); };
}

engine::Template IconTemplate(CountType type) {
    return engine::Template(kIconPathPrefix + EnumToString(type), IconFactory(type));
}

engine::TemplateFactory ImageIconFactory(const std::string& sprite) {
    // The lambda keeps its own copy of the sprite name, as the caller's string may be gone when an
    // icon is built.
    return [sprite] { return BuildImageIcon("CoinMoveFxImage", nullptr, sprite); };
}

// The placed template of a kind, under the manager, carrying the template its icons are built from.
CoinMoveFX* PlaceTemplate(engine::GameObject* root, const engine::Template& prefab, const std::string& name,
                          const std::string& sprite, bool withImage) {
    engine::GameObject* object =
        withImage ? BuildImageIcon(name, root, sprite) : BuildIcon(name, root, sprite);
    auto* placed = object != nullptr ? object->getComponent<CoinMoveFX>() : nullptr;
    // TakeIcon builds from m_Prefab and gives no icon without it, so a placed template lacking it
    // could never start a burst.
    if (placed != nullptr) placed->m_Prefab = prefab;
    return placed;
}

// The first manager of its kind in the loaded scenes, else a new one from its template.
template <class T>
T* FoundOrBuilt(const char* path, const char* name) {
    // An object already in a scene is preferred, so a second one is built only when none is found.
    if (T* found = engine::findFirst<T>()) return found;
    engine::GameObject* object = popup_detail::InstantiatePopup(path, name);
    return object != nullptr ? object->getComponent<T>() : nullptr;
}

std::string PointText(engine::Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

}  // namespace

CountFXManager* CountFXManager::getInstance() {
    if (CountFXManager* live = instance().get()) return live;
    CountFXManager* made = FoundOrBuilt<CountFXManager>(kTemplatePath, "CountFXManager");
    // Assigned only while the slot is empty, so an instance set during the building of the object
    // is not replaced.
    if (made != nullptr && !instance()) instance() = made;
    return made;
}

std::function<bool(const std::vector<ItemReward*>&)>& CountFXManager::RevealFlyingRewards() {
    // A function-local static is created on first use, so the hook can be read before a manager
    // exists; it is then simply empty.
    static std::function<bool(const std::vector<ItemReward*>&)> hook;
    return hook;
}

void CountFXManager::awake() {
    SingletonObject::awake();
    // A duplicate that did not become the instance stops here and leaves the hook and
    // answersReveals_ alone.
    if (instance().get() != this) return;
    answersReveals_ = true;
    RevealFlyingRewards() = [](const std::vector<ItemReward*>& widgets) {
        return ShowFXCountRewards(widgets);
    };
}

void CountFXManager::onDestroy() {
    // Only the manager that installed the hook clears it, so destroying a duplicate does not cut
    // off the live one.
    if (answersReveals_) RevealFlyingRewards() = nullptr;
}

void CountFXManager::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
    resources.registerTemplateOnce(IngameUIFX::kTemplatePath, &IngameUIFX::BuildTemplate);
    for (const Kind& kind : kKinds) {
        const std::string path = kIconPathPrefix + EnumToString(kind.type);
        resources.registerTemplateOnce(path, IconFactory(kind.type));
    }
    resources.registerTemplateOnce(kImageIconPath, ImageIconFactory(""));
}

std::string CountFXManager::IconSprite(CountType type) {
    return "Images/UI/CountFX/" + EnumToString(type);
}

engine::GameObject* CountFXManager::BuildTemplate() {
    engine::ui::CanvasOptions options;
    options.sortingOrder = kSortingOrder;
    engine::GameObject* root = &engine::ui::createCanvas("CountFXManager", options)->gameObject();
    auto* manager = root->addComponent<CountFXManager>();
    manager->panelHolder = engine::ui::createElement("PanelHolder", root, ElementOptions::stretch());
    // The default target sits where the player's avatar is, at the top left.
    manager->m_AvaTransform =
        engine::ui::createElement("AvaTransform", root,
                                  ElementOptions::at({0.0f, 1.0f}, {70.0f, -70.0f}, {80.0f, 80.0f}))
            ->getComponent<engine::ui::RectTransform>();
    // These placed icons stay active until InitPrefab hides them; the picture template below is
    // hidden at once, as InitPrefab does not go over it.
    for (const Kind& kind : kKinds)
        manager->*kind.field = PlaceTemplate(root, IconTemplate(kind.type), IconName(kind.type),
                                             CountFXManager::IconSprite(kind.type), false);
    CoinMoveFX* image = PlaceTemplate(root, engine::Template(kImageIconPath, ImageIconFactory("")),
                                      "CoinMoveFxImage", "", true);
    if (image != nullptr) {
        image->gameObject().setActive(false);
        manager->prefab_CoinMoveFxImage = image->gameObject().getComponent<UI::Common::CoinMoveFxImage>();
    }
    return root;
}

// Prepares a pool for each placed template, hides the template and enters it in listCoinFx, where
// DoCountFX looks kinds up. It also records the placed scales that GetOriginalScale returns, so it
// has to run before the first burst.
void CountFXManager::InitPrefab() {
    for (const Kind& kind : kKinds) {
        CoinMoveFX* prefab = (this->*kind.field).get();
        // A missing template is skipped, so the other kinds still work.
        if (prefab == nullptr) continue;
        GamePrefabManager::CreateRecyleBinPersist(prefab->m_Prefab, kPoolSize);
        prefab->gameObject().setActive(false);
        RegisterType(kind.type, prefab);
    }
    if (CoinMoveFX* ruby = m_PrefRuby.get()) _RubyOriScale = ruby->transform().localScale();
    if (CoinMoveFX* gold = m_PrefGold.get()) _GoldOriScale = gold->transform().localScale();
    if (CoinMoveFX* bp = m_PrefBattlePassToken.get()) _BpOriScale = bp->transform().localScale();
}

void CountFXManager::RegisterType(CountType countType, CoinMoveFX* coinMoveFX) {
    // A later registration for the same kind replaces the earlier one, which is how InitPrebImage
    // can give a kind another picture.
    listCoinFx[countType] = coinMoveFX;
}

// Gives a kind an icon with a picture chosen at run time: it finds the sprite, registers a
// template for it, places a hidden copy under panelHolder with the reference icon's layout,
// prepares a pool and registers the copy for the kind.
void CountFXManager::InitPrebImage(CountType countType, const std::string& imgName, const std::string& path,
                                   const std::string& avatar) {
    UI::Common::CoinMoveFxImage* reference = prefab_CoinMoveFxImage.get();
    engine::GameObject* holder = panelHolder.get();
    engine::Resources* resources = engine::Resources::current();
    if (reference == nullptr || holder == nullptr || resources == nullptr) return;
    // The two parts are joined without a separator, so path has to bring its own trailing slash:
    // "A/" and "b" look up "A/b".
    SpritePath sprite = GameUtilsLoaders::LoadImage(imgName, path + imgName);
    if (!sprite) {
        engine::log::debug("Flying icon picture {} not found; using {}", path + imgName, avatar);
        sprite = avatar;
    }
    // Its own template carries the picture, so every icon its pool hands out shows it.
    const engine::Template prefab(std::string(kImageIconPath) + "_" + imgName, ImageIconFactory(*sprite));
    resources->registerTemplate(prefab.path(), ImageIconFactory(*sprite));
    engine::GameObject* copy = prefab.instantiate(&holder->transform());
    if (copy == nullptr) return;
    auto* rect = copy->getComponent<engine::ui::RectTransform>();
    const auto* placed = reference->gameObject().getComponent<engine::ui::RectTransform>();
    if (rect != nullptr && placed != nullptr) MyUtils::CloneRectTransform(*rect, *placed);
    // The copy serves only as a template; the icons taken from its pool are switched on by
    // DoStartMove.
    copy->setActive(false);
    copy->setName(imgName);
    CoinMoveFX* coin = copy->getComponent<CoinMoveFX>();
    if (coin == nullptr) return;
    // Points the copy at the template with this picture, so TakeIcon draws from this picture's
    // pool.
    coin->m_Prefab = prefab;
    GamePrefabManager::CreateRecyleBinPersist(prefab, kImagePoolSize);
    RegisterType(countType, coin);
}

void CountFXManager::SetTargetTransform(engine::ui::RectTransform* startTransForm, CountType countType) {
    // A null target is stored as well; TargetOf then falls back to the avatar position, just as
    // after RemoveTargetTransform.
    lisRectTransform[countType] = startTransForm;
}

void CountFXManager::RemoveTargetTransform(CountType count_type) {
    lisRectTransform.erase(count_type);
}

// Only Ruby and BattlePassToken have a recorded scale of their own; the other kinds, materials and
// keys included, pop at the gold icon's scale.
engine::Vec3 CountFXManager::GetOriginalScale(CountType countType) const {
    if (countType == CountType::BattlePassToken) return _BpOriScale;
    if (countType == CountType::Ruby) return _RubyOriScale;
    return _GoldOriScale;
}

void CountFXManager::StartCountFX(engine::ui::RectTransform* startTransForm, CountType countType,
                                  double value) {
    if (startTransForm == nullptr) return;
    // Measured before the delay, so the burst still starts from the right place if the widget
    // moves or disappears meanwhile.
    const engine::Vec2 point = MyUtils::GetLocalPosFromRectTransform(*startTransForm, false);
    SimpleLog::Log(StringLoggingExtensions::Colored("PosStart:", Colors::blue), PointText(point));
    engine::Handle<CountFXManager> self(this);
    CallFuncDelay::CallFunc(
        kStartDelay, true,
        [self, point, countType, value] {
            // The manager can be destroyed during the delay, so the handle is checked before the
            // burst starts.
            if (CountFXManager* live = self.get()) live->DoCountFX(point, countType, value, false);
        },
        aliveCheck());
}

// Divides an amount into icons that each carry a whole share, with the remainder on the last.
// Outside a battle 1234 gives 20 icons: 1234 / 20 = 61 each, 14 left over, so the last carries 75.
CountFXManager::Split CountFXManager::SplitAmount(double value, bool ingame) {
    // NaN shows nothing; the lower clamp only keeps the whole part representable.
    if (std::isnan(value)) return {};
    const double v = std::clamp(value, -kMaxAmount, kMaxAmount);
    int32_t icons = 0;
    if (ingame) {
        // In a battle there is one icon per whole unit: 3.7 gives 3 icons of 1, and anything below
        // 1 gives none.
        icons = v >= 1.0 ? static_cast<int32_t>(std::trunc(v)) : 0;
    } else {
        // Only an amount of exactly 1 gets a single icon. An amount of 7 still gets 10: the share
        // is 7 / 10 = 0 and the last icon carries all 7.
        icons = v == 1.0 ? 1 : v < 500.0 ? 10 : v < 2000.0 ? 20 : 30;
    }
    if (icons <= 0) return {};
    const auto whole = static_cast<int64_t>(std::trunc(v));
    const int64_t each = whole / icons;
    const int64_t rest = std::max<int64_t>(whole - each * icons, 0);
    return {icons, each, each + rest};
}

// Uses the target registered for the kind while it still exists; an unregistered or destroyed one
// falls back to m_AvaTransform, which may itself be empty, so the caller checks for null.
engine::ui::RectTransform* CountFXManager::TargetOf(CountType key) const {
    auto it = lisRectTransform.find(key);
    if (it != lisRectTransform.end())
        if (engine::ui::RectTransform* registered = it->second.get()) return registered;
    return m_AvaTransform.get();
}

// Scales the pop size by the width of the icon's layer relative to the home screen's main area: a
// layer 540 wide against 1080 halves it. Without a layer the manager's own width is used.
engine::Vec3 CountFXManager::IconScale(engine::Vec3 popScale, engine::ui::RectTransform* layer) const {
    const engine::ui::RectTransform* own = gameObject().getComponent<engine::ui::RectTransform>();
    const float reference = layer != nullptr ? layer->size().x : own != nullptr ? own->size().x : 0.0f;
    // Away from the home screen there is no main area to measure against: the canvas stands in for it.
    float home = 0.0f;
    if (const engine::ui::RectTransform* main = ScreenCalls::HomeMainArea.callOr(nullptr)) {
        home = main->size().x;
    } else if (const engine::ui::Canvas* canvas = own != nullptr ? own->canvas() : nullptr) {
        home = canvas->rectTransform().size().x;
    }
    // Written as a negated comparison so that NaN is refused along with 0 and negative widths; the
    // scale then stays as given and nothing is divided by 0.
    if (!(reference > 0.0f) || !(home > 0.0f)) return popScale;
    return popScale * (reference / home);
}

// Starts the burst for one kind: splits the amount, finds the kind's template and target, and runs
// SpawnCoinBurst as a routine of the manager. With no icons, template or target it does nothing.
void CountFXManager::DoCountFX(engine::Vec2 startPos, CountType key, double value, bool ingame) {
    SimpleLog::Log("DoCountFX " + EnumToString(key));
    const Split split = SplitAmount(value, ingame);
    if (split.icons <= 0) return;
    auto it = listCoinFx.find(key);
    CoinMoveFX* prefab = it != listCoinFx.end() ? it->second.get() : nullptr;
    engine::ui::RectTransform* target = TargetOf(key);
    if (prefab == nullptr || target == nullptr) return;
    // The target point is measured once here, so every icon of the burst flies to the same place
    // even if the counter moves.
    CoinBurst burst = MakeCoinBurst(prefab, split.icons, GetOriginalScale(key),
                                    static_cast<float>(split.each), static_cast<float>(split.last), startPos,
                                    MyUtils::GetLocalPosFromRectTransform(*target, ingame), kSpawnWait);
    if (ingame) {
        // The layer is asked for anew for each icon, so one that disappears during the burst is
        // not used; icons then go beside the template.
        burst.layer = [] { return ScreenCalls::HomeEffectsLayer.callOr(nullptr); };
    }
    engine::Handle<CountFXManager> self(this);
    const engine::Vec3 pop = burst.popScale;
    // Holds the manager by handle and the pop scale by value, because burst is moved away below;
    // if the manager is gone the plain pop scale is used.
    burst.scaleFor = [self, pop](engine::ui::RectTransform* layer) {
        const CountFXManager* live = self.get();
        return live != nullptr ? live->IconScale(pop, layer) : pop;
    };
    startRoutine(SpawnCoinBurst(std::move(burst)));
}

namespace {

// The burst a reward record starts: its kind, its amount and whether it counts toward the answer.
struct RewardBurst {
    // None marks a reward without flying icons, and ShowFXCountRewards skips it.
    CountType type = CountType::None;
    double value = 0.0;
    bool counts = false;
};

RewardBurst BurstOf(const ItemRewardData& record) {
    switch (record.type) {
        case RewardType::gold:
            // The fraction is dropped before SplitAmount tests for exactly 1: 1.5 gold becomes 1
            // and flies as one icon, while 1.5 of a material stays 1.5 and gets 10.
            return {CountType::Gold, std::trunc(record.count), true};
        case RewardType::ruby:
            return {CountType::Ruby, std::trunc(record.count), true};
        case RewardType::hero_material:
            return {CountType::HeroMaterial, record.count, true};
        case RewardType::graveyard_shovel:
            return {CountType::GraveyardShovel, record.count, true};
        case RewardType::graveyard_sword:
            return {CountType::GraveyardSword, record.count, true};
        case RewardType::graveyard_TNT:
            return {CountType::GraveyardTNT, record.count, true};
        case RewardType::bp_token:
            return {CountType::BattlePassToken, record.count, true};
        case RewardType::key:
            // Keys are told apart by the game mode in e_name_code. They fly but do not count
            // toward the answer, and a key of another mode starts no burst.
            if (record.e_name_code == EnumToString(GameMode::BossRaid))
                return {CountType::KeyBossRaid, record.count, false};
            if (record.e_name_code == EnumToString(GameMode::GoldRush))
                return {CountType::KeyGoldRush, record.count, false};
            return {};
        default:
            return {};
    }
}

}  // namespace

// Starts a burst for each reward that has a flying icon. The answer is true when at least one of
// them counts, so a list holding only keys flies its icons and still returns false.
bool CountFXManager::ShowFXCountRewards(const std::vector<ItemReward*>& listRewardItems) {
    SimpleLog::Log("ListReward items", listRewardItems.size());
    // Tested before getInstance, so an empty list does not cause a manager to be built.
    if (listRewardItems.empty()) return false;
    CountFXManager* manager = getInstance();
    if (manager == nullptr) return false;
    bool counted = false;
    for (ItemReward* widget : listRewardItems) {
        if (widget == nullptr) continue;
        const RewardBurst burst = BurstOf(widget->data);
        if (burst.type == CountType::None) continue;
        manager->StartCountFX(engine::ui::rectOf(widget->gameObject()), burst.type, burst.value);
        // Once true it stays true, whatever the later rewards are.
        counted = counted || burst.counts;
    }
    return counted;
}

bool CountFXManager::ShowFXCountRewards(engine::GameObject* itemParent) {
    // A missing parent is treated as an empty list, so it is logged the same way and answers
    // false.
    if (itemParent == nullptr) return ShowFXCountRewards(std::vector<ItemReward*>{});
    return ShowFXCountRewards(itemParent->getComponentsInChildren<ItemReward>(false));
}

// Works like CountFXManager::getInstance: the live instance, else one found in the scenes, else
// one built from the template.
IngameUIFX* IngameUIFX::getInstance() {
    if (IngameUIFX* live = instance().get()) return live;
    IngameUIFX* made = FoundOrBuilt<IngameUIFX>(kTemplatePath, "IngameUIFX");
    if (made != nullptr && !instance()) instance() = made;
    return made;
}

engine::GameObject* IngameUIFX::BuildTemplate() {
    engine::ui::CanvasOptions options;
    options.sortingOrder = kSortingOrder;
    engine::GameObject* root = &engine::ui::createCanvas("IngameUIFX", options)->gameObject();
    auto* spawner = root->addComponent<IngameUIFX>();
    constexpr CountFXManager::CountType kGold = CountFXManager::CountType::Gold;
    CoinMoveFX* gold =
        PlaceTemplate(root, IconTemplate(kGold), IconName(kGold), CountFXManager::IconSprite(kGold), false);
    // Hidden as soon as it is built, since CountFXManager::InitPrefab does not reach this root's
    // icon.
    if (gold != nullptr) gold->gameObject().setActive(false);
    spawner->m_PrefGold = gold;
    return root;
}

void IngameUIFX::SpawnFXStuff(double waitForSeconds, CoinMoveFX* prefab, int32_t number,
                              engine::Vec3 oriScale, float v, float lastValue, engine::Vec2 startPos,
                              engine::Vec2 targetPos) {
    // Checked first so that a missing template or an empty burst starts no routine.
    if (prefab == nullptr || number <= 0) return;
    CoinBurst burst =
        MakeCoinBurst(prefab, number, oriScale, v, lastValue, startPos, targetPos, waitForSeconds);
    // layer and scaleFor stay unset here, so the icons lie beside the template with its layout and
    // pop at exactly oriScale, without IconScale's width ratio.
    startRoutine(SpawnCoinBurst(std::move(burst)));
}
