/*
 * Checks how SoundManager assigns audio sources and obeys the separate sound and music switches.
 * Play calls return the source in use or nothing if refused, and the tests watch that source as
 * time passes or a switch changes.
 */
#include "foundation/sound/sound_manager.hpp"

#include "support/engine_test.hpp"
#include "support/test_clip.hpp"

namespace scoop {
namespace {

class Sounds : public EngineTest {
protected:
    static void SwitchMusic(bool on) {
        SoundManager::SetMusicOn(on);
        // Changing the flag is followed by this update, which applies it to the sources that
        // already exist.
        SoundManager::UpdateSoundMusicSetup();
    }

    const AudioClip clip = MakeTestClip("clip", 1.2);
    const AudioClip intro = MakeTestClip("intro", 0.8);
    SoundManager& sounds = SoundManager::getInstance();
};

TEST_F(Sounds, TheSoundSwitchSilencesAllButLoopsAskedForByClip) {
    SoundManager::SetSoundOn(false);
    EXPECT_FALSE(sounds.PlaySound(clip));
    EXPECT_FALSE(sounds.PlaySoundBlender(clip, intro));
    EXPECT_FALSE(sounds.PlaySound("clip", true));
    // A loop requested by clip follows the music switch instead, so it plays while the same
    // request by name is refused.
    const Ref<AudioSource> loop = sounds.PlaySound(clip, true);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(Sounds, AClipLoopsOnceAndWaitsForTheMusicSwitch) {
    SwitchMusic(false);
    const Ref<AudioSource> loop = sounds.PlaySound(clip, true);
    EXPECT_FALSE(loop->IsPlaying());
    // The silent loop still occupies its clip, so a second request is refused until the loop is
    // stopped.
    EXPECT_FALSE(sounds.PlaySound(clip, true));
    SwitchMusic(true);
    EXPECT_TRUE(loop->IsPlaying());

    sounds.StopSoundLoop(clip);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(sounds.PlaySound(clip, true));
}

TEST_F(Sounds, AOneShotKeepsItsSourceThroughIntroAndClip) {
    const Ref<AudioSource> source = sounds.PlaySoundWithIntro(clip, intro);
    // Intro and clip last 0.8 + 1.2 = 2 seconds. The checks fall 0.1 seconds before and after that
    // end, when the source is switched off and can be reused.
    Wait(intro.Length() + clip.Length() - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2s);
    EXPECT_FALSE(source->IsActive());
    EXPECT_EQ(sounds.PlaySound(intro), source.Get());
}

TEST_F(Sounds, SwitchingMusicOffStopsTheListToo) {
    sounds.PlayBGmusicXmas({clip, intro});
    sounds.PlayMusicList();
    const Ref<AudioSource> list = sounds.GetNode().GetInChildren<AudioSource>();
    EXPECT_TRUE(list->IsPlaying());
    const AudioClip first = list->clip;

    SwitchMusic(false);
    EXPECT_FALSE(list->IsPlaying());
    SwitchMusic(true);
    EXPECT_TRUE(list->IsPlaying());
    // Resuming does not restart the interrupted track: the list goes on with a different entry.
    EXPECT_NE(list->clip, first);
}

}  // namespace
}  // namespace scoop
