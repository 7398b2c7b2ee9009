/*
 * Plays generated clips through an AudioSource and checks the samples that a Mixer produces, or,
 * where no mixer exists, how long a source counts as playing. Listen first steps the engine, so
 * that what the test did to the source reaches the mixer, and then pulls the given length of
 * sound. The clips are files in the test folder, which is also where resources are looked up by
 * name.
 */
#include "engine/audio/audio.hpp"

#include <fstream>

#include "engine/audio/mixer.hpp"
#include "engine/core/resources.hpp"
#include "support/engine_test.hpp"
#include "support/test_clip.hpp"

namespace scoop {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { Resources::SetFolder(TestFolder()); }

    // The left channel of what is heard next.
    std::vector<float> Listen(Mixer& mixer, double seconds) {
        Step();
        // Left and right samples alternate, so a second takes twice kRate floats.
        std::vector<float> stereo(2 * static_cast<size_t>(seconds * Mixer::kRate));
        mixer.Mix(stereo);
        std::vector<float> left;
        for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }

    static float At(const std::vector<float>& samples, double seconds) { return samples.at(seconds * Mixer::kRate); }

    AudioSource& source = Node::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, ALoopFollowsItsIntroAndItselfWithoutAGap) {
    Mixer mixer;
    source.clip = MakeTestClip("loop", 0.1, 0.5, 22050);
    source.loop = true;
    source.PlayWithIntro(MakeTestClip("intro", 0.2, 0.25));

    const std::vector<float> heard = Listen(mixer, 1);
    EXPECT_NEAR(At(heard, 0.199), 0.25, 0.05);
    EXPECT_NEAR(At(heard, 0.201), 0.5, 0.05);
    // The loop starts eight times in the 0.8 s after the intro. A gap would drop the level towards
    // 0 and an overlap would lift it to about 0.75, both outside these bounds.
    EXPECT_LE(std::ranges::count_if(heard, [](float level) { return level < 0.15f || level > 0.65f; }), 2);
}

TEST_F(AudioTest, SoundsAddUpAtTheirVolumesAndEndWithTheirSource) {
    Mixer mixer;
    source.clip = MakeTestClip("tone", 2, 0.4);
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(source.clip, 0.5f);
    // The source gives 0.4 * 0.5 = 0.2, and the one-shot is scaled by both volumes, 0.4 * 0.5 *
    // 0.5 = 0.1.
    EXPECT_NEAR(Listen(mixer, 0.1).back(), 0.3, 0.02);

    source.SetActive(false);
    // The first stretch after the source is hidden is thrown away; from then on the silence has to
    // be exact.
    Listen(mixer, 0.1);
    EXPECT_THAT(Listen(mixer, 0.1), testing::Each(0));
}

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthLessPauses) {
    source.clip = MakeTestClip("tone", 1, 0.4);
    EXPECT_FLOAT_EQ(source.clip.Length(), 1);
    source.Play();
    Wait(0.5s);
    source.Pause();
    Wait(2s);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Audio::SetPaused(true);
    Skip(1h);
    Audio::SetPaused(false);
    // Neither pause uses up the clip: 0.5 s before them and 0.45 s now make 0.95 s of its 1 s, and
    // the next 0.1 s passes the end.
    Wait(0.45s);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Audio::RecentlyPlayed(), testing::ElementsAre("tone"));
}

// The reader for a clip's next voice is opened off the main thread: once a clip has played, playing it again reads no
// more of its headers in the frame, so it even outlives its file.
TEST_F(AudioTest, AClipThatHasPlayedHasItsNextReaderOpenAlready) {
    Mixer mixer;
    source.clip = MakeTestClip("tone", 1, 0.4);
    source.Play();
    Listen(mixer, 0.1);
    std::filesystem::remove(TestFolder() / "tone.ogg");
    source.Stop();
    source.Play();
    EXPECT_NEAR(Listen(mixer, 0.1).back(), 0.4, 0.02);

    // The one after that has no file to open.
    source.Stop();
    Listen(mixer, 0.1);
    ExpectError("tone.ogg");
    source.Play();
    EXPECT_THAT(Listen(mixer, 0.01), testing::Each(0));
}

TEST_F(AudioTest, ABrokenFileIsNamedAndPlaysNothing) {
    Mixer mixer;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // clip is looked up.
    std::ofstream(TestFolder() / "broken.ogg") << "no sound";
    ExpectError("broken.ogg");
    // A file with bad content is still found and fails when it is played, while a missing file
    // gives an empty clip at once.
    source.PlayOneShot(AudioClip::Find("broken"));
    EXPECT_THAT(Listen(mixer, 0.01), testing::Each(0));
    EXPECT_FALSE(AudioClip::Find("absent"));
}

}  // namespace
}  // namespace scoop
