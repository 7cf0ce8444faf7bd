// The stored mails.
#include "game/liveops/DBHelperMail.h"

namespace DBHelper {

RecordList<DBMail> GetMail() {
    return GetList<DBMail>();
}

}  // namespace DBHelper
