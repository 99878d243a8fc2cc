// The account-data events published by UserManager. UserManager exposes them
// as its nested event classes:
//
//   class UserManager {
//   public:
//       using ServerVideoCoinRespEvent = Velkgame::Core::ServerVideoCoinRespEvent;
//       using ServerWithdrawConfigRespEvent = Velkgame::Core::ServerWithdrawConfigRespEvent;
//       using ServerWithdrawHistoryRespEvent = Velkgame::Core::ServerWithdrawHistoryRespEvent;
//       ...
//   };
//
// Each alias and its class are one type, so they reach the same subscribers.
#pragma once

#include <string>
#include <utility>

#include "events/SharedEvent.h"

namespace Velkgame::Core {

// A video coin of the account changed; ServerVideoCoinType names which one
// ("cash_out_coin", "sign_in_coin" or "real_money_task_coin").
class ServerVideoCoinRespEvent final : public SharedEvent<ServerVideoCoinRespEvent> {
public:
    const std::string& ServerVideoCoinType() const { return _serverVideoCoinType; }

    static void NotifyEvent(std::string serverVideoCoinType)
    {
        Instance()._serverVideoCoinType = std::move(serverVideoCoinType);
        SharedEvent::NotifyEvent();
    }

private:
    std::string _serverVideoCoinType;
};

// The withdraw table was rebuilt from the account data. Only NotifyEvent
// reaches its shared object.
class ServerWithdrawConfigRespEvent final : public SharedEvent<ServerWithdrawConfigRespEvent> {
private:
    using SharedEvent::Instance;
};

// The withdrawal history was loaded; only the shared instance exists.
class ServerWithdrawHistoryRespEvent final : public SharedEvent<ServerWithdrawHistoryRespEvent> {
    friend class SharedEvent<ServerWithdrawHistoryRespEvent>;
    ServerWithdrawHistoryRespEvent() = default;
};

}  // namespace Velkgame::Core
