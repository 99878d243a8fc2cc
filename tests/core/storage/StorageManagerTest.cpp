// Records on disk: where they go, what the JSON looks like, records the
// original phone game wrote, users side by side, and clearing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "harness/StorageFixture.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"

using namespace Velkgame::Core;
using StorageTest::SampleStoData;

namespace {

using StorageManagerTest = StorageTest::StorageFixture;

TEST_F(StorageManagerTest, FirstRunLoadsNothingAndTheFirstSaveCreatesTheUserDirectoryAndFile)
{
    EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", LocalStorageKeys::CatStoKey));
    // A load that finds nothing must not create folders on the way.
    EXPECT_FALSE(std::filesystem::exists(SaveDir()));

    SampleStoData data;
    data.Count = 3;
    ASSERT_TRUE(StorageManager::SaveLocalDefault("user1", LocalStorageKeys::CatStoKey, data));

    EXPECT_TRUE(std::filesystem::is_regular_file(SaveDir() / "user1" / "Cat"));
    EXPECT_EQ(StorageManager::RecordPath("user1", "Cat"), SaveDir() / "user1" / "Cat");
    // The whole listing is compared, so a stray file beside the record would fail the test.
    EXPECT_EQ(Entries(SaveDir() / "user1"), std::vector<std::string>{"Cat"}) << "no temporary file is left";
    EXPECT_EQ(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Cat"), data);
}

TEST_F(StorageManagerTest, TheFileHoldsOneJsonObjectKeyedByFieldNamesWithExactTicks)
{
    SampleStoData data;
    // The largest 64-bit value has no exact double: it would round up to 9223372036854775808.
    // Finding every digit in the text shows that ticks are written as integers.
    data.TotalTicks = std::numeric_limits<std::int64_t>::max();
    data.Counters[1001] = 3;
    data.Counters[-5] = 2;
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));

    const std::string text = ReadFile(SaveDir() / "user1" / "Sample");
    EXPECT_NE(text.find("\"TotalTicks\":9223372036854775807"), std::string::npos) << text;
    // The ids become string keys in sorted order, so -5 comes before 1001 although it was added
    // second.
    EXPECT_NE(text.find("\"Counters\":{\"-5\":2,\"1001\":3}"), std::string::npos) << text;
    // `IsOn` is not set above, so a field that still has its default is written too.
    EXPECT_NE(text.find("\"IsOn\":true"), std::string::npos) << text;
    ASSERT_FALSE(text.empty());
    // 0xEF is the first byte of the UTF-8 byte-order mark. The cast matters where char is signed:
    // the byte would then read as -17 and never equal 0xEF, and the check could not fail.
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << "no byte-order mark";

    auto loaded = StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->TotalTicks, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(loaded->Counters.Get(1001), 3);
    EXPECT_EQ(loaded->Counters.Get(-5), 2);
    EXPECT_EQ(loaded->Counters.Get(42), 0) << "an id that is absent reads as 0";
}

