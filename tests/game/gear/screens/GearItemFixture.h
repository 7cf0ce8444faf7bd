// The home scene's set-up (not loaded) with two gear rows, a weapon "sword_0" and an armor "vest_0", for the
// per-item gear screens: items stored with their own uid, an equipped weapon, and the upgrade sound.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "game/database/DBHelper.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/home/HomeSceneFixture.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSource.h"

namespace geartest {

class GearItemFixture : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        rulestest::saveGearRows({{"sword_0", "weapon", 0, 1}, {"vest_0", "armor", 0, 1}});
        SoundManager::isSoundOn = true;
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "sfx_level_up_equipment";
        clip->path = "Sound/sfx_level_up_equipment";
        clip->length = 0.25;
        SoundConfig::getInstance()->sfx_level_up_equipment = clip;
    }

    // Stores a new item of the player and answers its model.
    static std::shared_ptr<EquipmentModel> addItem(const std::string& uid, const char* code,
                                                   ItemRarity rarity, int32_t level = 1) {
        auto row = std::make_shared<DBPlayerEquipmentItem>();
        row->uid = uid;
        row->playerUid = "player-1";
        row->e_name_code = code;
        row->level = level;
        row->rarity = static_cast<int32_t>(rarity);
        row->onNew = 1;
        DBHelper::AddNewItem(row);
        return DBHelper::GetPlayerEquipmentItemByUid(uid);
    }
    static void equipWeapon(const std::string& uid) {
        auto equipment = std::make_shared<DBPlayerEquipment>();
        equipment->uid = "eq-1";
        equipment->playerUid = "player-1";
        equipment->weapon = uid;
        DBHelper::AddNewItem(equipment);
    }
    // Sources playing the upgrade sound now.
    int playingUpgradeSound() {
        int count = 0;
        const engine::AudioClipRef sound = SoundConfig::getInstance()->sfx_level_up_equipment;
        engine.world().forEachObject([&](const engine::GameObject& object) {
            if (auto* source = object.getComponent<SoundSource>())
                if (object.activeInHierarchy() && source->clip() == sound && source->isPlaying()) ++count;
            return true;
        });
        return count;
    }
};

}  // namespace geartest
