/*
 * Checks which sounds start and which keep playing, using short clips created in the test folder.
 * A test first names the clips that exist, then calls the play methods, and finally reads either
 * the sources playing now or the history of started clips. The two views differ for a restart,
 * which appears twice in the history but once among the playing sources.
 */
#include "shell/sound/sound_config.hpp"

#include "support/engine_test.hpp"
#include "support/test_clip.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

class SoundConfigTest : public EngineTest {
protected:
    // The clips are written before the sound configuration is fetched, so they are already in
    // place when it looks for them.
    static SoundConfig& WithClips(std::initializer_list<std::string> names) {
        std::filesystem::create_directory(TestFolder() / "Sound");
        for (const std::string& name : names) MakeTestClip("Sound/" + name, 0.5);
        return SoundConfig::getInstance();
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Node* root : Node::Roots())
            for (const AudioSource* source : root->GetAllInChildren<AudioSource>())
                if (source->IsPlaying()) names.push_back(source->clip.Name());
        return names;
    }
};

TEST_F(SoundConfigTest, OneTrackPlaysAtATimeAndOnlyAModesTrackRestarts) {
    SoundConfig& sounds = WithClips({"sfx_bgm_home_1", "sfx_bgm_pk", "sfx_bg_noise"});
    sounds.PlayMusicHome();
    sounds.PlayBGNoise(0.2f);
    sounds.PlayMusicHome();
    // Live music leaves the home track running, so the home clip appears just once in the history.
    sounds.PlayMusicLive();
    EXPECT_THAT(Playing(), testing::UnorderedElementsAre("sfx_bgm_home_1", "sfx_bg_noise"));
    sounds.PlayMusicPK();
    // The second PK call starts its track afresh, which the history shows as a second entry.
    // Switching to PK has also silenced the background noise.
    sounds.PlayMusicPK();
    EXPECT_THAT(Playing(), ElementsAre("sfx_bgm_pk"));
    EXPECT_THAT(Audio::RecentlyPlayed(), ElementsAre("sfx_bgm_home_1", "sfx_bg_noise", "sfx_bgm_pk", "sfx_bgm_pk"));
}

TEST_F(SoundConfigTest, FoodsFindTheirClipsAndMissingOnesAreSilent) {
    SoundConfig& sounds = WithClips({"sfx_scoop_food1", "sfx_scoop_squirt", "sfx_crispy_noodles"});
    // Goes through all scoop types although just two scoop clips exist; a type without a clip must
    // pass silently, as the wheel and the blender do below.
    for (const FoodScoopSoundType type : EnumValues<FoodScoopSoundType>()) sounds.PlaySoundFoodScoop(type);
    sounds.PlaySoundEat(FoodSound::Noodle, Node::Create("Mouth").Add<AudioSource>());
    sounds.PlayMusicWheel();
    sounds.PlayBlenderSound();
    EXPECT_THAT(Audio::RecentlyPlayed(), ElementsAre("sfx_scoop_food1", "sfx_scoop_squirt", "sfx_crispy_noodles"));
}

}  // namespace
}  // namespace scoop
