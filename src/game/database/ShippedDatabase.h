// Builds the database file that the package ships: every registered table, with the configuration rows
// of <assets>/db/<Table>.json.
#pragma once

#include <filesystem>

// Writes `outFile` whole or not at all (a temporary file is renamed into place). Player tables stay empty;
// every configuration table needs its JSON file (an array of rows in the server's shape, possibly empty).
// Fails with a message naming the table and file.
void BuildShippedDatabase(const std::filesystem::path& assetsDir, const std::filesystem::path& outFile);
