// Open parameters: values by type and key, defaults when absent, one put
// per key and type, nulls ignored, and a reset that empties everything.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StaticState.h"
#include "ui/UIExtraParam.h"

namespace {

using Velkgame::Core::DuplicateExtraKeyError;
using Velkgame::Core::UIExtraParam;

// Exercises the typed parameter set that screens are opened with, where a value is found by its
// type and key together. Each test borrows a set with GetInstance, and the set returns to its pool
// when the pointer leaves scope. That happens before TearDown resets the static state.
class UIExtraParamTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::StaticState::ResetAll(); }
};

TEST_F(UIExtraParamTest, KeepsValuesApartByType)
{
    auto param = UIExtraParam::GetInstance();
    param->PutExtra("isFromLogout", true);
    param->PutExtra("type", 2);
    param->PutExtra("progress", 0.5f);
    // A C string is stored as std::string and has to be read back as that type.
    param->PutExtra("text", "请稍候");
    param->PutExtra("id", 7);
    // The same key under another type is another value.
    param->PutExtra("id", std::string("seven"));

    EXPECT_TRUE(param->GetExtra<bool>("isFromLogout"));
    EXPECT_EQ(param->GetExtra<int>("type"), 2);
    EXPECT_EQ(param->GetExtra<float>("progress"), 0.5f);
    EXPECT_EQ(param->GetExtra<std::string>("text"), "请稍候");
    EXPECT_EQ(param->GetExtra<int>("id"), 7);
    EXPECT_EQ(param->GetExtra<std::string>("id"), "seven");
    EXPECT_TRUE(param->HasExtra<int>("type"));
    // The lookup does not convert: an int stored under a key is not seen as a float.
    EXPECT_FALSE(param->HasExtra<float>("type"));
}

TEST_F(UIExtraParamTest, AbsentValuesReadAsTheirTypesDefault)
{
    auto param = UIExtraParam::GetInstance();
    param->PutExtra("type", 1);
    EXPECT_FALSE(param->GetExtra<bool>("isFromLogout"));
    EXPECT_EQ(param->GetExtra<int>("helpId"), 0);         // map there, key not
    EXPECT_EQ(param->GetExtra<float>("progress"), 0.0f);  // no map of the type
    EXPECT_EQ(param->GetExtra<std::string>("tipText"), "");
    // The default is an empty function, which throws when called, so a reader must test it first.
    EXPECT_FALSE(param->GetExtra<std::function<void()>>("callback"));
}

TEST_F(UIExtraParamTest, ASecondPutOfAKeyFailsAndKeepsTheFirst)
{
    auto param = UIExtraParam::GetInstance();
    param->PutExtra("catId", 3);
    // The duplicate is refused before anything is written, which is why 3 is still there below.
    EXPECT_THROW(param->PutExtra("catId", 4), DuplicateExtraKeyError);
    EXPECT_EQ(param->GetExtra<int>("catId"), 3);
}

TEST_F(UIExtraParamTest, NullValuesAreIgnored)
{
    auto param = UIExtraParam::GetInstance();
    param->PutExtra("callback", std::function<void()>{});
    // The cast gives the null a type, so the put can tell that a string was meant.
    param->PutExtra("text", static_cast<const char*>(nullptr));
    param->PutExtra("object", std::shared_ptr<int>{});
    EXPECT_FALSE(param->HasExtra<std::function<void()>>("callback"));
    EXPECT_FALSE(param->HasExtra<std::string>("text"));
    EXPECT_FALSE(param->HasExtra<std::shared_ptr<int>>("object"));
    // So a real value can still be put afterwards.
    int called = 0;
    param->PutExtra("callback", std::function<void()>([&] { ++called; }));
    // Had the empty function above taken the key, the put before this line would have thrown
    // DuplicateExtraKeyError.
    param->GetExtra<std::function<void()>>("callback")();
    EXPECT_EQ(called, 1);
}

TEST_F(UIExtraParamTest, ResetEmptiesEverySoKeysCanBePutAgain)
{
    auto param = UIExtraParam::GetInstance();
    param->PutExtra("text", "a");
    param->PutExtra("num", 1);
    param->Reset();
    EXPECT_FALSE(param->HasExtra<std::string>("text"));
    EXPECT_FALSE(param->HasExtra<int>("num"));
    // A key that survived the reset would make this put throw, so it proves more than the HasExtra
    // checks.
    EXPECT_NO_THROW(param->PutExtra("num", 2));
    EXPECT_EQ(param->GetExtra<int>("num"), 2);
}

TEST_F(UIExtraParamTest, PooledSetsComeBackEmpty)
{
    UIExtraParam* first = nullptr;
    {
        auto param = UIExtraParam::GetInstance();
        param->PutExtra("text", "left over");
        // Kept for its address alone, since the set goes back to the pool at the end of this
        // block.
        first = param.get();
    }
    auto again = UIExtraParam::GetInstance();
    EXPECT_EQ(again.get(), first);  // the pool lent the same set again
    EXPECT_FALSE(again->HasExtra<std::string>("text"));
}

}  // namespace
