#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace scoop {

// What a later launch may add to but never take away, as the database file holds it.
struct Kept {
    std::string player;
    int level = 0;
    std::int64_t goldEarned = 0;  // What is held and what was spent.
    std::int64_t rubyEarned = 0;
    std::int64_t followers = 0;
    int dailyLogins = 0;
    int sessions = 0;
    int gameStarts = 0;
    int gameCompletes = 0;
    std::size_t owned = 0;  // Items of the shop and rewards.

    std::string Describe() const;
    // Each figure of the earlier that this one has lost; empty if none.
    std::vector<std::string> LossesSince(const Kept& earlier) const;
    // One line of text and back, for keeping what a launch saw in a file that outlives it.
    std::string ToLine() const;
    static Kept FromLine(const std::string& line);
};

Kept ReadKept();

// What sqlite's integrity check says of the file: "ok" when it is whole.
std::string IntegrityOf(const std::filesystem::path& database);

}  // namespace scoop
