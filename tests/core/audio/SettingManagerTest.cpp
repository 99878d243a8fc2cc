// The settings record: created with every switch on for a new user, read
// back with missing keys as off, applied to the two sources, saved on each
// change, and shelved around a splash advert without losing the player's
// switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "AudioFixture.h"
#include "Log.h"
#include "Resources.h"
#include "audio/SettingManager.h"
#include "storage/StorageManager.h"

using namespace Velkgame::Core;
using Engine::AudioOutput;

namespace {

// Gives each test a data directory of its own, because the settings live in a file: a record left
// by another test would turn the new-user case of Init into a stored-record case.
class SettingManagerTest : public AudioTest::AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        _dataDir =
            std::filesystem::temp_directory_path() /
            ("catmerge-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Cleared at the start as well as at the end, since a run that was killed never reached
        // TearDown and may have left a record under the same test name.
        std::filesystem::remove_all(_dataDir);
        Engine::Application::persistentDataPath = _dataDir;
    }
    void TearDown() override
    {
        // The base is torn down while the directory still exists; the files go last.
        AudioFixture::TearDown();
        std::filesystem::remove_all(_dataDir);
    }

    // The tests rely on Init working with the record of "user1": Store writes this file before
    // Init runs, and Record reads it back afterwards.
    static std::filesystem::path RecordFile() { return StorageManager::RecordPath("user1", "Setting"); }
    static std::optional<std::string> Record() { return Engine::ReadFile(RecordFile()); }
    // Writes the text as given, past the manager, so a test can store records with missing or
    // unknown keys. The stream is a temporary, so it is flushed and closed by the end of its
    // statement, before Init reads the file.
    static void Store(const std::string& text)
    {
        std::filesystem::create_directories(RecordFile().parent_path());
        std::ofstream(RecordFile()) << text;
    }
    // Counts the log lines that equal the save message exactly, each comparison adding 0 or 1. The
    // file alone shows only the last state, not how many saves led to it.
    static int Saves(const Engine::LogCapture& log)
    {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text == "ZZ[SettingManager]: SaveData";
        return count;
    }
    // Asks the device rather than the manager, so a test can catch a switch that was stored but
    // never applied to its source.
    bool MusicMuted() { return Device().muted[AudioOutput::Music]; }
    bool SoundMuted() { return Device().muted[AudioOutput::Sound]; }

private:
    std::filesystem::path _dataDir;
};

// Compared as exact text, so the order of the keys and the lack of spaces are part of what the
// tests fix.
constexpr const char* AllOn = R"({"IsMusicOn":true,"IsSoundOn":true,"IsVibrateOn":true})";

TEST_F(SettingManagerTest, ANewUserGetsEverySwitchOnSavedAndBothSourcesAudible)
{
    Engine::LogCapture log;
    SettingManager::Init();
    EXPECT_EQ(Record(), AllOn);
    EXPECT_TRUE(log.Contains(std::string("ZZ[SettingManager]: LoadData = ") + AllOn));
    EXPECT_TRUE(SettingManager::IsMusicOn());
    EXPECT_TRUE(SettingManager::IsSoundOn());
    EXPECT_TRUE(SettingManager::IsVibrateOn());
    EXPECT_FALSE(SettingManager::IsAllAudioMute());
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(SoundMuted());
}

TEST_F(SettingManagerTest, AStoredRecordIsAppliedAndAMissingKeyReadsAsOff)
{
    struct Case {
        const char* stored;
        bool music, sound, vibrate;
    };
    // The third row stores sound alone, so music and vibration must read false; the fourth adds a
    // key that must be ignored without spoiling the others.
    const std::vector<Case> cases = {
        {R"({"IsMusicOn":false,"IsSoundOn":true,"IsVibrateOn":true})", false, true, true},
        {R"({"IsMusicOn":true,"IsSoundOn":false,"IsVibrateOn":false})", true, false, false},
        {R"({"IsSoundOn":true})", false, true, false},
        {R"({"IsMusicOn":true,"Unknown":1})", true, false, false},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        // Init runs again for each row and must replace the record already in memory. Music goes
        // from off in the first row to on in the second, so a kept record would fail there.
        SettingManager::Init();
        EXPECT_EQ(SettingManager::IsMusicOn(), c.music) << c.stored;
        EXPECT_EQ(SettingManager::IsSoundOn(), c.sound) << c.stored;
        EXPECT_EQ(SettingManager::IsVibrateOn(), c.vibrate) << c.stored;
        EXPECT_EQ(MusicMuted(), !c.music) << c.stored;
        EXPECT_EQ(SoundMuted(), !c.sound) << c.stored;
    }
}

TEST_F(SettingManagerTest, BeforeInitEverySwitchReadsOnAndChangesNothing)
{
    // There is no record to change before Init, so each of these calls must be dropped. The
    // getters then answer with their defaults instead of the values passed here.
    SettingManager::SetIsMusicOn(false);
    SettingManager::SetIsSoundOn(false);
    SettingManager::SetIsVibrateOn(false);
    SettingManager::SetIsAllAudioMute(true);
    SettingManager::SaveData();
    EXPECT_TRUE(SettingManager::IsMusicOn());
    EXPECT_TRUE(SettingManager::IsSoundOn());
    EXPECT_TRUE(SettingManager::IsVibrateOn());
    EXPECT_FALSE(SettingManager::IsAllAudioMute()) << "no record: not all muted";
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(SoundMuted());
    // SaveData must not write a file without a record either, or a later Init would find it and no
    // longer treat the user as new.
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
}

