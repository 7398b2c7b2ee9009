/*
 * Condenses the save on disk to figures that later launches should only raise, so that two moments
 * can be compared. ReadKept takes them, ToLine and FromLine carry them through text, and
 * LossesSince, called on the later reading, names what fell.
 */
#include "support/data/kept.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <numeric>
#include <sstream>

#include "support/data/saves.hpp"

namespace scoop {

std::string Kept::Describe() const {
    return fmt::format(
        "level {}, gold earned {}, ruby earned {}, followers {}, logins {}, sessions {}, starts {}, "
        "completes {}, items {}",
        level, goldEarned, rubyEarned, followers, dailyLogins, sessions, gameStarts, gameCompletes, owned);
}

std::vector<std::string> Kept::LossesSince(const Kept& earlier) const {
    std::vector<std::string> losses;
    if (player != earlier.player) losses.push_back(fmt::format("player {} became {}", earlier.player, player));
    // Only a fall is a loss: level 7 then 5 gives "level went from 7 to 5", while 7 then 8 gives
    // nothing.
    const auto expect = [&](const char* what, auto before, auto after) {
        if (after < before) losses.push_back(fmt::format("{} went from {} to {}", what, before, after));
    };
    expect("level", earlier.level, level);
    expect("gold earned", earlier.goldEarned, goldEarned);
    expect("ruby earned", earlier.rubyEarned, rubyEarned);
    expect("followers", earlier.followers, followers);
    expect("daily logins", earlier.dailyLogins, dailyLogins);
    expect("sessions", earlier.sessions, sessions);
    expect("game starts", earlier.gameStarts, gameStarts);
    expect("game completes", earlier.gameCompletes, gameCompletes);
    expect("items", earlier.owned, owned);
    return losses;
}

std::string Kept::ToLine() const {
    // FromLine splits at white space and reads in this same order, so a new figure belongs in
    // both, and the player id must be neither empty nor contain spaces.
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", player, level, goldEarned, rubyEarned, followers, dailyLogins,
                       sessions, gameStarts, gameCompletes, owned);
}

Kept Kept::FromLine(const std::string& line) {
    Kept kept;
    // A short line does not throw; the figures it lacks stay 0.
    std::istringstream(line) >> kept.player >> kept.level >> kept.goldEarned >> kept.rubyEarned >> kept.followers >>
        kept.dailyLogins >> kept.sessions >> kept.gameStarts >> kept.gameCompletes >> kept.owned;
    return kept;
}

Kept ReadKept() {
    const DBGameData save = Saved();
    const auto& unlocked = save.data.item_unlocked;
    const std::size_t owned =
        std::accumulate(unlocked.begin(), unlocked.end(), std::size_t{0},
                        [](std::size_t sum, const auto& kind) { return sum + kind.second.size(); });
    // The values go in by position and must follow the order of the struct's fields. Adding what
    // was spent keeps a purchase from looking like a loss: 9600 held and 400 spent still count as
    // 10000.
    return {save.playerUid,
            save.level,
            save.gold + save.data.gold_spent,
            save.ruby + save.data.ruby_spent,
            save.follower,
            save.data.daily_login_count,
            save.data.session_count,
            save.data.game_start_count,
            save.data.game_complete_count,
            owned};
}

std::string IntegrityOf(const std::filesystem::path& database) {
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    // Only the first row of the answer is returned, so of several problems just one is reported.
    return db.execAndGet("pragma integrity_check").getString();
}

}  // namespace scoop
