// The server's tables.
#pragma once

#include "standins/server/store/Database.h"

namespace yumbo::server {

// Creates them in an empty database, and tells whether it did. Throws for a file from a newer server.
bool CreateTables(Database& db);

}  // namespace yumbo::server
