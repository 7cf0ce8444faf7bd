// The properties every reply reader keeps, for any body: a record exactly when the body is a JSON object,
// and a record that, written out, reads back to the same text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/database/JsonForm.h"
#include "game/server/ReplyReader.h"

namespace fuzz {

template <class R>
std::shared_ptr<R> checkReply(std::string_view body) {
    const std::shared_ptr<R> reply = ReadReply<R>(body);
    const OrderedJson json = OrderedJson::parse(body, nullptr, false);
    const bool isObject = !json.is_discarded() && json.is_object();
    FUZZ_CHECK((reply != nullptr) == isObject, "a reply record exactly when the body is a JSON object");
    if (!reply) return nullptr;
    const std::string written = JsonForm::ToText(*reply);
    const std::shared_ptr<R> again = ReadReply<R>(written);
    FUZZ_CHECK(again != nullptr, "a written reply reads again");
    FUZZ_CHECK(JsonForm::ToText(*again) == written, "a written reply reads back to the same record");
    return reply;
}

// Reads the body as each reply type of a family in turn.
template <class... R>
void checkReplies(std::string_view body) {
    (checkReply<R>(body), ...);
}

}  // namespace fuzz