TEST_F(SettingManagerTest, MutingAllTurnsBothOffWithTwoSavesAndBackOn)
{
    SettingManager::Init();
    Engine::LogCapture log;
    SettingManager::SetIsAllAudioMute(true);
    // Music and sound each save for themselves, which makes two. The capture was opened after Init
    // so that nothing saved there is counted.
    EXPECT_EQ(Saves(log), 2);
    EXPECT_TRUE(SettingManager::IsAllAudioMute());
    EXPECT_TRUE(MusicMuted());
    EXPECT_TRUE(SoundMuted());
    EXPECT_EQ(Record(), R"({"IsMusicOn":false,"IsSoundOn":false,"IsVibrateOn":true})");

    SettingManager::SetIsAllAudioMute(false);
    EXPECT_FALSE(SettingManager::IsAllAudioMute());
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(SoundMuted());
    EXPECT_EQ(Record(), AllOn);

    // One switch off is not all muted.
    SettingManager::SetIsSoundOn(false);
    // Sound is off but music is on, and the answer is true only when both are off.
    EXPECT_FALSE(SettingManager::IsAllAudioMute());
}

TEST_F(SettingManagerTest, VibrationIsStoredWithoutTouchingTheSources)
{
    SettingManager::Init();
    SettingManager::SetIsVibrateOn(false);
    EXPECT_FALSE(SettingManager::IsVibrateOn());
    EXPECT_EQ(Record(), R"({"IsMusicOn":true,"IsSoundOn":true,"IsVibrateOn":false})");
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(SoundMuted());
}

TEST_F(SettingManagerTest, ShelvingSilencesBothAndUnshelvingRestoresThePlayersSwitches)
{
    // The switches differ on purpose: a restore that turned both on, or left both off, would fail
    // for one of them.
    Store(R"({"IsMusicOn":true,"IsSoundOn":false,"IsVibrateOn":true})");
    SettingManager::Init();
    const std::optional<std::string> before = Record();

    SettingManager::ShelveAudioSettingsAndMute();
    EXPECT_FALSE(SettingManager::IsMusicOn());
    EXPECT_FALSE(SettingManager::IsSoundOn());
    EXPECT_TRUE(MusicMuted());
    EXPECT_TRUE(SoundMuted());
    // Killed during the advert, the game comes back with the player's switches.
    EXPECT_EQ(Record(), before);

    SettingManager::UnShelveAudioSettings();
    EXPECT_TRUE(SettingManager::IsMusicOn());
    EXPECT_FALSE(SettingManager::IsSoundOn());
    EXPECT_FALSE(MusicMuted());
    EXPECT_TRUE(SoundMuted());
    EXPECT_EQ(Record(), before);
}

TEST_F(SettingManagerTest, ASplashThatBeginsBeforeTheLoginGivesBackTheStoredSwitches)
{
    Store(R"({"IsMusicOn":false,"IsSoundOn":true,"IsVibrateOn":true})");
    // The player's switches are unknown at this point, so the shelf cannot take them from a
    // record; they have to come from the Init that follows.
    SettingManager::ShelveAudioSettingsAndMute();  // no record loaded yet
    // Loads music off and sound on, yet must not apply them while the shelf is in force, so both
    // sources stay muted.
    SettingManager::Init();
    EXPECT_TRUE(MusicMuted()) << "the advert is still running";
    EXPECT_TRUE(SoundMuted()) << "the advert is still running";

    // Only now do the stored switches reach the device: music stays muted and sound becomes
    // audible. Restoring the defaults that held before Init would wrongly turn the music on.
    SettingManager::UnShelveAudioSettings();
    EXPECT_FALSE(SettingManager::IsMusicOn()) << "the player's music-off must survive the advert";
    EXPECT_TRUE(SettingManager::IsSoundOn());
    EXPECT_TRUE(MusicMuted());
    EXPECT_FALSE(SoundMuted());
    EXPECT_EQ(Record(), R"({"IsMusicOn":false,"IsSoundOn":true,"IsVibrateOn":true})");
}

TEST_F(SettingManagerTest, ShelvingTwiceStillGivesBackThePlayersSwitches)
{
    Store(R"({"IsMusicOn":true,"IsSoundOn":true,"IsVibrateOn":true})");
    SettingManager::Init();
    SettingManager::ShelveAudioSettingsAndMute();
    // Both switches already read off here. Taking them as the player's choice would overwrite the
    // shelved on and on, and the restore would leave the game silent. One unshelve ends both
    // calls, as shelving is not counted.
    SettingManager::ShelveAudioSettingsAndMute();
    SettingManager::UnShelveAudioSettings();
    EXPECT_TRUE(SettingManager::IsMusicOn());
    EXPECT_TRUE(SettingManager::IsSoundOn());
    EXPECT_EQ(Record(), AllOn);
}

}  // namespace
