// The typed queries of the service over the error-code, language and tutorial tables: straight to the file.
#include "game/database/DBService.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/TutorialTables.h"

// Looks up error codes, localised texts and tutorials by querying the database anew on each call,
// through the service's locking Query and QueryFirst. Number keys are matched with eq, text keys
// with eqFolded. A null result means that no readable row matched.
std::shared_ptr<DBErrorCode> DBService::GetError(int32_t error_code) {
    return QueryFirst<DBErrorCode>(Where().eq("error_code", error_code));
}

std::shared_ptr<DBGameLanguage> DBService::GetLanguageByNameCode(
    const std::optional<std::string>& name_code) {
    return QueryFirst<DBGameLanguage>(Where().eqFolded("name_code", name_code));
}

std::shared_ptr<DBTutorial> DBService::GetTutorialByNameCode(const std::optional<std::string>& name_code) {
    return QueryFirst<DBTutorial>(Where().eqFolded("name_code", name_code));
}

std::shared_ptr<DBTutorial> DBService::GetTutorialByTrigger(const std::optional<std::string>& trigger) {
    return QueryFirst<DBTutorial>(Where().eqFolded("trigger", trigger));
}

// No order is requested here, so a caller that needs the actions in a given sequence must sort
// them.
RecordList<DBTutorialAction> DBService::GetTutorialActions(int32_t tutorialId) {
    return Query<DBTutorialAction>(Where().eq("tutorialId", tutorialId));
}
