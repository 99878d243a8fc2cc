// What the host's account server reports about the player: the user record,
// the withdraw gears (installed as the withdraw table), the server-side
// video coin counters and the withdrawal history, each update announced on
// the bus. Always in local mode, the player is the default user "user1";
// with a host application, nobody (an empty id, under which nothing is
// stored) until the host's account data names the user. Every per-user
// record is keyed on UserID(), which is core's CurrentUser, set here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AccountRecords.h"
#include "UserPortraitManager.h"
#include "WithdrawHistoryRecords.h"
#include "events/UserEvents.h"
#include "storage/CurrentUser.h"

namespace Velkgame::Host {

class UserManager {
public:
    static constexpr std::string_view TAG = "[UserManager]";
    static constexpr std::string_view DefaultUserId = Core::CurrentUser::DefaultId;
    static constexpr std::string_view DefaultUserName = "user.default_name";
    static constexpr std::string_view DefaultUserPortraitUrl = "";
    static constexpr std::string_view ServerVideoCoinType_DrawVideoPoint = "cash_out_coin";
    static constexpr std::string_view ServerVideoCoinType_SignVideoPoint = "sign_in_coin";
    static constexpr std::string_view ServerVideoCoinType_CashTaskVideoPoint = "real_money_task_coin";

    using ServerVideoCoinRespEvent = Velkgame::Core::ServerVideoCoinRespEvent;
    using ServerWithdrawConfigRespEvent = Velkgame::Core::ServerWithdrawConfigRespEvent;
    using ServerWithdrawHistoryRespEvent = Velkgame::Core::ServerWithdrawHistoryRespEvent;

    UserManager() = delete;

    // The account's values, or the defaults without account data.
    static std::string UserID();
    static std::string UserName();
    static std::string UserPortraitUrl();
    static std::shared_ptr<const PortraitPicture> UserPortrait();
    static int ServerSignProgress();
    // amountNow of that coin type; -1 without account data or without that type.
    static int DrawVideoPoint();
    static int SignVideoPoint();
    static int CashTaskVideoPoint();
    // The kept history's list; null without a history.
    static const std::vector<CashOutDetail>* HistoryWithdrwawList();

    // The data of a successful user-info answer. Refused whole, with an
    // error line, when it is null, lacks userInfo or repeats a coin type.
    static void InitUserInfo(const GetUserInfoApiBean* info);
    static void InitHistoryInfo(std::optional<CashOutRecordListApiBean> info);
    static void UpdateSeverVideoCoin(std::string_view coinType, int amountNow);
    // Drops the account data, the coin counters and the history: the
    // player is "user1" in local mode, nobody with a host application.
    static void ClearUserData();

    // As if account data carrying only this user id had arrived; absent
    // drops the account data.
    static void SetServerUserId(std::optional<std::string> userId);
};

}  // namespace Velkgame::Host
