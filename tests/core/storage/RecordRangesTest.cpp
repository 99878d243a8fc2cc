// Every record type is checked as it is read: numbers outside their field's
// range are clamped to the nearest valid value and logged, never wrapped or
// converted with undefined behaviour (the sanitizer build runs this table).
#include <gtest/gtest.h>

#include <cstdlib>

#include "Clock.h"

#include <functional>

#include "CatStoData.h"
#include "ClientAccumulationData.h"
#include "ClientCurrencyInfo.h"
#include "ClientDividendManager.h"
#include "ClientTlbTaskInfo.h"
#include "FakeRankStoData.h"
#include "FishStoData.h"
#include "LocalWithdrawHistory.h"
#include "TaskStoData.h"
#include "audio/SettingStoData.h"
#include "harness/StorageFixture.h"
#include "storage/StorageManager.h"
#include "timer/TimerStorageData.h"

using namespace Velkgame;
using Core::StorageManager;

namespace StorageTest {
namespace {

using RecordRangesTest = StorageFixture;

// Reads `text` as T and hands the record to `check`; false when unreadable.
template <class T>
std::function<bool(const char*, std::function<void(const T&)>)> Reader()
{
    // `check` runs only when FromJson gives a record. An unreadable text therefore makes no field
    // expectations and shows up only as the false result, which the loop at the end of the table
    // test expects to be true.
    return [](const char* text, std::function<void(const T&)> check) {
        std::string problem;
        std::optional<T> record = StorageManager::FromJson<T>(nlohmann::json::parse(text), "test record", problem);
        if (record) check(*record);
        return record.has_value();
    };
}

TEST_F(RecordRangesTest, OutOfRangeNumbersOfEveryRecordTypeAreClampedAndLogged)
{
    // Each row hides its record type behind `std::function<bool()>`, so rows for different types
    // fit in one array. Nothing is parsed while the table is built; that happens when the loop
    // calls `read`, after the trace is set and the log is cleared.
    const struct {
        const char* what;
        std::function<bool()> read;
    } cases[] = {
        {"timer: negative and huge ticks, a day past 366",
         [] {
             // The numbers come in three JSON forms: a negative integer, a floating-point number
             // and 18446744073709551615, which is 2^64-1 and fits only an unsigned 64-bit integer.
             // Each form has to be compared with the range before it is converted to the signed
             // field.
             return Reader<Core::TimerStorageData>()(
                 R"({"LastTicks":-1,"TotalTicks":1e308,"OfflineTicks":18446744073709551615,"LastDay":999,"LoginCount":2147483648})",
                 [](const Core::TimerStorageData& r) {
                     EXPECT_EQ(r.LastTicks, 0);
                     // Clamped to now, not to the year 10000: no day stays frozen until then.
                     const Engine::Ticks now = Engine::Clock::RawNow();
                     // `now` is read after the record was clamped, so the two differ by the time
                     // in between. The 60 seconds allow for a slow run, yet a value clamped to a
                     // fixed far date would still fail.
                     EXPECT_LE(std::abs(r.TotalTicks - now), 60 * Engine::TicksPerSecond);
                     EXPECT_LE(std::abs(r.OfflineTicks - now), 60 * Engine::TicksPerSecond);
                     EXPECT_EQ(r.LastDay, 366);
                     // 2147483648 is one more than an int holds. Wrapping would give -2147483648,
                     // so the expected maximum tells clamping from a plain cast.
                     EXPECT_EQ(r.LoginCount, 2147483647);
                 });
         }},
        {"fish: negative and beyond double",
         [] {
             return Reader<Cat::FishStoData>()(R"({"Num":-5,"Acc":1e308})", [](const Cat::FishStoData& r) {
                 EXPECT_EQ(r.Num, 0);
                 // 1e308 is still a finite double and parses normally. What stops it is the
                 // field's own ceiling of 1e300, which the record must hold exactly.
                 EXPECT_EQ(r.Acc, 1e300);
             });
         }},
        {"cat board: level 0, an int-overflowing counter, a float in a map",
         [] {
             return Reader<Cat::CatStoData>()(
                 R"({"CatLevel":0,"MergeNum":2147483648,"CatPool":{"1":1e308,"2":-3},"AwardDict":{"1000":-1},"LastUpdateTicks":-9})",
                 [](const Cat::CatStoData& r) {
                     // The floor belongs to the field: a level starts at 1, so 0 is already too
                     // low here, while the counters below may be 0.
                     EXPECT_EQ(r.CatLevel, 1);
                     EXPECT_EQ(r.MergeNum, 2147483647);
                     // Map values are clamped one by one under their ids: 1e308 under "1" becomes
                     // the int maximum and -3 under "2" becomes 0, and neither entry makes the
                     // record unreadable.
                     EXPECT_EQ(r.CatPool.Get(1), 2147483647);
                     EXPECT_EQ(r.CatPool.Get(2), 0);
                     EXPECT_EQ(r.AwardDict.Get(1000), 0);
                     EXPECT_EQ(r.LastUpdateTicks, 0);
                 });
         }},
        {"tasks: negative count, unknown state, day 0 to 366",
         [] {
             return Reader<Economy::TaskStoData>()(R"({"Dict":{"7":{"Num":-4,"State":9,"DayOfYear":-1}}})",
                                                   [](const Economy::TaskStoData& r) {
                                                       // Clamping reaches records nested in a dictionary.
                                                       // State 9 falls to 3, the highest one, and the day
                                                       // may be 0 here, unlike the days of the sign track
                                                       // below, which start at 1.
                                                       const auto& item = r.Dict.at("7");
                                                       EXPECT_EQ(item.Num, 0);
                                                       EXPECT_EQ(item.State, 3);
                                                       EXPECT_EQ(item.DayOfYear, 0);
                                                   });
         }},
        {"currency: -1 red points, 1e308 draw points, VIP level 0",
         [] {
             return Reader<Economy::ClientCurrencyInfo>()(
                 R"({"RedPoint":-1,"DrawPoint":1e308,"VipLevel":0,"WithdrawMoneyDailyTotal":1e300})",
                 [](const Economy::ClientCurrencyInfo& r) {
                     EXPECT_EQ(r.RedPoint, 0);
                     EXPECT_EQ(r.DrawPoint, 2147483647);
                     EXPECT_EQ(r.VipLevel, 1);
                     // This field is a float, and 1e300 lies far beyond its maximum of about
                     // 3.4e38. Converting such a double is undefined behaviour, so the value must
                     // be limited before it is narrowed.
                     EXPECT_EQ(r.WithdrawMoneyDailyTotal, std::numeric_limits<float>::max());
                 });
         }},
        {"counter: negative count and limit",
         [] {
             return Reader<Economy::ClientAccumulationData>()(R"({"Num":-2,"Limit":-2147483649})",
                                                              [](const Economy::ClientAccumulationData& r) {
                                                                  EXPECT_EQ(r.Num, 0);
                                                                  // -2147483649 is one below the int minimum. It ends
                                                                  // at 0, the field's own floor, and not at the lowest
                                                                  // int, so the field's range decides and not its
                                                                  // type's.
                                                                  EXPECT_EQ(r.Limit, 0);
                                                              });
         }},
        {"wheel: the counter's ranges",
         [] {
             return Reader<Economy::ClientDailyLuckyWheelStoData>()(R"({"Num":-2})",
                                                                    [](const Economy::ClientDailyLuckyWheelStoData& r) {
                                                                        EXPECT_EQ(r.Num, 0);
                                                                    });
         }},
        {"dividend: a flag of 5",
         [] {
             return Reader<Economy::ClientDividendInfo>()(R"({"IsFinished":5,"Price":-1})",
                                                          [](const Economy::ClientDividendInfo& r) {
                                                              // The flag is stored as a number with 1 as its
                                                              // highest value, so 5 still reads as finished.
                                                              EXPECT_EQ(r.IsFinished, 1);
                                                              EXPECT_EQ(r.Price, 0);
                                                          });
         }},
        {"track: gear position 0",
         [] {
             return Reader<Economy::ClientTlbTaskInfo>()(R"({"Progress":0,"Num":-1})",
                                                         [](const Economy::ClientTlbTaskInfo& r) {
                                                             EXPECT_EQ(r.Progress, 1);
                                                             EXPECT_EQ(r.Num, 0);
                                                         });
         }},
        {"leaderboard: a negative fortune, an int-overflowing level, ticks kept exact",
         [] {
             return Reader<Economy::FakeRankStoData>()(
                 R"({"FakeLevelList":[{"Rank":1,"Level":4294967296}],"FakeMoneyList":[{"Rank":1,"Money":-3}],"LastUpdateTicks":639335268000000000})",
                 [](const Economy::FakeRankStoData& r) {
                     // 4294967296 is 2^32, whose low 32 bits are all zero. A cast would quietly
                     // turn the huge level into 0, while clamping gives the int maximum.
                     EXPECT_EQ(r.FakeLevelList.at(0).Level, 2147483647);
                     EXPECT_EQ(r.FakeMoneyList.at(0).Money, 0);
                     // An in-range field beside clamped ones must come through unchanged.
                     EXPECT_EQ(r.LastUpdateTicks, 639335268000000000);
                 });
         }},
        {"local withdrawal history: a negative amount, a status past 8, a 64-bit id kept",
         [] {
             return Reader<Host::LocalWithdrawHistoryStoData>()(
                 R"({"cashOutMoneySucc":-100,"list":[{"id":9007199254740993,"cashOutMoney":-5,"cashOutStatus":99}]})",
                 [](const Host::LocalWithdrawHistoryStoData& r) {
                     EXPECT_EQ(r.cashOutMoneySucc, 0);
                     // 9007199254740993 is 2^53+1, the first whole number a double cannot hold.
                     // Reading it through a double would give an id ending in 992, so integers
                     // must stay integers on the way.
                     EXPECT_EQ(r.list.at(0).id, 9007199254740993);
                     EXPECT_EQ(r.list.at(0).cashOutMoney, 0);
                     EXPECT_EQ(r.list.at(0).cashOutStatus, 8);
                 });
         }},
        {"sign track: a finish day of 400",
         [] {
             return Reader<Economy::ClientTlbSignTaskInfo>()(
                 R"({"FinishDateList":[400,-1,12]})", [](const Economy::ClientTlbSignTaskInfo& r) {
                     // List elements are clamped in place, so length and order stay: 400 becomes
                     // 366, -1 becomes 1 and 12 is untouched.
                     EXPECT_EQ(r.FinishDateList, (std::vector<int>{366, 1, 12}));
                 });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the lines of an earlier row would satisfy the two log checks below for a
        // row that logged nothing.
        log.Clear();
        EXPECT_TRUE(c.read());
        EXPECT_TRUE(log.Contains("is out of range, clamped to")) << "each change is logged";
        // "test record" is the name Reader passes to FromJson, so the log line tells which record
        // was changed.
        EXPECT_TRUE(log.Contains("test record"));
    }
}

TEST_F(RecordRangesTest, ValuesInRangeAreKeptExactlyAndWithoutALogLine)
{
    // The day and the login count sit exactly on their upper limits, which belong to the range.
    // The ticks are not a multiple of 128, the step between doubles of this size, so a detour
    // through double would change them.
    const char* text =
        R"({"TotalTicks":638712345678901234,"LastTicks":638712345678901234,"LastDay":366,"LoginCount":2147483647})";
    std::string problem;
    auto record = StorageManager::FromJson<Core::TimerStorageData>(nlohmann::json::parse(text), "r", problem);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TotalTicks, 638712345678901234);
    EXPECT_EQ(record->LoginCount, 2147483647);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RecordRangesTest, NumbersWhereARecordHasNoneAreHeldToTheIntRangeAndWrongTypesAreUnreadable)
{
    std::string problem;
    // A switch record has no number; a number in a bool field is a type error.
    EXPECT_FALSE(
        StorageManager::FromJson<Core::SettingStoData>(nlohmann::json::parse(R"({"IsMusicOn":1e308})"), "r", problem));
    // A wrong type is not clamped: there is no record at all, and the reason comes back through
    // `problem`.
    EXPECT_FALSE(problem.empty());
    // Through the storage: a stored record with a clamped field loads clamped.
    WriteFile(SaveDir() / "user1" / "ClientCurrency", R"({"RedPoint":-1,"DrawPoint":5})");
    auto loaded = StorageManager::LoadLocalDefault<Economy::ClientCurrencyInfo>("user1", "ClientCurrency");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->RedPoint, 0);
    EXPECT_EQ(loaded->DrawPoint, 5);
    // The line gives the record, the field and the value as it stood in the file, with the user's
    // folder masked as `***`.
    EXPECT_TRUE(log.Contains("Save/***/ClientCurrency: RedPoint = -1"));
}

}  // namespace
}  // namespace StorageTest
