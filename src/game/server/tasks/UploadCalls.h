// What the upload runners ask of the feature models above them: the current owned-hero and gloves rows of
// a uid, read at upload time. The hero and gear models install their lookups at start-up; while a slot is
// empty no row is found and nothing is sent.
#pragma once

#include <memory>
#include <string>

#include "game/core/UpCall.h"
#include "game/database/records/PlayerTables.h"

namespace UploadCalls {

inline constinit UpCall<std::shared_ptr<DBPlayerHero>(const std::string& uid)> PlayerHeroById;
inline constinit UpCall<std::shared_ptr<DBPlayerGloves>(const std::string& uid)> PlayerGlovesByUid;

}  // namespace UploadCalls
