// The board and the fish follow the current user: a load after the id
// changes writes the old user's pending gains to the old user's folder,
// then reads the new user's records (a new player's when there are none),
// and leaves the old user's records as they were.
#include <gtest/gtest.h>

#include "CatModelFixture.h"
#include "storage/CurrentUser.h"

namespace CatModelTest {
namespace {

using Velkgame::Core::CurrentUser;

class BoardUsersTest : public CatModelFixture {
protected:
    void SetUp() override
    {
        CatModelFixture::SetUp();
        LoadShippedTables();
        OverrideGlobals({{"fish_init_num", "300"}});
    }

    static void LoadBoardAndFish()
    {
        CatManager::Instance().LoadData();
        FishManager::Instance().LoadData();
    }
};

TEST_F(BoardUsersTest, ALoadAfterTheIdChangesKeepsEachUsersBoardAndFishInTheirOwnFolder)
{
    LoadBoardAndFish();
    CatManager::Instance().AddNewCat(1);
    FishManager::Instance().IncreaseNum(1000);  // within the save interval: not written yet
    const std::size_t firstBoardCats = CatManager::Instance().CatPool().Items().size();
    ASSERT_EQ(firstBoardCats, 2u);
    const auto firstBoard = StoredRecord("Cat");
    ASSERT_TRUE(firstBoard);

    CurrentUser::SetId("bob");
    LoadBoardAndFish();
    EXPECT_EQ((*StoredRecord("Gold"))["Num"].get<double>(), 1300) << "user1's gain written for user1 first";
    EXPECT_EQ(StoredRecord("Cat"), firstBoard);
    EXPECT_EQ(FishManager::Instance().FishNum(), 300) << "bob starts as a new player";
    EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), 1u);
    ASSERT_TRUE(StoredRecord("Cat", "bob"));
    EXPECT_EQ((*StoredRecord("Cat", "bob"))["CatPool"].size(), 1u);

    FishManager::Instance().IncreaseNum(5);
    FishManager::Instance().SaveData();
    EXPECT_EQ((*StoredRecord("Gold", "bob"))["Num"].get<double>(), 305);
    EXPECT_EQ((*StoredRecord("Gold"))["Num"].get<double>(), 1300);

    CurrentUser::SetId("user1");
    LoadBoardAndFish();
    EXPECT_EQ(FishManager::Instance().FishNum(), 1300);
    EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), firstBoardCats);
}

}  // namespace
}  // namespace CatModelTest
