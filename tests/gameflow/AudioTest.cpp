/*
 * Plays sounds and music through the audio manager and observes them at three depths: the clip
 * names the mixer reports, the volumes of the looping sources, and the bytes that reach the sound
 * device. Setting up the manager is kept apart from the fixture's constructor, because the tests
 * of saved settings and of real output restart the framework and need it again.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "gameflow/audio/AudioManager.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

class AudioTest : public FrameworkTest {
protected:
    AudioTest() { Start(); }

    void Start() {
        const AudioConfigurationData config{.OnShotReserveCount = 3, .LoopAudioFadeSpeed = 5};
        audio = Node::Create("Audio").Add<AudioManager>(std::make_shared<AudioConfigurationData>(config));
        AudioMixer::Main().OnPlayed.Add(Bind(this, [this](const std::string& clip) { played.push_back(clip); }));
        RunFrames();
    }

    // Looping sources are taken as the music, which leaves one-shot sounds out. A clip missing
    // from the map has no looping source any more, not merely a volume of zero.
    std::map<std::string, float> Music() const {
        std::map<std::string, float> volumes;
        for (const AudioSource* source : audio->GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsLooping()) volumes[source->Clip()] = source->Volume();
        }
        return volumes;
    }

    Ref<AudioManager> audio;
    std::vector<std::string> played;
};

TEST_F(AudioTest, ClipsArePlayedByName) {
    // The second argument delays the clip, counted in samples: 44100 make one second. It is
    // therefore absent after 0.9 seconds and there after 1.1, behind clips requested later.
    audio->PlayOnShotClip(EClipName::EventGain, 44100);
    PlaySound(EClipName::ButtonClick);
    PlaySound(EClipName::BubbleBlast4);
    RunFor(0.9);
    EXPECT_THAT(played, ElementsAre("ButtonClick", "BubbleBlast4"));
    RunFor(0.2);
    EXPECT_EQ(played.back(), "EventGain");
}

TEST_F(AudioTest, MusicCrossFades) {
    audio->PlayLoopClip(EClipName::MainMenuMusic);
    audio->PlayLoopClip(EClipName::GameMusic1);
    RunFor(2);
    audio->PlayLoopClip(EClipName::MainMenuMusic);
    RunFor(0.2);
    // A fade closes a share of the remaining gap each frame. At speed 5, after 0.2 seconds about
    // e^-1, or 0.37, of the old volume is left; a linear fade would already be over. Both sources
    // must exist meanwhile, or at() throws.
    EXPECT_NEAR(Music().at("GameMusic1"), 0.35, 0.1);
    EXPECT_NEAR(Music().at("MainMenuMusic"), 0.65, 0.1);
    RunFor(2);
    // The volume only approaches 1, hence the lower bound instead of equality. The source faded
    // out has to be gone from the map.
    EXPECT_THAT(Music(), ElementsAre(testing::Pair("MainMenuMusic", testing::Gt(0.99f))));

    audio->StopCurrentLoopSource();
    RunFor(2);
    EXPECT_TRUE(Music().empty());
}

TEST_F(AudioTest, MutingOutlivesARestart) {
    EXPECT_TRUE(audio->MusicEnableState());
    audio->SetMusicEnableState(false);
    world->Quit();
    RestartFramework();
    Start();
    EXPECT_FALSE(audio->MusicEnableState());
    EXPECT_TRUE(audio->SFXEnableState());
    // The saved flag alone is not enough: the level has to be applied to the mixer at start, down
    // to a gain of exactly zero.
    EXPECT_EQ(AudioMixer::DecibelsToGain(AudioMixer::Main().GetLevel(AudioManager::MUSIC_VOLUME_NAME)), 0);
}

// SDL's "disk" driver writes what the speakers would get into a file.
TEST_F(AudioTest, SoundReachesTheDeviceUnlessMuted) {
    using namespace std::string_literals;
    const auto folder = environment.dataFolder;
    // The s suffix makes a std::string that keeps the zero bytes; as a plain C string it would end
    // at the first of them.
    const auto header = "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data\0\x10\0\0"s;
    // No byte of the samples is zero, so the clip's bytes can be told from silence in the output
    // by counting.
    files::WriteAtomically(folder / "sounds/ButtonClick.wav", header + std::string(4096, '\x20'));
    setenv("SDL_AUDIODRIVER", "disk", true);
    environment.contentFolder = folder;
    environment.hasAudio = true;

    for (const bool enabled : {true, false}) {
        const auto output = folder / (enabled ? "on.raw" : "off.raw");
        // Set before the restart, which opens the device anew and so gives each round a file of
        // its own.
        setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
        RestartFramework();
        Start();
        audio->SetSFXEnableState(enabled);
        PlaySound(EClipName::ButtonClick);
        // This clip has no file in the folder. It must leave a line in the log and add nothing to
        // the output, or the count below would be off.
        PlaySound(EClipName::CloseClick);
        const auto sizeAtStart = std::filesystem::file_size(output);
        // The device writes at its own pace, so the file is polled. Another 32768 bytes are eight
        // times the clip, which leaves room for silence ahead of it.
        while (std::filesystem::file_size(output) < sizeAtStart + 32768)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string played = files::Read(output).value();
        EXPECT_EQ(std::ssize(played) - std::ranges::count(played, '\0'), enabled ? 4096 : 0);
    }
    EXPECT_TRUE(Logged("CloseClick.wav"));
}

}  // namespace
}  // namespace yumbo
