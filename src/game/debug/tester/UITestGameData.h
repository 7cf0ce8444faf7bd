// The tester panel's game-data layout: one field with a set button per currency, material, dungeon key,
// mini-event token and alchemy fragment count. A set overwrites the one value in the cached game data with
// the typed whole number; it grants nothing, logs nothing and queues no upload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/InputField.h"

class UITestGameData : public engine::Component {
public:
    using Field = engine::Handle<engine::ui::InputField>;

    Field m_EdtGold;
    Field m_EdtRuby;
    Field m_EdtEventToken;
    Field m_EdtLevel;
    Field m_EdtHeroMaterial;
    Field m_EditResearchMaterial;
    Field m_EditRelicMaterial;
    Field m_EditGraveyardShovel;
    Field m_EditGraveyardSword;
    Field m_EditGraveyardTNT;
    Field m_EditTraitMaterial;
    Field m_EditGlovesMaterial;
    Field m_EditKeyBossRaid;
    Field m_EditKeyGoldRush;
    Field m_EditKeyFallenWarrior;
    Field m_EditKeyTyrantDragon;
    Field m_EditKeyChallengeBalrog;
    Field m_EditMonopolyToken;
    Field m_EditWhackAMoleToken;
    Field m_EditLuminous;
    Field m_EditHeroStone;
    Field m_EditFragmentArcher;
    Field m_EditFragmentAssassin;
    Field m_EditFragmentMagician;
    Field m_EditFragmentWarrior;

    // Builds the layout under `parent`, hidden.
    static UITestGameData* Build(engine::GameObject* parent, engine::Vec2 size);
    // A signed 32-bit decimal number; blanks around it and a leading sign are allowed, nothing else.
    static std::optional<int32_t> ParseValue(std::string_view text);

    void Show(bool isShow);
    // Every field from the cached game data, then the currency header.
    void UpdateUI();

    void SetGold();
    void SetRuby();
    void SetEventToken();
    void SetLevel();
    void SetHeroMaterial();
    void SetResearchMaterial();
    void SetRelicMaterial();
    void SetGraveyardShovel();
    void SetGraveyardSword();
    void SetGraveyardTNT();
    void SetTraitMaterial();
    void SetGlovesMaterial();
    void SetLuminous();
    void SetHeroStone();
    // 0 BossRaid, 1 GoldRush, 2 FallenWarrior, 3 TyrantDragon, 4 DungeonChallengeBalrog; the entry is added
    // when missing.
    void SetDungeonKey(int32_t id);
    // 0 the dice board, 1 whack-a-mole; only an entry the player already has is set.
    void SetMiniEventToken(int32_t id);
    // 1 Archer, 2 Assassin, 3 Magician, 4 Warrior.
    void SetFragment(int32_t id);
    // The player's shard count of the hero in `inputField`; nothing for an empty code or no field.
    void UpdateShardNum(const std::string& heroNameCode, engine::ui::InputField* inputField);
    int32_t GetInputFieldValueHeroShard(const std::string& /*heroNameCode*/) { return 0; }

private:
    // Parses the field, hands the value and the record to `write`, stores the record and refreshes; a write
    // that returns false stores nothing.
    template <class Write>
    void set(const Field& field, Write write);
    // A set of one member of the game-data row or of its progress record, widened to the member's type.
    template <class Record, class T>
    void setValue(const Field& field, T Record::*member);
};
