#include "UserManager.h"

#include <map>
#include <set>
#include <utility>

#include "HostScreens.h"
#include "SdkManager.h"
#include "StaticState.h"
#include "Strings.h"
#include "TableError.h"
#include "WithdrawGears.h"
#include "log/ZLog.h"
#include "storage/CurrentUser.h"
#include "storage/RecordOwners.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Host {
namespace {

using CoinDict = std::map<std::string, UserCoinInfoDTO, std::less<>>;

// An empty s_coinInfo means no coin data was taken in yet; an empty map means an answer came
// without coins. CoinAmount gives -1 for both.
struct AccountState {
    std::optional<GetUserInfoApiBean> s_info;
    std::optional<CoinDict> s_coinInfo;
    std::optional<CashOutRecordListApiBean> s_historyInfo;
};

AccountState& A()
{
    static AccountState s_state;
    // The reset is registered once, on first use. It empties the state directly, without the
    // record saving that ReplaceAccount does.
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { A() = AccountState{}; }), true);
    return s_state;
}

// Points into the stored answer, so do not keep the result across a ReplaceAccount call.
const UserInfoDTO* UserInfo() { return A().s_info && A().s_info->userInfo ? &*A().s_info->userInfo : nullptr; }

// The user id without account data: local mode's one player, or nobody
// while a host application has no user logged in.
std::string NoAccountId() { return SdkManager::IsLocalDebug ? std::string(UserManager::DefaultUserId) : std::string(); }

// Replaces the account data and with it the records' user id; a change of
// user id saves the loaded records under the old id and reloads them under
// the new one, so no write carries one user's data into another's folder.
// Before any record has loaded there is nothing to carry, and nothing is
// stored for nobody: no user's records are saved or loaded for an empty id.
void ReplaceAccount(std::optional<GetUserInfoApiBean> info)
{
    const std::string before = UserManager::UserID();
    const std::string after = info && info->userInfo ? info->userInfo->userId : NoAccountId();
    if (before != after) {
        // The kept history is the old user's: the next visit asks for the new one's.
        A().s_historyInfo.reset();
        SdkManager::SetIsWithdrawHistoryChanged(true);
    }
    if (before == after || !Core::RecordOwners::AnyLoaded()) {
        A().s_info = std::move(info);
        Core::CurrentUser::SetId(after);
        return;
    }
    Core::ZLog::D(UserManager::TAG, "user id changes; records saved for the old id, loaded for the new one");
    if (!before.empty()) Core::RecordOwners::SaveAll();
    A().s_info = std::move(info);
    Core::CurrentUser::SetId(after);
    if (after.empty()) {
        Core::ZLog::D(UserManager::TAG, "no user logged in; no records are stored until the next login");
        return;
    }
    Core::RecordOwners::ReloadAll();
}

int CoinAmount(std::string_view coinType)
{
    // -1 means the amount is unknown, which keeps it apart from a real 0.
    if (!A().s_coinInfo) return -1;
    auto found = A().s_coinInfo->find(coinType);
    return found == A().s_coinInfo->end() ? -1 : found->second.amountNow;
}

// The first coin type listed twice, or empty.
std::string RepeatedCoinType(const std::vector<UserCoinInfoDTO>& coins)
{
    // The views refer to strings inside `coins`, which outlives the set, so nothing is copied.
    std::set<std::string_view> seen;
    for (const UserCoinInfoDTO& coin : coins) {
        if (!seen.insert(coin.coinType).second) return coin.coinType;
    }
    return {};
}

void ParseWithdrawDict()
{
    const auto& gears = A().s_info->cashOutSettingList;
    if (!gears) {
        Core::ZLog::E(UserManager::TAG, "ParseWithdrawDict; s_info.cashOutSettingList==null");
    } else {
        try {
            Core::TableManager::CacheTable<Records::WithdrawTableDataItem>(BuildWithdrawRows(*gears));
        } catch (const Records::TableError& e) {
            // Repeated gear ids: the withdraw table keeps its rows.
            Core::ZLog::E(UserManager::TAG, std::string("ParseWithdrawDict; gears refused: ") + e.what());
        }
    }
    UserManager::ServerWithdrawConfigRespEvent::NotifyEvent();
}

void ParseCoinDict()
{
    // Starts a fresh map even when the answer lists no coins, so counters from an earlier account
    // cannot linger.
    A().s_coinInfo.emplace();
    const auto& coins = A().s_info->userCoinInfo;
    if (!coins) return;
    for (const UserCoinInfoDTO& coin : *coins) {
        A().s_coinInfo->emplace(coin.coinType, coin);
        // Sent after the coin is stored, so a listener can already read the new amount; coins
        // later in the list are not stored yet.
        UserManager::ServerVideoCoinRespEvent::NotifyEvent(coin.coinType);
    }
}

}  // namespace

