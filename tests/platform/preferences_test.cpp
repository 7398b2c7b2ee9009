/*
 * Checks that preferences survive restarts, pauses, damaged files, failed writes and a killed
 * process. Most tests go through Prefs() and restart the engine or read the file itself; others
 * open a FilePreferences of their own on the same path. The last one lets a child process save
 * without pause and kills it at varying moments.
 */
#include <sys/wait.h>

#include <thread>

#include "platform/files.hpp"
#include "platform/local/file_preferences.hpp"
#include "support/engine_test.hpp"

namespace scoop::platform {
namespace {

namespace fs = std::filesystem;

fs::path File() { return TestFolder() / "preferences.json"; }

bool ReachesTheDisk(const std::string& key) {
    // Polls for up to ten seconds of real time without stepping the engine, so the save has to
    // happen without any further frame. The file may not exist yet, which counts as empty.
    for (int tries = 0; tries < 2000; ++tries) {
        if (ReadFile(File()).value_or("").find(key) != std::string::npos) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesOverARestart) {
    Prefs().SetInt("count", -7);
    Prefs().SetFloat("whole", 2);
    Prefs().SetFloat("tenth", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    Prefs().SetFloat("endless", -INFINITY);
    Prefs().SetString("name", "Zoë \"1\"\n");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    StartEngine();

    EXPECT_EQ(Prefs().GetInt("count"), -7);
    EXPECT_EQ(Prefs().GetFloat("whole"), 2);
    // Stored as a float, it stays one: reading it as an int gives the default, not 2.
    EXPECT_EQ(Prefs().GetInt("whole", 9), 9);
    EXPECT_EQ(Prefs().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs().GetFloat("endless"), -INFINITY);
    EXPECT_EQ(Prefs().GetString("name"), "Zoë \"1\"\n");
    EXPECT_FALSE(Prefs().HasKey("gone"));
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, ChangesAreSavedUnaskedAlsoWhilePaused) {
    Prefs().SetInt("playing", 1);
    Wait(1.1);
    EXPECT_TRUE(ReachesTheDisk("playing"));
    Engine::SetPaused(true);
    Prefs().SetInt("paused", 1);
    EXPECT_TRUE(ReachesTheDisk("paused"));
}

TEST_F(PreferencesTest, DamagedFilesAreAllKept) {
    ExpectError("preferences.json is damaged");
    // Cut off, a value of the wrong type, and 2^32 + 1, which would pass for 1 if squeezed into 32
    // bits. Each gets its own name, so an earlier copy is not overwritten.
    for (const auto& [damage, keptAs] : {std::pair{R"({"gold": 1)", ".damaged"},
                                         {R"({"gold": 1, "ruby": []})", ".damaged-2"},
                                         {R"({"gold": 4294967297})", ".damaged-3"}}) {
        WriteFileAtomically(File(), damage);
        FilePreferences prefs(File());
        EXPECT_THAT(prefs.Keys(), testing::IsEmpty());
        prefs.SetInt("gold", 2);
        EXPECT_TRUE(prefs.Flush());
        EXPECT_EQ(ReadFile(File().string() + keptAs), damage);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndMadeUpFor) {
    ExpectError("Cannot write");
    // A folder in the file's place makes the write fail.
    fs::create_directory(File());
    Prefs().SetInt("gold", 5);
    EXPECT_FALSE(Prefs().Flush());
    fs::remove(File());
    // Nothing was changed since, so this writes only if the failed save left the value pending.
    EXPECT_TRUE(Prefs().Flush());
    EXPECT_EQ(FilePreferences(File()).GetInt("gold"), 5);
}

// The child does nothing but write, so nearly every kill lands inside a save.
TEST(PreferencesCrash, AKillDuringASaveLeavesOneWholeSave) {
    const std::string ballast(20'000, 'x');
    int lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t game = fork();
        if (game == 0) {
            FilePreferences prefs(File());
            prefs.SetString("middle", ballast);
            for (int value = lastSeen + 1;; ++value) {
                prefs.SetInt("a", value);
                prefs.SetInt("z", value);
                prefs.Flush();
                // The first save is done. Closing the last write end gives the parent its end of
                // file.
                if (value == lastSeen + 1) close(saved[1]);
            }
        }
        // The parent's own copy must go too, or the read below would wait forever.
        close(saved[1]);
        char nothing;
        ASSERT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        // Moves the kill from 0 to about 8.9 ms after the signal over the 25 rounds.
        std::this_thread::sleep_for(round * 370us);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const FilePreferences prefs(File());
        // The value saved before the signal is already above lastSeen, so falling back to the
        // round before is an error.
        ASSERT_GT(prefs.GetInt("a"), lastSeen);
        ASSERT_EQ(prefs.GetInt("a"), prefs.GetInt("z"));
        ASSERT_EQ(prefs.GetString("middle").size(), ballast.size());
        lastSeen = prefs.GetInt("a");
    }
}

}  // namespace
}  // namespace scoop::platform
