// The SDL2_mixer device on SDL's dummy driver (set by ctest): every shipped
// clip decodes, music and sounds start and overlap, a muted output keeps
// playing, a clip that is missing or not audio plays nothing, and without a
// usable driver the game runs silently after one warning.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "Audio.h"
#include "GameLoop.h"
#include "Log.h"
#include "Resources.h"
#include "SdlAudio.h"
#include "StaticState.h"
#include "audio/AudioManager.h"
#include "startup/RoutineExecuter.h"

using namespace Velkgame::Core;
using Engine::Sdl::SdlAudioDevice;

namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    }
    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::AudioDevice::Install(nullptr);
        SDL_Quit();
    }
    // Installs the device and returns it, failing the test without one.
    SdlAudioDevice* Install()
    {
        if (!Engine::Sdl::InstallAudio()) return nullptr;
        return dynamic_cast<SdlAudioDevice*>(&Engine::AudioDevice::Current());
    }
    // A short 16-bit mono tone written as a WAV file.
    static void WriteTone(const std::filesystem::path& file, int milliseconds)
    {
        const std::uint32_t rate = 22050;
        const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
        std::string data;
        for (std::uint32_t i = 0; i < samples; ++i) {
            const auto value = static_cast<std::int16_t>(8000 * std::sin(i * 0.2));
            data.append(reinterpret_cast<const char*>(&value), 2);
        }
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        u32(36 + static_cast<std::uint32_t>(data.size()));
        out << "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        out << "data";
        u32(static_cast<std::uint32_t>(data.size()));
        out << data;
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(1.0 / 60);
    }
};

TEST_F(SdlAudioTest, EveryConfiguredClipDecodes)
{
    SdlAudioDevice* device = Install();
    ASSERT_NE(device, nullptr);
    std::vector<AudioConfigObject> configs;
    for (const auto& [code, config] : AudioManager::AudioSoundConfigs()) configs.push_back(config);
    for (const auto& [code, config] : AudioManager::AudioMusicConfigs()) configs.push_back(config);
    for (const AudioConfigObject& config : configs) {
        auto file = Engine::Resources::Locate(config.Url + config.AudioName, {".wav", ".ogg"});
        ASSERT_TRUE(file) << config.AudioName << " is not among the resources";
        auto bytes = Engine::Resources::Read(*file);
        ASSERT_TRUE(bytes) << *file;
        EXPECT_NE(device->LoadClip(*file, *bytes), nullptr) << config.AudioName;
    }
}

// A clip of 22.05 kHz mono comes out exactly as long in the output's format
// (44.1 kHz stereo, 16 bits): every sample converted, none lost or added at
// the end, so the music loops without a gap.
TEST_F(SdlAudioTest, AClipIsConvertedWholeToTheOutputsFormat)
{
    SdlAudioDevice* device = Install();
    ASSERT_NE(device, nullptr);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("catmerge_tone_" + std::to_string(::getpid()) + ".wav");
    WriteTone(file, 3000);  // longer than one slice of the conversion
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    const auto clip = device->LoadClip(file, bytes);
    ASSERT_NE(clip, nullptr);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // 66150 samples of the file, each as rate / 22050 frames of the output.
    const std::size_t frames = 66150u * static_cast<std::size_t>(rate) / 22050u;
    EXPECT_EQ(SdlAudioDevice::DecodedBytes(clip),
              frames * static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8u))
        << rate << " Hz, " << channels << " channels";
}

TEST_F(SdlAudioTest, MusicAndOverlappingSoundsStartThroughTheGame)
{
    SdlAudioDevice* device = Install();
    ASSERT_NE(device, nullptr);
    Engine::LogCapture log;
    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    AudioManager::PlaySound(AudioSoundCode::level_up_1);
    AudioManager::PlaySound(AudioSoundCode::red_coming);
    Frames(3);
    EXPECT_TRUE(device->IsMusicPlaying());
    EXPECT_EQ(device->PlayingSoundCount(), 2) << "two sounds asked for at once must both play";
    EXPECT_FALSE(log.Contains("[SdlAudio]")) << "no device warning expected";

    // Muting keeps the track running, so unmuting resumes it in place.
    AudioManager::MusicSource2D()->SetMute(true);
    EXPECT_TRUE(device->IsMusicPlaying());
    AudioManager::MusicSource2D()->Stop();
    EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(SdlAudioTest, TheMusicLoopsWhileTheSameClipAsASoundEnds)
{
    SdlAudioDevice* device = Install();
    ASSERT_NE(device, nullptr);
    const auto file =
        std::filesystem::temp_directory_path() / ("sdl-audio-tone-" + std::to_string(SDL_GetTicks64()) + ".wav");
    WriteTone(file, 40);
    std::shared_ptr<Engine::AudioClip> clip = device->LoadClip(file, *Engine::ReadFile(file));
    ASSERT_NE(clip, nullptr);
    device->PlayMusic(clip, 1);
    device->PlaySound(clip, 1);
    EXPECT_EQ(device->PlayingSoundCount(), 1);
    // The dummy driver consumes audio in real time; wait for many clip lengths.
    SDL_Delay(400);
    EXPECT_TRUE(device->IsMusicPlaying()) << "the music output must loop its clip";
    EXPECT_EQ(device->PlayingSoundCount(), 0) << "a sound plays once";
    std::filesystem::remove(file);
}

TEST_F(SdlAudioTest, AClipThatIsMissingOrNotAudioLogsAndPlaysNothing)
{
    SdlAudioDevice* device = Install();
    ASSERT_NE(device, nullptr);

    // A file that exists but holds no audio: the device reports it.
    const auto folder = std::filesystem::temp_directory_path() / ("sdl-audio-test-" + std::to_string(SDL_GetTicks64()));
    std::filesystem::create_directories(folder / "Audios");
    std::ofstream(folder / "Audios" / "broken.wav") << "not a wave file";
    Engine::Resources::SetRoot(folder);

    Engine::LogCapture log;
    for (const char* name : {"broken", "absent"}) {
        Velkgame::Core::RoutineExecuter::Start(AudioManager::PlayAudioAsync({name, "", "Audios/", false, 1}));
    }
    Frames(3);
    EXPECT_EQ(device->PlayingSoundCount(), 0);
    EXPECT_TRUE(log.Contains("[SdlAudio] cannot decode")) << "the decoder's reason belongs in the log";
    EXPECT_TRUE(log.Contains("ZZ[AudioManager]: audio clip missing or unreadable; path=Audios/broken"));
    EXPECT_TRUE(log.Contains("ZZ[AudioManager]: audio clip missing or unreadable; path=Audios/absent"));
    std::filesystem::remove_all(folder);
}

TEST_F(SdlAudioTest, WithoutAUsableDriverTheGameRunsSilentlyAfterOneWarning)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);

    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Sdl::InstallAudio());
    EXPECT_NE(dynamic_cast<Engine::NullAudioDevice*>(&Engine::AudioDevice::Current()), nullptr);
    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    AudioManager::PlaySound(AudioSoundCode::click_1);
    Frames(3);
    AudioManager::PlaySound(AudioSoundCode::click_1);
    AudioManager::SoundSouce2D()->SetMute(true);

    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.level != Engine::LogLevel::Debug;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("[SdlAudio] no audio device (")) << "the one warning names the cause";

    if (saved) setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