// The account's id is kept where the records below the account read it.
std::string UserManager::UserID() { return Core::CurrentUser::Id(); }

std::string UserManager::UserName()
{
    const UserInfoDTO* user = UserInfo();
    return user ? user->account : Engine::Strings::Get(DefaultUserName);
}

std::string UserManager::UserPortraitUrl()
{
    const UserInfoDTO* user = UserInfo();
    return user ? user->headImgUrl : std::string(DefaultUserPortraitUrl);
}

std::shared_ptr<const PortraitPicture> UserManager::UserPortrait()
{
    return UserPortraitManager::GetPortrait(UserPortraitUrl());
}

int UserManager::ServerSignProgress()
{
    const UserInfoDTO* user = UserInfo();
    // Falls back to 0 days, unlike the coin counters, which use -1.
    return user ? user->userSignContinuityDays : 0;
}

int UserManager::DrawVideoPoint() { return CoinAmount(ServerVideoCoinType_DrawVideoPoint); }

int UserManager::SignVideoPoint() { return CoinAmount(ServerVideoCoinType_SignVideoPoint); }

int UserManager::CashTaskVideoPoint() { return CoinAmount(ServerVideoCoinType_CashTaskVideoPoint); }

const std::vector<CashOutDetail>* UserManager::HistoryWithdrwawList()
{
    const auto& history = A().s_historyInfo;
    // Null when no history has arrived or it came without a list. The pointer refers to stored
    // data that the next InitHistoryInfo or ClearUserData replaces.
    return history && history->list ? &*history->list : nullptr;
}

void UserManager::InitUserInfo(const GetUserInfoApiBean* info)
{
    Core::ZLog::D(TAG, "InitUserInfo");
    if (!info) {
        Core::ZLog::E(TAG, "InitUserInfo; info==null");
        return;
    }
    // The answer is expected to name the user and each coin type once; an
    // answer that does not would key the player's records on nobody or
    // make a coin counter ambiguous, so it is refused whole.
    if (!info->userInfo) {
        Core::ZLog::E(TAG, "InitUserInfo; info.userInfo==null");
        return;
    }
    // An answer without an id would key every later save on nobody.
    if (info->userInfo->userId.empty()) {
        Core::ZLog::E(TAG,
                      "InitUserInfo; info.userInfo.userId is empty; answer refused, the user id stays " + UserID());
        return;
    }
    if (info->userCoinInfo) {
        if (std::string repeated = RepeatedCoinType(*info->userCoinInfo); !repeated.empty()) {
            Core::ZLog::E(TAG, "InitUserInfo; repeated coinType = " + repeated);
            return;
        }
    }
    ReplaceAccount(*info);
    ParseWithdrawDict();
    ParseCoinDict();
    UserPortraitManager::Download(UserPortraitUrl());
}

void UserManager::InitHistoryInfo(std::optional<CashOutRecordListApiBean> info)
{
    Core::ZLog::D(TAG, "InitHistoryInfo");
    A().s_historyInfo = std::move(info);
    Core::ServerWithdrawHistoryRespEvent::NotifyEvent();
}

void UserManager::UpdateSeverVideoCoin(std::string_view coinType, int amountNow)
{
    auto& coins = A().s_coinInfo;
    auto found = coins ? coins->find(coinType) : CoinDict::iterator{};
    if (!coins || found == coins->end()) {
        Core::ZLog::E(TAG, "UpdateSeverVideoCoin; unknown coinType = " + std::string(coinType));
        return;
    }
    found->second.amountNow = amountNow;
    Core::ServerVideoCoinRespEvent::NotifyEvent(found->second.coinType);
    if (found->second.coinType == ServerVideoCoinType_DrawVideoPoint) HostScreens::OpenDrawPointGetUI(1);
}

void UserManager::ClearUserData()
{
    // Going back to the default id saves the leaving player's records first. The coins and history
    // are then dropped without an event.
    ReplaceAccount(std::nullopt);
    A().s_coinInfo.reset();
    A().s_historyInfo.reset();
}

void UserManager::SetServerUserId(std::optional<std::string> userId)
{
    if (!userId) {
        ClearUserData();
        return;
    }
    // Stores an account that has only an id. The coin counters, history and withdraw table stay as
    // they are, since no parse step runs.
    GetUserInfoApiBean info;
    info.userInfo.emplace().userId = std::move(*userId);
    ReplaceAccount(std::move(info));
}

}  // namespace Velkgame::Host
