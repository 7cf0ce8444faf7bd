// The flying-currency manager: one icon template per kind of count, the registered target area of each
// kind, and the bursts of icons that fly from where a reward shows to where its currency is counted. The
// effect only shows: screens update their counters themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EnumNames.h"
#include "game/core/SingletonObject.h"
#include "game/ui/CoinMoveFX.h"
#include "game/ui/ItemReward.h"

class CountFXManager : public SingletonObject<CountFXManager> {
public:
    enum class CountType : int32_t {
        None = -1,
        Gold = 0,
        Ruby = 1,
        BattlePassToken = 2,
        KeyBossRaid = 3,
        KeyGoldRush = 4,
        HeroMaterial = 5,
        GraveyardSword = 6,
        GraveyardShovel = 7,
        GraveyardTNT = 8,
        GraveyardSoul = 9,
        RelicMaterial = 10,
        TraitMaterial = 11,
        GlovesMaterial = 12,
    };

    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/CountFXManager";
    static constexpr const char* kImageIconPath = "Prefabs/UI/Common/CoinMoveFxImage";
    static constexpr int32_t kPoolSize = 30;
    static constexpr int32_t kImagePoolSize = 15;
    static constexpr double kMaxAmount = 1000000.0;
    static constexpr double kSpawnWait = 0.01;
    static constexpr float kStartDelay = 0.05f;

    engine::Handle<CoinMoveFX> m_PrefGold;
    engine::Handle<CoinMoveFX> m_PrefRuby;
    engine::Handle<CoinMoveFX> m_PrefBattlePassToken;
    engine::Handle<CoinMoveFX> m_PrefKeyBossRaid;
    engine::Handle<CoinMoveFX> m_PrefKeyGoldRush;
    engine::Handle<CoinMoveFX> m_PrefHeroMaterial;
    engine::Handle<CoinMoveFX> m_PrefGraveyardSword;
    engine::Handle<CoinMoveFX> m_PrefGraveyardShovel;
    engine::Handle<CoinMoveFX> m_PrefGraveyardTNT;
    engine::Handle<CoinMoveFX> m_PrefGraveyardSoul;
    engine::Handle<CoinMoveFX> m_PrefRelicMaterial;
    engine::Handle<CoinMoveFX> m_PrefTraitMaterial;
    engine::Handle<CoinMoveFX> m_PrefGlovesMaterial;
    engine::Handle<UI::Common::CoinMoveFxImage> prefab_CoinMoveFxImage;
    engine::Handle<engine::GameObject> panelHolder;  // parent of named-image icons
    std::map<CountType, engine::Handle<engine::ui::RectTransform>> lisRectTransform;  // registered targets
    engine::Handle<engine::ui::RectTransform> m_AvaTransform;    // target of a kind without one
    std::map<CountType, engine::Handle<CoinMoveFX>> listCoinFx;  // icon template of each kind
    engine::Vec3 _RubyOriScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 _GoldOriScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 _BpOriScale{1.0f, 1.0f, 1.0f};

    // The live manager; else one in the loaded scenes; else a new one from the template. Null only without
    // a resource store to build it from. The first manager is kept across scene loads; a later one destroys
    // its own object.
    static CountFXManager* getInstance();
    static CountFXManager* Instance() { return instance().get(); }
    // The sprite of a kind's flying icon.
    static std::string IconSprite(CountType type);
    // What a closing chest reveal runs to start the flying icons of the widgets it shows, answering whether
    // one started: the first manager sets it to ShowFXCountRewards while it lives. Unset, no effect starts
    // and the reveal answers at once.
    static std::function<bool(const std::vector<ItemReward*>&)>& RevealFlyingRewards();
    // The manager's template and the icon templates, under their resource paths.
    static void RegisterTemplates(engine::Resources& resources);
    static engine::GameObject* BuildTemplate();

    // Pools for the thirteen templates (kept across scene loads), the templates hidden and registered, the
    // pop scales kept.
    void InitPrefab();
    void RegisterType(CountType countType, CoinMoveFX* coinMoveFX);
    // A named-image icon template for a kind: its picture by name from `path`, else `avatar`.
    void InitPrebImage(CountType countType, const std::string& imgName, const std::string& path,
                       const std::string& avatar);
    void SetTargetTransform(engine::ui::RectTransform* startTransForm, CountType countType);
    void RemoveTargetTransform(CountType count_type);
    engine::Vec3 GetOriginalScale(CountType countType) const;
    // A burst from the centre of an area, 0.05 s of real time from now.
    void StartCountFX(engine::ui::RectTransform* startTransForm, CountType countType, double value);
    // A burst from a point (in battle: screen units, on the home screen's effects layer).
    void DoCountFX(engine::Vec2 startPos, CountType key, double value, bool ingame);

    // Bursts for the currencies among reward widgets, each from its widget: gold, ruby, hero material,
    // graveyard tools, battle-pass tokens and boss-raid or gold-rush keys. True when a burst started for a
    // kind other than the keys: the caller then waits 0.25 s before refreshing its counters.
    static bool ShowFXCountRewards(const std::vector<ItemReward*>& listRewardItems);
    // The same for the active reward widgets under `itemParent`, in hierarchy order.
    static bool ShowFXCountRewards(engine::GameObject* itemParent);

    // How an amount splits over the icons of one burst.
    struct Split {
        int32_t icons = 0;
        int64_t each = 0;
        int64_t last = 0;  // what the last icon carries: each plus the rest
    };
    static Split SplitAmount(double value, bool ingame);

protected:
    // The registered manager also answers the chest reveal's flying rewards while it lives.
    void awake() override;
    void start() override { InitPrefab(); }
    void onDestroy() override;

private:
    bool answersReveals_ = false;
    engine::ui::RectTransform* TargetOf(CountType key) const;
    engine::Vec3 IconScale(engine::Vec3 popScale, engine::ui::RectTransform* layer) const;
};

template <>
struct EnumNames<CountFXManager::CountType> {
    using T = CountFXManager::CountType;
    static constexpr EnumName<T> entries[] = {
        {T::None, "None"},
        {T::Gold, "Gold"},
        {T::Ruby, "Ruby"},
        {T::BattlePassToken, "BattlePassToken"},
        {T::KeyBossRaid, "KeyBossRaid"},
        {T::KeyGoldRush, "KeyGoldRush"},
        {T::HeroMaterial, "HeroMaterial"},
        {T::GraveyardSword, "GraveyardSword"},
        {T::GraveyardShovel, "GraveyardShovel"},
        {T::GraveyardTNT, "GraveyardTNT"},
        {T::GraveyardSoul, "GraveyardSoul"},
        {T::RelicMaterial, "RelicMaterial"},
        {T::TraitMaterial, "TraitMaterial"},
        {T::GlovesMaterial, "GlovesMaterial"},
    };
};

// The second, smaller spawner: a gold icon only. No flow starts it yet.
class IngameUIFX : public SingletonObject<IngameUIFX> {
public:
    enum class CountType : int32_t { None = -1, Gold = 0 };
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/IngameUIFX";

    engine::Handle<CoinMoveFX> m_PrefGold;

    static IngameUIFX* getInstance();
    static engine::GameObject* BuildTemplate();

    // `number` icons of `prefab` from `startPos` to `targetPos`, each at `oriScale` and carrying `v`, the
    // last `lastValue`; `waitForSeconds` of real time between icons.
    void SpawnFXStuff(double waitForSeconds, CoinMoveFX* prefab, int32_t number, engine::Vec3 oriScale,
                      float v, float lastValue, engine::Vec2 startPos, engine::Vec2 targetPos);
};
