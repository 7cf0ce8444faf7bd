// Configuration as the server serves it: version rows and table rows from JSON files under <assets>/db,
// one file per table named after its row type, in the shape the configuration update carries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/database/ValueCodecs.h"

namespace gameserver {

// The row type, and so the file name, of a table list of the configuration update; none for other names.
std::optional<std::string_view> configRowType(std::string_view listName);
// The rows of <assets>/db/<rowType>.json; none when the file is missing or holds no JSON array.
std::optional<OrderedJson> readConfigFile(const std::string& assetsDir, std::string_view rowType);

}  // namespace gameserver
