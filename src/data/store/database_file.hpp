#pragma once

#include "data/store/database.hpp"

// The game's database file on the disk: put in place from the package at the first start and, once it is damaged, set
// aside and replaced by a new one that holds what can still be read of it.
namespace scoop {

// Creates the tables that the game keeps, in their order, or gives an older file the columns that it lacks.
void CreateTables(Database& database);

// False when there is no packaged file, and opening then creates an empty database.
bool CopyPackagedDatabase(const std::filesystem::path& file);

// Sets the damaged file aside byte for byte, naming the fault in an error, and puts in its place a new file made as on
// a first start that holds every row of the damaged one which SQLite still reads and which parses as its record. A
// table that the package ships and the damaged file does not give whole comes from the package. A warning says what
// was kept and what was lost. The damaged file is never written: a copy of it is read, and it is set aside only once
// the new file is whole, so that a kill at any moment leaves the one or the other.
void ReplaceDamagedDatabase(const std::filesystem::path& file, const std::string& fault);

// Puts in place a new file that a kill kept from replacing the damaged one, or drops a half-made one.
void FinishDatabaseReplacement(const std::filesystem::path& file);

}  // namespace scoop
