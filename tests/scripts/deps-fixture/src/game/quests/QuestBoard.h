// Fixture: a feature header includes records (allowed).
#pragma once

#include "game/database/records/QuestRow.h"
#include "platform/http/Client.h"
