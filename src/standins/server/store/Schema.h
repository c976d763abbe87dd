// The server's tables.
#pragma once

#include "standins/server/store/Database.h"

namespace yumbo::server {

// Creates them in an empty database, and tells whether it did. Throws for a file from a newer server.
bool CreateTables(Database& db);
// The step of the schema that brings a database of that version to the next, as CreateTables takes it.
Sql UpgradeFrom(std::int64_t version);

}  // namespace yumbo::server
