// The runners of the kinds whose row carries its own payload: each uploads the row's data as it is.
#pragma once

#include "game/server/tasks/BaseTaskRunner.h"

class TaskUpdatePlayerData : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskAddShopItem : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskAddOfferItem : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskDeleteEquipment : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskDeletePlayerGlovesItem : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskUpdateStamina : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskUpdateEndlessScore : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskUpdatePurchaseReward : public BaseTaskRunner {
public:
    void Run() override;
};
