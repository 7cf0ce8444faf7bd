// The field lists of the records declared in TutorialTables.h.
#include "game/database/records/TutorialTables.h"

// Maps the tutorial records to their stored names, pairing each text name with a member pointer.
// Records made with table() have a key and columns of their own, while those made with plain() are
// JSON objects nested in a jsonColumn of such a row. Each list is a function-local static, built
// once on first use, so no start-up order between source files matters.
const RecordFields<TutorialData>& TutorialData::fields() {
    static const auto list = RecordFields<TutorialData>::plain()
                                 .field("condition", &TutorialData::condition)
                                 .field("condition_value", &TutorialData::condition_value);
    return list;
}

const RecordFields<DBTutorial>& DBTutorial::fields() {
    // The JSON column takes two names, "db_data" and "data", ahead of the member. The member is a
    // TutorialData, so its content follows that record's own list.
    static const auto list = RecordFields<DBTutorial>::table("DBTutorial")
                                 .key("id", &DBTutorial::id)
                                 .column("version", &DBTutorial::version)
                                 .column("tutorialId", &DBTutorial::tutorialId)
                                 .column("name_code", &DBTutorial::name_code)
                                 .column("trigger", &DBTutorial::trigger)
                                 .jsonColumn("db_data", "data", &DBTutorial::data);
    return list;
}

// The nested object of a step's "data". Renaming a member here is harmless as long as the quoted
// name stays, because stored JSON is matched by that text.
const RecordFields<DBTutorialActionData>& DBTutorialActionData::fields() {
    static const auto list = RecordFields<DBTutorialActionData>::plain()
                                 .field("time_wait", &DBTutorialActionData::time_wait)
                                 .field("position", &DBTutorialActionData::position)
                                 .field("show_text", &DBTutorialActionData::show_text)
                                 .field("btn_con", &DBTutorialActionData::btn_con)
                                 .field("hide_background", &DBTutorialActionData::hide_background)
                                 .field("pause_game", &DBTutorialActionData::pause_game)
                                 .field("time_force", &DBTutorialActionData::time_force);
    return list;
}

const RecordFields<DBTutorialAction>& DBTutorialAction::fields() {
    // The name "db_tadata" is spelled this way on purpose of matching: it is a stored name, so
    // correcting its spelling would cut the link to existing data.
    static const auto list = RecordFields<DBTutorialAction>::table("DBTutorialAction")
                                 .key("id", &DBTutorialAction::id)
                                 .column("version", &DBTutorialAction::version)
                                 .column("tutorialId", &DBTutorialAction::tutorialId)
                                 .column("scene", &DBTutorialAction::scene)
                                 .column("action", &DBTutorialAction::action)
                                 .column("target_name", &DBTutorialAction::target_name)
                                 .jsonColumn("db_languages", "languages", &DBTutorialAction::languages)
                                 .jsonColumn("db_tadata", "data", &DBTutorialAction::data);
    return list;
}
