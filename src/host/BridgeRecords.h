// The envelopes of the host's messages: the answer envelope AndroidRespData
// (a code, a message and, in its generic form, a data record) and the two
// grant requests that come without an envelope.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "RecordField.h"

namespace Velkgame::Host {

// 200 is success wherever a code is tested; reward videos add 220.
inline constexpr int HostCodeSuccess = 200;
inline constexpr int HostCodeVideoNoResult = 220;
// Not sent by a host: the game's own code for an answer that did not come in time.
inline constexpr int HostCodeNoAnswer = -1;

// AndroidRespData<T>: `data` is read as a T, absent when missing or null.
template <class T = void>
struct AndroidRespData {
    int code = 0;
    std::string msg;
    std::optional<T> data;

    static constexpr auto Fields()
    {
        using R = AndroidRespData<T>;
        return std::tuple{Records::Field("code", &R::code), Records::Field("msg", &R::msg),
                          Records::Field("data", &R::data)};
    }
};

// AndroidRespData<>: the answers that carry no record; `data` is plain text.
template <>
struct AndroidRespData<void> {
    int code = 0;
    std::string msg;
    std::string data;

    static constexpr auto Fields()
    {
        using R = AndroidRespData<void>;
        return std::tuple{Records::Field("code", &R::code), Records::Field("msg", &R::msg),
                          Records::Field("data", &R::data)};
    }
};

// The host's report of a finished reward video; only coinType and
// totalCoinAmount are used.
struct PlayRewardVideoCompleteApiBean {
    int coinAmount = 0;
    std::string coinName;
    std::string coinType;
    bool reportResult = false;
    std::string reportResultDesc;
    int totalCoinAmount = 0;

    static constexpr auto Fields()
    {
        using T = PlayRewardVideoCompleteApiBean;
        return std::tuple{Records::Field("coinAmount", &T::coinAmount),
                          Records::Field("coinName", &T::coinName),
                          Records::Field("coinType", &T::coinType),
                          Records::Field("reportResult", &T::reportResult),
                          Records::Field("reportResultDesc", &T::reportResultDesc),
                          Records::Field("totalCoinAmount", &T::totalCoinAmount)};
    }
};

struct AndroidReqData_GetRedPoint {
    int deltaNum = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Records::Field("deltaNum", &AndroidReqData_GetRedPoint::deltaNum)};
    }
};

struct AndroidReqData_GetDrawPoint {
    int deltaNum = 0;
    int currentNum = 0;

    static constexpr auto Fields()
    {
        using T = AndroidReqData_GetDrawPoint;
        return std::tuple{Records::Field("deltaNum", &T::deltaNum), Records::Field("currentNum", &T::currentNum)};
    }
};

// The screen's unsafe insets in its pixels (a notch or a camera above, a
// gesture bar below), as the host's window reports them.
struct AndroidReqData_SafeArea {
    int top = 0;
    int bottom = 0;

    static constexpr auto Fields()
    {
        using T = AndroidReqData_SafeArea;
        return std::tuple{Records::Field("top", &T::top), Records::Field("bottom", &T::bottom)};
    }
};

}  // namespace Velkgame::Host