TEST_F(StorageManagerTest, ARecordWrittenByThePhoneGameLoadsWithDefaultsForMissingKeysAndUnknownKeysIgnored)
{
    // Json.NET's form: compact, integers as integers, floats with a fraction,
    // dictionaries of ids as objects; keys a newer version added, none of
    // the keys an older one lacked.
    WriteFile(SaveDir() / "user1" / "Sample",
              "{\"TotalTicks\":638712345678901234,\"Ratio\":0.25,\"Gold\":1.5E+20,\"IsOn\":false,"
              "\"Days\":[355,356],\"Counters\":{\"7\":12},\"LastDay\":355,\"Extra\":{\"a\":[1,2]}}");

    // One load covers ticks too long for a double, a float written with a capital exponent, a list
    // and a dictionary of ids.
    auto loaded = StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->TotalTicks, 638712345678901234);
    EXPECT_FLOAT_EQ(loaded->Ratio, 0.25f);
    EXPECT_DOUBLE_EQ(loaded->Gold, 1.5e20);
    EXPECT_FALSE(loaded->IsOn);
    EXPECT_EQ(loaded->Days, (std::vector<int>{355, 356}));
    EXPECT_EQ(loaded->Counters.Get(7), 12);
    EXPECT_EQ(loaded->Count, 7) << "missing key keeps the default";
    EXPECT_EQ(loaded->Name, "cat") << "missing key keeps the default";
    // Neither the absent keys nor the unknown `Extra` object count as damage, so nothing is
    // logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageManagerTest, EmptyFileAndNullRecordLoadAsAbsentAndAreKept)
{
    // An empty file is not valid JSON, yet it is treated like `null`: no record, no error and no
    // renaming. The listing below shows that the file stays under its own name.
    for (const char* text : {"", "null"}) {
        SCOPED_TRACE(std::string("text: '") + text + "'");
        WriteFile(SaveDir() / "user1" / "Sample", text);
        EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"));
        EXPECT_EQ(Entries(SaveDir() / "user1"), std::vector<std::string>{"Sample"});
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(StorageManagerTest, UsersHaveTheirOwnRecords)
{
    SampleStoData first;
    first.Count = 1;
    SampleStoData second;
    second.Count = 2;
    ASSERT_TRUE(StorageManager::SaveLocalDefault("user1", "Cat", first));
    // user1 already has a Cat record at this point, so finding nothing shows that the lookup
    // depends on the user as well as the key.
    EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("10086", "Cat"));
    ASSERT_TRUE(StorageManager::SaveLocalDefault("10086", "Cat", second));

    EXPECT_EQ(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Cat")->Count, 1);
    EXPECT_EQ(StorageManager::LoadLocalDefault<SampleStoData>("10086", "Cat")->Count, 2);
    // Each user has a folder named after the id; "10086" comes first because digits sort before
    // letters.
    EXPECT_EQ(Entries(SaveDir()), (std::vector<std::string>{"10086", "user1"}));
}

TEST_F(StorageManagerTest, ClearingRemovesOneRecordOrTheWholeUser)
{
    // The text is passed ready-made instead of being serialized from a record, since only the
    // presence of the files matters here.
    for (const char* key : {"Cat", "Gold", "Task"}) ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", key, "{}"));
    ASSERT_TRUE(StorageManager::SaveInLocalFile("other", "Cat", "{}"));

    StorageManager::ClearLocalDefault("user1", "Gold");
    EXPECT_EQ(Entries(SaveDir() / "user1"), (std::vector<std::string>{"Cat", "Task"}));
    StorageManager::ClearUserLocalStorage("user1", "Gold");  // already gone: nothing happens

    StorageManager::ClearAllUserLocalStorage("user1");
    // The user's folder goes together with the records in it, while the other user's folder stays.
    EXPECT_EQ(Entries(SaveDir()), std::vector<std::string>{"other"});
    // Covers the second clearing of Gold as well: removing a record that is already gone is not an
    // error.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageManagerTest, AnEmptyUserIdIsRefusedWithTheLoggedReason)
{
    struct Case {
        std::function<void()> call;
        const char* line;
    };
    // Saving through SaveLocalDefault logs the name SaveInLocalFile, and LoadLocalDefault logs
    // LoadFromLocalFile. The expected lines follow that, so all four calls share two texts.
    const std::vector<Case> cases = {
        {[] { EXPECT_FALSE(StorageManager::SaveInLocalFile("", "Cat", "{}")); },
         "ZZ[StorageManager]: SaveInLocalFile; userId==null"},
        {[] { EXPECT_FALSE(StorageManager::SaveLocalDefault("", "Cat", SampleStoData{})); },
         "ZZ[StorageManager]: SaveInLocalFile; userId==null"},
        {[] { EXPECT_FALSE(StorageManager::LoadFromLocalFile("", "Cat")); },
         "ZZ[StorageManager]: LoadFromLocalFile; userId==null"},
        {[] { EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("", "Cat")); },
         "ZZ[StorageManager]: LoadFromLocalFile; userId==null"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.call();
        // Stops the test here if the count is wrong, because the next lines read element 0.
        // Exactly one line also means that a call passing through two functions reports the
        // refusal once.
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    }
    // The refusal comes before any disk work: with an empty id not even the save folder is
    // created.
    EXPECT_FALSE(std::filesystem::exists(SaveDir()));
}

}  // namespace
