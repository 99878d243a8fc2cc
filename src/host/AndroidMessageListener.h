// The inbound half of the bridge: a component on the persistent object
// "AndroidMessageListener" to which the host delivers its messages by
// method name, each with one text argument (JSON for most). Every handler
// logs the raw message first (secrets masked); a message whose text is not
// JSON of the expected shape is then dropped with an error line, and
// nothing changes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Component.h"

namespace Velkgame::Host {

class AndroidMessageListener : public Engine::Component {
public:
    static constexpr std::string_view TAG = "[AndroidMessageListener]";
    static constexpr std::string_view ObjectName = "AndroidMessageListener";
    // A longer message is dropped with a short log line instead of being
    // parsed. Far above any real answer but the history, whose long list
    // (some 220 bytes a record) has its own cap of about 18,000 records.
    static constexpr std::size_t MaxMessageBytes = std::size_t{64} * 1024;
    static constexpr std::size_t MaxRecordListBytes = std::size_t{4} * 1024 * 1024;
    // Messages that arrive before the listener exists, or before the game
    // they change is loaded, wait (in arrival order) up to this many; a
    // message beyond it is dropped with an error line.
    static constexpr std::size_t MaxHeldMessages = 64;
    // A received message is logged up to this many bytes.
    static constexpr std::size_t MaxLoggedBytes = 512;
    // An unsafe inset taller than this (in screen pixels) is not a notch or
    // a gesture bar but a wrong message: it would squeeze the controls off
    // (so are two that cover the screen's height together).
    static constexpr int MaxSafeInset = 1024;

    // Creates the persistent listener object once; later calls do nothing.
    static void Init();
    static AndroidMessageListener* Instance();

    // Delivers one host message to the handler of that name. False, with a
    // warning, when there is no such handler or the text is over its cap.
    // Before the listener exists the message is held, and Init delivers it.
    static bool Deliver(std::string_view methodName, std::string_view text);
    // The game a player plays is loaded (true) or gone (false: a log-out, a
    // reload). While it is not, the balance grants (GetRedPoint,
    // GetDrawPoint) are held, and delivered in order once it is; a log-out
    // drops the held ones, which were meant for the user who left.
    static void SetGameReady(bool ready);
    static bool IsGameReady();
    // The log-out: no game, and what waits for one dropped, with a log line.
    static void LoggedOut();
    static bool IsMessageName(std::string_view methodName);
    // Every method name the host may deliver, in a fixed order.
    static std::vector<std::string_view> MessageNames();

    void TipJavaMessage(std::string_view msg);
    void OnInit(std::string_view msg);
    // The host's language changed (a locale such as "en-US" in `data`).
    void OnLanguage(std::string_view msg);
    void OnLogin(std::string_view msg);
    void OnBindWeChat(std::string_view msg);
    void OnGetAccountInfo(std::string_view msg);
    void OnShowAdSplashBegin(std::string_view msg);
    void OnShowAdSplashEnd(std::string_view msg);
    void OnShowSplashError(std::string_view msg);
    void OnShowAdReward(std::string_view msg);
    void OnReportVideoAdStatus(std::string_view msg);
    void OnShowAdBanner(std::string_view msg);
    void OnHideAdBanner(std::string_view msg);
    void OnShowAdNativeBanner(std::string_view msg);
    void OnHideAdNativeBanner(std::string_view msg);
    void OnApplyCashOut(std::string_view msg);
    void OnCashOutRecordList(std::string_view msg);
    void LogOut();
    void GetRedPoint(std::string_view msg);
    void GetDrawPoint(std::string_view msg);
    void OnSafeAreaChanged(std::string_view msg);

protected:
    void OnDestroy() override;

private:
    // The host's locale, for a player who has not picked a language; the
    // open screens redraw when the shown language changes.
    static void TakeHostLanguage(std::string_view locale);
};

}  // namespace Velkgame::Host
