#include "data/store/database_file.hpp"

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>

#include <set>

#include "data/records/config_records.hpp"
#include "data/records/db_gacha_box.hpp"
#include "data/records/db_game_data.hpp"
#include "data/records/db_player.hpp"
#include "data/records/db_shop_item.hpp"
#include "data/records/db_update_task.hpp"
#include "data/store/damaged_database.hpp"
#include "data/store/record_table.hpp"
#include "engine/core/log.hpp"
#include "platform/files.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;

// A table that the game keeps, with the test that one of its rows reads as its record.
struct StoredTable {
    const TableSchema& schema;
    void (*check)(const SqlRow& row);
};

template <class T>
StoredTable Stored() {
    return {SchemaOf<T>(), [](const SqlRow& row) { FromRow<T>(row); }};
}

// Opening the file mends a progress record that no longer parses, keeping a copy of its text, as for any other file.
StoredTable StoredGameData() {
    return {SchemaOf<DBGameData>(), [](const SqlRow&) {}};
}

const std::vector<StoredTable>& StoredTables() {
    static const std::vector<StoredTable> tables = {
        Stored<DBConfigVersion>(), StoredGameData(),       Stored<DBPlayerShopItem>(), Stored<DBGameConfig>(),
        Stored<DBErrorCode>(),     Stored<DBPlayer>(),     Stored<DBUpdateTask>(),     Stored<DBGachaBox>(),
        Stored<DBShopItem>(),      Stored<DBPlayerLevel>()};
    return tables;
}

fs::path Beside(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

fs::path WriteAheadLogOf(const fs::path& file) { return Beside(file, "-wal"); }

// A database and the files that SQLite keeps beside it. What cannot be removed is found again by the next attempt.
void RemoveDatabase(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(Beside(file, suffix), ignored);
}

// A log that holds nothing is dropped rather than kept, and so is the index into a log, which SQLite rebuilds.
bool HoldsAnything(const fs::path& log) { return fs::exists(log) && fs::file_size(log) > 0; }

void DropLog(const fs::path& file) {
    fs::remove(WriteAheadLogOf(file));
    fs::remove(Beside(file, "-shm"));
}

// What the new file is being made of, and, once it is whole, what is put in place of the damaged one.
fs::path CopyBeingReadOf(const fs::path& file) { return Beside(file, ".reading"); }
fs::path ReplacementOf(const fs::path& file) { return Beside(file, ".salvaged"); }

void SetDatabaseAside(const fs::path& file, const std::string& fault) {
    const fs::path kept = platform::SetAside(file);
    if (HoldsAnything(WriteAheadLogOf(file))) fs::rename(WriteAheadLogOf(file), WriteAheadLogOf(kept));
    DropLog(file);
    Log::Error("The database is damaged ({}); it is kept as {}", fault, kept.string());
}

bool CopyPackaged(const std::string& name, const fs::path& to) {
    fs::remove(WriteAheadLogOf(to));  // It belongs to a file that is gone.
    const auto packaged = Resources::ReadText(name);
    if (packaged) platform::WriteFileAtomically(to, *packaged);
    return packaged.has_value();
}

// What one table of the damaged file gives.
struct Salvaged {
    const StoredTable& table;
    std::vector<SqlRow> rows;
    std::vector<std::string> lost;
    bool fromPackage = false;

    const std::string& Name() const { return table.schema.name; }
    bool Whole() const { return lost.empty() && !fromPackage; }
};

Salvaged Salvage(const DamagedDatabase& damaged, const StoredTable& table, const std::set<std::string>& shipped) {
    Salvaged salvaged{table};
    DamagedDatabase::Table read = damaged.Read(table.schema);
    salvaged.lost = std::move(read.lost);
    for (DamagedDatabase::Row& row : read.rows) {
        try {
            table.check(row.values);
            salvaged.rows.push_back(std::move(row.values));
        } catch (const std::exception& error) {
            salvaged.lost.push_back(fmt::format("row {} ({})", row.rowid, error.what()));
        }
    }
    salvaged.fromPackage = !salvaged.lost.empty() && shipped.contains(salvaged.Name());
    return salvaged;
}

// Whatever the damaged file does not give whole: "DBUpdateTask rows 35 to 68 lost", "DBShopItem lost, taken from the
// package".
std::string Loss(const Salvaged& table) {
    std::string loss = table.Name();
    if (table.rows.empty() && !table.lost.empty()) loss += " lost";
    if (!table.rows.empty() && !table.lost.empty()) loss += fmt::format(" {} lost", fmt::join(table.lost, ", "));
    if (table.fromPackage) loss += table.lost.empty() ? " taken from the package" : ", taken from the package";
    return loss;
}

// "Of the damaged database the game kept the player, the game data and 9 of 10 tables whole; DBShopItem lost, taken
// from the package".
std::string Describe(const std::vector<Salvaged>& tables) {
    const auto gives = [&](const TableSchema& schema) {
        return std::ranges::any_of(
            tables, [&](const Salvaged& table) { return table.Name() == schema.name && !table.rows.empty(); });
    };
    std::vector<std::string> kept;
    if (gives(SchemaOf<DBPlayer>())) kept.emplace_back("the player");
    if (gives(SchemaOf<DBGameData>())) kept.emplace_back("the game data");
    std::vector<std::string> lost;
    for (const Salvaged& table : tables)
        if (!table.Whole()) lost.push_back(Loss(table));
    const std::string whole = fmt::format("{} of {} tables whole", tables.size() - lost.size(), tables.size());
    std::string text = kept.empty() ? whole : fmt::format("{} and {}", fmt::join(kept, ", "), whole);
    if (!lost.empty()) text += fmt::format("; {}", fmt::join(lost, "; "));
    return "Of the damaged database the game kept " + text;
}

// Every table in turn. The versions say what the server has sent of the shipped tables: with one of those back at the
// package's, they go back too, and the next update sends everything again.
std::vector<Salvaged> SalvageAll(const fs::path& damagedFile, const std::set<std::string>& shipped) {
    const DamagedDatabase damaged(damagedFile);
    std::vector<Salvaged> tables;
    for (const StoredTable& table : StoredTables()) tables.push_back(Salvage(damaged, table, shipped));
    const bool anyFromPackage = std::ranges::any_of(tables, &Salvaged::fromPackage);
    for (Salvaged& table : tables) {
        if (anyFromPackage && table.Name() == SchemaOf<DBConfigVersion>().name && !table.rows.empty())
            table.fromPackage = true;
    }
    return tables;
}

// Makes `replacement` as a first start would, then gives it what a copy of the damaged file still holds. Gives what
// was kept and lost.
std::string MakeReplacement(const fs::path& file, const fs::path& replacement) {
    const fs::path copy = CopyBeingReadOf(file);
    RemoveDatabase(copy);
    fs::copy_file(file, copy);
    if (fs::exists(WriteAheadLogOf(file))) fs::copy_file(WriteAheadLogOf(file), WriteAheadLogOf(copy));

    CopyPackaged(file.filename().string(), replacement);
    Database made;
    made.OpenDraft(replacement);
    const std::vector<std::string> packaged = made.TableNames();
    CreateTables(made);

    std::optional<std::vector<Salvaged>> tables;
    std::string unreadable;
    try {
        tables = SalvageAll(copy, {packaged.begin(), packaged.end()});
    } catch (const SQLite::Exception& error) {
        unreadable = error.what();
    }
    if (tables) {
        made.InTransaction([&] {
            for (const Salvaged& table : *tables) {
                if (table.fromPackage) continue;
                made.DeleteAll(table.table.schema);
                for (const SqlRow& row : table.rows) made.InsertOrReplace(table.table.schema, row);
            }
        });
    }
    made.Close();
    RemoveDatabase(copy);
    return tables ? Describe(*tables) : fmt::format("Nothing of the damaged database can be read ({})", unreadable);
}

}  // namespace

