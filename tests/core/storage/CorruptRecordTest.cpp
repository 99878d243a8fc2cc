// A record that cannot be read as its type is kept beside the record under
// a new name, reported at error level with its path, and loads as absent,
// so the owner can build and save its default.
#include <gtest/gtest.h>

#include <memory>

#include "Clock.h"
#include "harness/StorageFixture.h"
#include "storage/StorageManager.h"

using namespace Velkgame::Core;
using StorageTest::SampleStoData;

namespace {

// Runs each load with the clock held at one instant, so the time-stamped name of a record moved
// aside can be worked out beforehand and compared exactly.
class CorruptRecordTest : public StorageTest::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        Engine::Clock::Set(_clock);
    }
    void TearDown() override
    {
        // The fake is taken out of the global clock here, so its fixed time does not outlast this
        // test.
        Engine::Clock::Set(nullptr);
        StorageFixture::TearDown();
    }

    // Ends the name of the moved file: a bad "Sample" becomes "Sample.corrupt-638712345678901234".
    static constexpr Engine::Ticks kNow = 638712345678901234;

private:
    std::shared_ptr<Engine::FakeClock> _clock = std::make_shared<Engine::FakeClock>(kNow);
};

// Each case goes the whole way round: bad text on disk, a load that yields nothing, the same bytes
// under the new name, one error line, then a default saved and read back under the old key.
TEST_F(CorruptRecordTest, AnUnreadableRecordIsMovedAsideLoggedAndLoadsAsAbsent)
{
    const std::string deep(20'000, '[');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut off by a crash of an older version", "{\"TotalTicks\":6387123"},
        {"not JSON at all", "\x01\x02garbage"},
        {"a value of the wrong type", "{\"Count\":\"seven\"}"},
        {"an array instead of an object", "[1,2,3]"},
        {"an id map key that is no id", "{\"Counters\":{\"abc\":1}}"},
        {"an id map that is no object", "{\"Counters\":[1]}"},
        {"null for a number", "{\"Count\":null}"},
        // Refused while parsing: no recursive walk ever meets it.
        {"nested 20,000 levels deep", deep + std::string(20'000, ']')},
        {"nested past the limit inside a field", "{\"Days\":" + std::string(70, '[') + std::string(70, ']') + "}"},
    };
    const std::filesystem::path record = SaveDir() / "user1" / "Sample";
    const std::string aside = "Sample.corrupt-" + std::to_string(kNow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count below expects exactly one line, so those of earlier rounds must go first.
        log.Clear();
        WriteFile(record, c.text);

        EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"));

        // The whole folder is compared: the moved file is there and "Sample" itself is gone.
        EXPECT_EQ(Entries(SaveDir() / "user1"), std::vector<std::string>{aside});
        EXPECT_EQ(ReadFile(SaveDir() / "user1" / aside), c.text) << "kept byte for byte";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        // The user's folder is masked in the logged path, so "user1" shows as "***".
        EXPECT_NE(log.Lines()[0].text.find("Save/***/Sample"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(aside), std::string::npos) << log.Lines()[0].text;

        // The owner's default replaces it and reads back.
        ASSERT_TRUE(StorageManager::SaveLocalDefault("user1", "Sample", SampleStoData{}));
        EXPECT_EQ(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"), SampleStoData{});
        // The clock stands still, so the next case gets this same name, and its folder check
        // allows just one file. The default left in "Sample" is overwritten by that case's text.
        std::filesystem::remove(SaveDir() / "user1" / aside);
    }
}

// Here the record's path exists but holds no text to parse, so the error is a failed read instead
// of a move aside.
TEST_F(CorruptRecordTest, ARecordThatIsADirectoryIsReportedAndLoadsAsAbsent)
{
    std::filesystem::create_directories(SaveDir() / "user1" / "Sample");
    EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("cannot read Save/***/Sample"), std::string::npos) << log.Lines()[0].text;
}

}  // namespace
