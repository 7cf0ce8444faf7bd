// DBHelper lookup of the mails fetched from the game server.
#pragma once

#include "game/database/DBHelper.h"
#include "game/database/records/MailTables.h"

namespace DBHelper {

// Every stored mail, in table order.
RecordList<DBMail> GetMail();

}  // namespace DBHelper
