// Queues uploads of player changes as rows of the upload-queue table.
#pragma once

#include <string>

class TaskCreator {
public:
    static constexpr const char* TASK_CREATE_PLAYER = "task_create_player";
    static constexpr const char* TASK_UPDATE_GAME_DATA = "task_update_game_data";
    static constexpr const char* TASK_UPDATE_HERO_ID = "task_update_hero_id";

    static void AddTaskCreatePlayer();
    static void AddTaskUpdateGameData();
    static void AddTaskUpdateHeroId(const std::string& heroUid);

    // Inserts a pending override task, unless an identical pending one is queued already.
    static void AddOverrideTask(const std::string& nameCode, const std::string& data);
};
