// Turns a reply body of the game server into its reply record, leniently: a member that is null or of the
// wrong type keeps its default instead of failing the reply, an absent list stays absent. A body that is
// not a JSON object gives no record.
#pragma once

#include <memory>
#include <string_view>

#include "game/database/JsonForm.h"

template <class R>
std::shared_ptr<R> ReadReply(std::string_view body) {
    auto record = JsonForm::FromTextLenient<R>(body);
    if (!record) return nullptr;
    return std::make_shared<R>(std::move(*record));
}
