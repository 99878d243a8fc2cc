// The account server's user-info answer as the host forwards it: the user
// record, the withdraw gears offered to this user and the video coin
// counters. JSON keys are the field names.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "RecordField.h"

namespace Velkgame::Core {

struct UserInfoDTO {
    int id = 0;
    std::string userId;
    std::string jqDeviceId;
    int loginType = 0;
    std::string account;
    std::string headImgUrl;
    std::string createTime;
    std::string updateTime;
    int userSignContinuityDays = 0;

    static constexpr auto Fields()
    {
        using T = UserInfoDTO;
        return std::tuple{Field("id", &T::id),
                          Field("userId", &T::userId),
                          Field("jqDeviceId", &T::jqDeviceId),
                          Field("loginType", &T::loginType),
                          Field("account", &T::account),
                          Field("headImgUrl", &T::headImgUrl),
                          Field("createTime", &T::createTime),
                          Field("updateTime", &T::updateTime),
                          Field("userSignContinuityDays", &T::userSignContinuityDays)};
    }
};

// One withdraw gear of the server.
struct WithdrawConfDTO {
    int id = 0;
    int cashOutType = 0;
    std::string cashOutTypeName;
    int cashOutTypeNode = 0;
    int cashOutMoney = 0;
    float cashOutMoneyDouble = 0;  // yuan, narrowed from the server's double
    int cashOutCoin = 0;
    int status = 0;
    std::string statusDesc;

    static constexpr auto Fields()
    {
        using T = WithdrawConfDTO;
        return std::tuple{Field("id", &T::id),
                          Field("cashOutType", &T::cashOutType),
                          Field("cashOutTypeName", &T::cashOutTypeName),
                          Field("cashOutTypeNode", &T::cashOutTypeNode),
                          Field("cashOutMoney", &T::cashOutMoney),
                          Field("cashOutMoneyDouble", &T::cashOutMoneyDouble),
                          Field("cashOutCoin", &T::cashOutCoin),
                          Field("status", &T::status),
                          Field("statusDesc", &T::statusDesc)};
    }
};

// One server-side video coin counter.
struct UserCoinInfoDTO {
    int id = 0;
    std::string userId;
    std::string coinType;
    std::string coinName;
    int amountNow = 0;
    int amountTotal = 0;

    static constexpr auto Fields()
    {
        using T = UserCoinInfoDTO;
        return std::tuple{Field("id", &T::id),
                          Field("userId", &T::userId),
                          Field("coinType", &T::coinType),
                          Field("coinName", &T::coinName),
                          Field("amountNow", &T::amountNow),
                          Field("amountTotal", &T::amountTotal)};
    }
};

struct GetUserInfoApiBean {
    std::optional<UserInfoDTO> userInfo;
    std::optional<std::vector<WithdrawConfDTO>> cashOutSettingList;
    std::optional<std::vector<UserCoinInfoDTO>> userCoinInfo;

    static constexpr auto Fields()
    {
        using T = GetUserInfoApiBean;
        return std::tuple{Field("userInfo", &T::userInfo), Field("cashOutSettingList", &T::cashOutSettingList),
                          Field("userCoinInfo", &T::userCoinInfo)};
    }
};

}  // namespace Velkgame::Core
