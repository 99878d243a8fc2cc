// The play routine: loading on demand, dropped plays while a clip loads,
// cached clips playing at once, unconfigured codes, missing clips, unloading
// and the persistent sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "GameObject.h"
#include "Log.h"
#include "Scene.h"
#include "audio/AudioManager.h"
#include "startup/RoutineExecuter.h"

using namespace Velkgame::Core;
using AudioTest::RecordingAudioDevice;
using Engine::AudioOutput;

namespace {

using AudioManagerTest = AudioTest::AudioFixture;

// Each search resumes one past the last hit, so no hit is counted twice, and a negative position
// ends the loop. Tests use the number to tell a message logged twice from one logged once, which
// Contains cannot show.
int Count(const Engine::LogCapture& log, const std::string& text)
{
    int count = 0;
    for (int at = log.Find(text); at >= 0; at = log.Find(text, at + 1)) ++count;
    return count;
}

TEST_F(AudioManagerTest, TwoPlaysOfAnUnloadedClipInOneFramePlayItOnceThenEveryPlayIsImmediate)
{
    // The first call starts the load. The second comes while that load is still under way and is
    // dropped, so two requests end as one play and one load.
    AudioManager::PlaySound(AudioSoundCode::click_1);
    AudioManager::PlaySound(AudioSoundCode::click_1);
    EXPECT_TRUE(Device().plays.empty()) << "a clip not yet loaded cannot play in the frame it is asked for";
    // Loading runs as a routine that advances with the frames, so the play reaches the device only
    // after some of them have run.
    Frames(3);
    const RecordingAudioDevice::Play click{AudioOutput::Sound, "click_1", 1.0f};
    EXPECT_EQ(Device().plays, std::vector<RecordingAudioDevice::Play>{click});
    EXPECT_EQ(Device().loads["click_1"], 1);

    // Loaded: each call plays at once, and sounds overlap (no frame needed).
    AudioManager::PlaySound(AudioSoundCode::click_1);
    AudioManager::PlaySound(AudioSoundCode::click_1);
    // One play came from the load and two from the calls just made, with no frame run in between.
    // The load count staying at 1 shows that both used the cached clip.
    EXPECT_EQ(Device().plays, (std::vector<RecordingAudioDevice::Play>{click, click, click}));
    EXPECT_EQ(Device().loads["click_1"], 1);
}

TEST_F(AudioManagerTest, EveryConfiguredCodeFindsItsClipAndPlaysOnItsSource)
{
    struct Case {
        AudioSoundCode code;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {AudioSoundCode::click_1, "click_1"},         {AudioSoundCode::lottery_tick, "LotteryTick"},
        {AudioSoundCode::merge_1, "merge_1"},         {AudioSoundCode::level_up_1, "level_up_1"},
        {AudioSoundCode::lucky_cat_1, "lucky_cat_1"}, {AudioSoundCode::wild_cat_1, "wild_cat_1"},
        {AudioSoundCode::red_coming, "red_coming"},   {AudioSoundCode::wheel_1, "wheel_1"},
        {AudioSoundCode::wrong_1, "wrong_1"},         {AudioSoundCode::point_get, "point_get"},
    };
    // Ties the table to the configuration: a code configured without a row here fails at this
    // line, and ASSERT stops the test before a partial table is walked.
    ASSERT_EQ(AudioManager::AudioSoundConfigs().size(), cases.size());
    for (const Case& c : cases) {
        // With the record emptied, the comparison against a one-element list also catches a
        // second, unwanted play of the same code.
        Device().plays.clear();
        AudioManager::PlaySound(c.code);
        Frames(3);
        EXPECT_EQ(Device().plays, (std::vector<RecordingAudioDevice::Play>{{AudioOutput::Sound, c.clip, 1.0f}}))
            << ToString(c.code);
    }

    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    Frames(3);
    // The record was not cleared after the loop and still holds the last sound, so only its final
    // entry is the music.
    EXPECT_EQ(Device().plays.back(), (RecordingAudioDevice::Play{AudioOutput::Music, "bgm_1", 1.0f}));
}

TEST_F(AudioManagerTest, PlayingTheMusicAgainRestartsIt)
{
    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    Frames(3);
    // The clip is cached by now, so this call must reach the device at once, without a frame. A
    // manager that ignored a request for music already playing would leave a single entry.
    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    const RecordingAudioDevice::Play bgm{AudioOutput::Music, "bgm_1", 1.0f};
    EXPECT_EQ(Device().plays, (std::vector<RecordingAudioDevice::Play>{bgm, bgm}));
}

TEST_F(AudioManagerTest, ACodeWithoutConfigurationLogsItsNameAndPlaysNothing)
{
    Engine::LogCapture log;
    AudioManager::PlaySound(AudioSoundCode::None);
    AudioManager::PlayMusic(AudioMusicCode::None);
    // No configured code has this value, so the log falls back to the number, where the two None
    // codes are logged by name.
    AudioManager::PlaySound(static_cast<AudioSoundCode>(42));
    Frames(3);
    EXPECT_TRUE(Device().plays.empty());
    // One line comes from the sound call and one from the music call, because both enumerations
    // print the same name.
    EXPECT_EQ(Count(log, "ZZ[AudioManager]: 未配置的audio; code = None"), 2);
    EXPECT_TRUE(log.Contains("ZZ[AudioManager]: 未配置的audio; code = 42"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, Engine::LogLevel::Error) << line.text;
}

TEST_F(AudioManagerTest, AMissingClipIsLoggedNotCachedAndTriedAgainNextTime)
{
    // The object is passed straight to PlayAudioAsync, so no entry in the configuration is needed.
    // The path in the expected message is the third field followed by the first: "Audios/" and
    // "no_such_clip" give Audios/no_such_clip.
    const AudioConfigObject missing{"no_such_clip", "", "Audios/", false, 1};
    Engine::LogCapture log;
    Velkgame::Core::RoutineExecuter::Start(AudioManager::PlayAudioAsync(missing));
    Frames(3);
    Velkgame::Core::RoutineExecuter::Start(AudioManager::PlayAudioAsync(missing));
    Frames(3);
    EXPECT_TRUE(Device().plays.empty());
    // Logged twice: the second play loaded again instead of being dropped
    // as if the first load were still under way.
    EXPECT_EQ(Count(log, "ZZ[AudioManager]: audio clip missing or unreadable; path=Audios/no_such_clip"), 2);
}

TEST_F(AudioManagerTest, AnAbsentBundleIsLoggedAndReleasesTheClipName)
{
    // The second field names a bundle, which sends the load down a different route from the
    // missing clip above and ends in a different message.
    const AudioConfigObject inBundle{"bundled_clip", "no_such_bundle", "", false, 1};
    Engine::LogCapture log;
    Velkgame::Core::RoutineExecuter::Start(AudioManager::PlayAudioAsync(inBundle));
    Frames(5);
    EXPECT_EQ(Count(log, "ZZ[AudioManager]: request assetbundle  == null; AudioName=bundled_clip"), 1);
    EXPECT_TRUE(Device().plays.empty());

    // The address failed once and is remembered as failed; the name is free
    // again, so the next play reports it again instead of being dropped.
    Velkgame::Core::RoutineExecuter::Start(AudioManager::PlayAudioAsync(inBundle));
    Frames(5);
    // The capture is not cleared between the plays, so the total of 2 is one report from each. A
    // name still held as loading would have left it at 1.
    EXPECT_EQ(Count(log, "ZZ[AudioManager]: request assetbundle  == null; AudioName=bundled_clip"), 2);
}

TEST_F(AudioManagerTest, UnloadDropsTheClipSoTheNextPlayLoadsItAgain)
{
    AudioManager::PlaySound(AudioSoundCode::merge_1);
    Frames(3);
    AudioManager::Unload(AudioSoundCode::merge_1);
    AudioManager::PlaySound(AudioSoundCode::merge_1);
    // No frame has run since Unload. A clip still in the cache would have played at once and made
    // this 2.
    EXPECT_EQ(Device().plays.size(), 1u) << "an unloaded clip must be loaded before it plays again";
    Frames(3);
    EXPECT_EQ(Device().plays.size(), 2u);
    EXPECT_EQ(Device().loads["merge_1"], 2);

    // Unloading what is not loaded, or what has no configuration, does nothing.
    AudioManager::Unload(AudioSoundCode::wrong_1);
    AudioManager::Unload(AudioMusicCode::None);
    AudioManager::PlaySound(AudioSoundCode::merge_1);
    // This play comes without a frame, taking the count from 2 to 3, so the two calls above left
    // merge_1 in the cache.
    EXPECT_EQ(Device().plays.size(), 3u);
}

TEST_F(AudioManagerTest, TheRootHoldsTheTwoNamedSourcesAndOutlivesSceneLoads)
{
    // The scene needs no content; it only gives LoadScene a registered name to go to.
    Engine::SceneManager::Register("next", [](Engine::Scene&) {});
    Engine::GameObject* root = AudioManager::AudioRoot();
    ASSERT_NE(root, nullptr);
    // The sources are looked up by child name and compared by pointer, so the named children must
    // hold the very components that the manager hands out.
    EXPECT_EQ(root->Find("SoundSource2D")->GetComponent<AudioSource>(), AudioManager::SoundSouce2D());
    EXPECT_EQ(root->Find("MusicSource2D")->GetComponent<AudioSource>(), AudioManager::MusicSource2D());
    EXPECT_EQ(AudioManager::SoundSouce2D()->Output(), AudioOutput::Sound);
    EXPECT_EQ(AudioManager::MusicSource2D()->Output(), AudioOutput::Music);

    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    Frames(3);
    Engine::SceneManager::LoadScene("next");
    // The frame gives the load time to take effect. Checked straight after LoadScene, the root
    // might still be there only because nothing had happened yet.
    Frames(1);
    EXPECT_EQ(AudioManager::AudioRoot(), root);
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_EQ(Device().stops, 0) << "a scene load must not stop the music";
}

}  // namespace