void CreateTables(Database& database) {
    database.InTransaction([&] {
        for (const StoredTable& table : StoredTables()) database.CreateTable(table.schema);
    });
}

bool CopyPackagedDatabase(const fs::path& file) { return CopyPackaged(file.filename().string(), file); }

void ReplaceDamagedDatabase(const fs::path& file, const std::string& fault) {
    const fs::path replacement = ReplacementOf(file);
    RemoveDatabase(replacement);
    std::string outcome;
    try {
        outcome = MakeReplacement(file, replacement);
    } catch (const std::exception& error) {
        RemoveDatabase(CopyBeingReadOf(file));
        RemoveDatabase(replacement);
        outcome = fmt::format("Nothing of the damaged database could be kept ({})", error.what());
    }
    SetDatabaseAside(file, fault);
    if (fs::exists(replacement)) {
        fs::rename(replacement, file);
    } else {
        CopyPackagedDatabase(file);
    }
    Log::Warning("{}", outcome);
}

void FinishDatabaseReplacement(const fs::path& file) {
    RemoveDatabase(CopyBeingReadOf(file));
    const fs::path replacement = ReplacementOf(file);
    if (!fs::exists(replacement)) return;
    // The damaged file is set aside only once its replacement is whole. A log left behind is the damaged file's.
    if (fs::exists(file)) return RemoveDatabase(replacement);
    if (HoldsAnything(WriteAheadLogOf(file))) platform::SetAside(WriteAheadLogOf(file));
    DropLog(file);
    fs::rename(replacement, file);
    Log::Info("The database that replaces a damaged one is put in place");
}

}  // namespace scoop
