// Status and kind values of upload-queue tasks and the task names, as their rows store them.
#pragma once

#include <cstdint>

// Gives the code that writes upload tasks and the code that runs them one shared spelling of each
// stored value. The numbers and texts end up in saved rows, so changing one leaves rows already
// queued with a value the code no longer recognises.
struct TaskConstant {
    // Zero, so a status that is merely zero-initialised reads as pending.
    static constexpr int32_t TASK_STATUS_PENDING = 0;
    static constexpr int32_t TASK_STATUS_COMPLETE = 1;
    static constexpr int32_t TASK_STATUS_FAILED = 2;  // a row no runner can upload
    // The texts are plain character pointers: compare them through std::string or
    // std::string_view, since == between two pointers compares addresses.
    static constexpr const char* TYPE_INCREMENT = "increment";
    static constexpr const char* TYPE_OVERRIDE = "override";

    // A new task name needs a text unlike the others here, as rows carry the text and not the
    // constant's name.
    static constexpr const char* TASK_CREATE_PLAYER = "task_create_player";
    static constexpr const char* TASK_UPDATE_PLAYER_DATA = "task_update_player_data";
    static constexpr const char* TASK_UPDATE_GAME_DATA = "task_update_game_data";
    static constexpr const char* TASK_UPDATE_CHEST = "task_update_chest";  // reserved: nothing writes it
    static constexpr const char* TASK_UPDATE_HERO_ID = "task_update_hero_id";
    static constexpr const char* TASK_ADD_SHOP_ITEM = "task_add_shop_item";
    static constexpr const char* TASK_ADD_OFFER_ITEM = "task_add_offer_item";
    static constexpr const char* TASK_UPDATE_PLAYER_EQUIPMENT = "task_update_player_equipment";
    static constexpr const char* TASK_ADD_PLAYER_EQUIPMENT_ITEM = "task_add_player_equipment_item";
    static constexpr const char* TASK_DELETE_PLAYER_EQUIPMENT_ITEM = "task_delete_player_equipment_item";
    static constexpr const char* TASK_UPDATE_PLAYER_UPGRADE = "task_update_player_upgrade";
    static constexpr const char* TASK_UPDATE_PLAYER_GLOVES_ITEM = "task_update_player_gloves_item";
    static constexpr const char* TASK_ADD_PLAYER_GLOVES_ITEM = "task_add_player_gloves_item";
    static constexpr const char* TASK_DELETE_PLAYER_GLOVES_ITEM = "task_delete_player_gloves_item";
    static constexpr const char* TASK_UPDATE_PLAYER_GIFT_CODE = "task_update_player_gift_code";
    static constexpr const char* TASK_UPDATE_STAMINA = "task_update_stamina";
    static constexpr const char* TASK_UPDATE_ENDLESS_SCORE = "task_update_endless_score";
    static constexpr const char* TASK_UPDATE_PURCHASE_REWARD = "task_update_purchase_reward";
    static constexpr const char* TASK_UPDATE_DAILY_GIFT =
        "task_update_daily_gift";  // reserved: nothing writes it
};
