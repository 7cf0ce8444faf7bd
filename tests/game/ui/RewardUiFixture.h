// The interface set-up with the built-in templates and sounds that can be told apart: each effect clip of the
// reward screens is a named clip of its own, and playing() counts the sources playing one.
#pragma once

#include <memory>
#include <string>

#include "GameUiFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameConfig.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSource.h"
#include "game/templates/BuiltInResources.h"

namespace gameui {

// Extends the interface set-up with what the reward screens need: registered templates, sound
// switched on and a separate clip for each effect. The base set-up runs first, then SetUp fills
// the sound config that playing() is later asked about. Further helpers store a config row and
// build a shard grant.
class RewardUiTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        BuiltInResources::Register(engine.resources());
        SoundManager::isSoundOn = true;
        SoundConfig& sounds = *SoundConfig::getInstance();
        sounds.sfx_shop_open_chest = clip("sfx_shop_open_chest");
        sounds.sfx_summon_11 = clip("sfx_summon_11");
        sounds.sfx_summon_35 = clip("sfx_summon_35");
        sounds.sfx_popup = clip("sfx_popup");
    }

    static engine::AudioClipRef clip(const std::string& name) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        made->path = "Sound/" + name;
        // A quarter of a second: a count taken 0.1 s after the start still finds the clip playing.
        made->length = 0.25;
        return made;
    }

    // Sources playing the clip now.
    int playing(const engine::AudioClipRef& clip) {
        int count = 0;
        engine.world().forEachObject([&](const engine::GameObject& object) {
            // The references are compared by clip object, not by name, so a second clip of the
            // same name would not count. Sources on inactive objects are left out.
            if (auto* source = object.getComponent<SoundSource>())
                if (object.activeInHierarchy() && source->clip() == clip && source->isPlaying()) ++count;
            return true;
        });
        return count;
    }
    SoundConfig& sounds() { return *SoundConfig::getInstance(); }

    static void setConfig(const char* name, const char* value) {
        auto row = std::make_shared<DBGameConfig>();
        row->name = name;
        row->value = value;
        DBHelper::AddNewItem(row);
    }

    static std::shared_ptr<BaseRewardData> shards(
        std::initializer_list<std::pair<const char*, int32_t>> entries) {
        auto grant = std::make_shared<BaseRewardData>();
        // An entry {"A", 5} becomes a shard record under "A" with a count of 5; the other two
        // values are the same for each entry.
        for (const auto& [code, count] : entries)
            grant->shards.set(code, ShardEntry{"pet", count, 1});
        return grant;
    }
};

}  // namespace gameui
