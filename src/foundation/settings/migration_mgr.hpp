#pragma once

namespace scoop {

// Notes the configuration version whose data migration has run.
struct MigrationMgr {
    // Never throws.
    static void RunMigration();
    static void SetMigrationComplete();
};

}  // namespace scoop
