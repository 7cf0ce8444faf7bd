// The runners of the kinds whose row stores only a key: each reads the thing's current record at upload
// time and uploads it as JSON. A record gone meanwhile (consumed, dismantled) completes the row unsent.
#pragma once

#include "game/server/tasks/BaseTaskRunner.h"

class TaskUpdateHeroId : public BaseTaskRunner {
public:
    void Run() override;
};

// The equipped set is always sent: a blank one when the player has none.
class TaskUpdatePlayerEquipment : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskUpdatePlayerEquipmentItem : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskUpdatePlayerUpgrade : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskUpdatePlayerGloves : public BaseTaskRunner {
public:
    void Run() override;
};

class TaskAddPlayerGlovesItem : public BaseTaskRunner {
public:
    void Run() override;
};
