// A reward action whose commit fails pays nothing and shows no award panel:
// memory returns to what the disk holds, no later save persists part of it,
// and once the disk works again the same action pays once, with all its
// records together, and shows what it paid.
#include <gtest/gtest.h>

#include <functional>

#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "IHostScreens.h"
#include "seam/Seam.h"
#include "storage/AtomicFile.h"
#include "storage/CurrentUser.h"
#include "storage/RecordJournal.h"
#include "storage/RecordOwners.h"
#include "storage/StorageManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;

// The award panels the economy opens, counted.
class PanelCounter final : public Velkgame::Host::IHostScreens {
public:
    explicit PanelCounter(int& opened) : _opened(opened) {}
    void ShowTip(std::string) override {}
    void ShowLoadingMask() override {}
    void HideLoadingMask() override {}
    void OpenAgreement(int) override {}
    void OpenLoginAfterLogout() override {}
    void OpenRedPointGetUI(int) override { ++_opened; }
    void OpenDrawPointGetUI(int) override {}
    void OpenWithdrawPrepareUI(Velkgame::Records::ClientWithdrawType) override {}

private:
    int& _opened;
};

// The economy's records as the game registers them.
class EconomyOwner final : public RecordOwner {
public:
    void Load() override { ClientDataManager::InitData(); }
    void Save() override { ClientDataManager::SaveAll(); }
    bool IsLoaded() const override { return ClientDataManager::CurrencyManager().IsLoaded(); }
};

class FailedCommitTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        Seam<Velkgame::Host::IHostScreens>::Install(std::make_unique<PanelCounter>(panels));
        RecordOwners::Register(RecordOwners::Stage::AfterTables, _owner);
        _owner.Load();
    }
    // Folders where the journal and each record's temp file go, after the
    // user folder was checked: every write fails, of a batch or of one record.
    static std::vector<std::filesystem::path> Blockers()
    {
        std::vector<std::filesystem::path> paths{StorageManager::UserDirectory(CurrentUser::Id()) /
                                                 RecordJournal::FileName};
        for (const char* key : {"ClientCurrency", "ClientNewbeeRP", "ClientDailyReceiveRP", "ClientDailySkyRP"}) {
            paths.push_back(AtomicFile::TempPathOf(StorageManager::RecordPath(CurrentUser::Id(), key)));
        }
        return paths;
    }
    static void BreakTheDisk()
    {
        for (const auto& path : Blockers()) std::filesystem::create_directories(path / "x");
    }
    static void MendTheDisk()
    {
        for (const auto& path : Blockers()) std::filesystem::remove_all(path);
    }

    int panels = 0;

private:
    EconomyOwner _owner;
};

struct ActionCase {
    const char* what;
    // What the action needs, saved before it.
    std::function<void()> prepare;
    std::function<void()> act;
    // What the action uses up (a count, a flag as 0/1, the deposit).
    std::function<int()> used;
};

TEST_F(FailedCommitTest, ARewardWhoseCommitFailsPaysNothingAndPaysOnceWhenTheDiskWorks)
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    const std::vector<ActionCase> cases{
        {"the newcomer packet", [] {}, [] { ClientDataManager::NewbeeRPManager().Claim(); },
         [] { return ClientDataManager::NewbeeRPManager().IsNewbee() ? 0 : 1; }},
        {"the daily receive packet", [] {}, [] { ClientDataManager::DailyReceiveRPManager().RequestAward(); },
         [] { return ClientDataManager::DailyReceiveRPManager().Num(); }},
        {"the sky packet", [] {}, [] { ClientDataManager::DailySkyRPManager().RequestAward(); },
         [] { return ClientDataManager::DailySkyRPManager().Num(); }},
        {"the piggy bank",
         [&currency] {
             currency.LocalAddDepositNum();
             currency.SaveLocally();
         },
         [&currency] { currency.LocalRequestExchangeDeposit(); }, [&currency] { return currency.DepositPoint(); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        MendTheDisk();
        c.prepare();
        const float before = currency.RedPoint();
        const int usedBefore = c.used();

        panels = 0;
        BreakTheDisk();
        c.act();
        EXPECT_EQ(panels, 0) << "nothing paid, nothing shown";
        EXPECT_FLOAT_EQ(currency.RedPoint(), before) << "memory is as the disk is";
        EXPECT_EQ(c.used(), usedBefore);
        // Saves as play goes on, once the disk works, carry nothing of the failed action.
        MendTheDisk();
        ClientDataManager::SaveAll();
        ClientDataManager::Exit();
        ClientDataManager::InitData();
        EXPECT_FLOAT_EQ(currency.RedPoint(), before);
        EXPECT_EQ(c.used(), usedBefore);

        c.act();
        EXPECT_EQ(panels, 1) << "what was paid is shown";
        EXPECT_GT(currency.RedPoint(), before);
        EXPECT_NE(c.used(), usedBefore);
        const float paid = currency.RedPoint();
        const int usedAfter = c.used();
        // A restart reads both together.
        ClientDataManager::Exit();
        ClientDataManager::InitData();
        EXPECT_FLOAT_EQ(currency.RedPoint(), paid);
        EXPECT_EQ(c.used(), usedAfter);
    }
    EXPECT_TRUE(StorageManager::TakeUnsavedNotice());
    EXPECT_FALSE(StorageManager::TakeUnsavedNotice()) << "told once";
}

}  // namespace
}  // namespace EconomyTest
