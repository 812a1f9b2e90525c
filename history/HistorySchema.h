// HistorySchema.h: the tables of the hand history, their version and the way up from version 1.
#pragma once

#include <cstdint>

class TSqliteDatabase;

// PRAGMA user_version of the tables this program writes.
inline constexpr int kHistorySchemaVersion = 2;
// PRAGMA application_id of every hand history file ("DrPk"): tells ours from other programs' databases.
inline constexpr std::int64_t kHistoryApplicationId = 0x4472506B;

// Creates the current tables in an empty database, inside the caller's transaction.
void CreateHistorySchema(TSqliteDatabase& db);

// Turns the tables of version 1 into the current ones, inside the caller's transaction; what
// version 1 did not keep stays NULL. Raises a Damaged error when the old rows do not fit.
void MigrateHistoryFromVersion1(TSqliteDatabase& db);
