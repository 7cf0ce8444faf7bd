// One fight's room, so far as the run state and the story chapters use it: its mode, ids and scales.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/records/GameMode.h"

class RoomModel {
public:
    virtual ~RoomModel() = default;

    GameMode m_GameMode = GameMode::StoryMode;
    // Story rooms: world, level and chapter as "{0}_{1}_{2}"; dungeon rooms: the template name.
    std::optional<std::string> m_RoomId;
    std::optional<std::string> m_MapId;
    double m_EnemyHPScale = 1;
    double m_EnemyATKScale = 1;
    double m_BossHPScale = 5;
    double m_BossATKScale = 5;
    double m_DropGoldScale = 1;
    bool m_DropGold = true;

    // Story mode, room "1_1_1".
    virtual void Normalize() {
        m_GameMode = GameMode::StoryMode;
        m_RoomId = "1_1_1";
    }
    virtual std::shared_ptr<RoomModel> Clone() const { return std::make_shared<RoomModel>(*this); }
};
