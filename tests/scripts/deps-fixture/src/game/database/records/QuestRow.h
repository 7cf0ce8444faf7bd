// Fixture: a record header over the database and core folders only.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "game/core/Log.h"
#include "game/database/records/Models.h"
