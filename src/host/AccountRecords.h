// The account server's user-info answer as the host forwards it: the user
// record, the withdraw gears offered to this user and the video coin
// counters. JSON keys are the field names.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "RecordField.h"

namespace Velkgame::Host {

// A plain value record: the numbers start at 0 and the texts empty, so an object nobody filled
// shows id 0 and an empty userId instead of leftover memory.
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

    // Pairs each JSON key with a pointer to the member that holds it, so generic record code can
    // walk the members without naming them. A member added above needs its own entry here, or that
    // code will not see it. Renaming a member leaves its key as it was, because the key is a
    // separate string.
    static constexpr auto Fields()
    {
        using T = UserInfoDTO;
        return std::tuple{Records::Field("id", &T::id),
                          Records::Field("userId", &T::userId),
                          Records::Field("jqDeviceId", &T::jqDeviceId),
                          Records::Field("loginType", &T::loginType),
                          Records::Field("account", &T::account),
                          Records::Field("headImgUrl", &T::headImgUrl),
                          Records::Field("createTime", &T::createTime),
                          Records::Field("updateTime", &T::updateTime),
                          Records::Field("userSignContinuityDays", &T::userSignContinuityDays)};
    }
};

// One withdraw gear of the server.
struct WithdrawConfDTO {
    int id = 0;
    int cashOutType = 0;
    std::string cashOutTypeName;
    int cashOutTypeNode = 0;
    int cashOutMoney = 0;
    // A float keeps about seven significant digits: 0.3 is stored as roughly 0.30000001. Compare
    // it with a tolerance, not for equality with a double.
    float cashOutMoneyDouble = 0;  // yuan, narrowed from the server's double
    int cashOutCoin = 0;
    int status = 0;
    std::string statusDesc;

    static constexpr auto Fields()
    {
        using T = WithdrawConfDTO;
        // A tuple and not an array, because the entries differ in type: int, string and float
        // members each give another member pointer type.
        return std::tuple{Records::Field("id", &T::id),
                          Records::Field("cashOutType", &T::cashOutType),
                          Records::Field("cashOutTypeName", &T::cashOutTypeName),
                          Records::Field("cashOutTypeNode", &T::cashOutTypeNode),
                          Records::Field("cashOutMoney", &T::cashOutMoney),
                          Records::Field("cashOutMoneyDouble", &T::cashOutMoneyDouble),
                          Records::Field("cashOutCoin", &T::cashOutCoin),
                          Records::Field("status", &T::status),
                          Records::Field("statusDesc", &T::statusDesc)};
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
        return std::tuple{Records::Field("id", &T::id),
                          Records::Field("userId", &T::userId),
                          Records::Field("coinType", &T::coinType),
                          Records::Field("coinName", &T::coinName),
                          Records::Field("amountNow", &T::amountNow),
                          Records::Field("amountTotal", &T::amountTotal)};
    }
};

// The data record inside the answers to OnLogin, OnBindWeChat and OnGetAccountInfo. Each part is
// optional, so a reader must test it before use; an absent list and a list with no entries are
// different states.
struct GetUserInfoApiBean {
    std::optional<UserInfoDTO> userInfo;
    std::optional<std::vector<WithdrawConfDTO>> cashOutSettingList;
    std::optional<std::vector<UserCoinInfoDTO>> userCoinInfo;

    static constexpr auto Fields()
    {
        using T = GetUserInfoApiBean;
        // The members here are records themselves, and lists of records, so walking this tuple
        // leads on to the Fields of the three types above.
        return std::tuple{Records::Field("userInfo", &T::userInfo),
                          Records::Field("cashOutSettingList", &T::cashOutSettingList),
                          Records::Field("userCoinInfo", &T::userCoinInfo)};
    }
};

}  // namespace Velkgame::Host
