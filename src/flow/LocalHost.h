// Local mode's host (SdkManager::IsLocalDebug): no host application, so the
// device answers. It receives the bridge's outbound calls by method name,
// as any host does, and answers each at once by calling down into the
// economy, the local withdrawal history and the bridge's completions, where
// a real host would answer with its messages:
//
//   init, login              completed at once
//   bindWeChat               answered, without the host's log line
//   showProtocol, showPrivacy the in-game agreement page (user, privacy)
//   showAdReward(type)       a watched video: the completion with 200, then
//                            the kind's grant and its tip
//   showAdNativeBanner       completed 0.5 s of game time later
//   applyCashOut(id)         the simulated withdrawal
//   cashOutRecordList        the device's own history of simulated withdrawals
//   vibrate                  the device's vibrator, through the backend
//
// Every other call needs no answer. The composition root attaches it
// (HostSeams) while local mode is on and no host is attached; a host put in
// front of it (the scripted host, a test's recorder) hands its calls on here.
#pragma once

#include <string_view>

#include "IHost.h"

namespace Velkgame::Flow {

class LocalHost final : public Host::IHost {
public:
    static LocalHost& Instance();
    // Attaches the local host to the bridge's gate.
    static void Attach();

    void CallAndroidStaticMethod(std::string_view methodName, const Host::HostArgs& args) override;

private:
    LocalHost() = default;
};

}  // namespace Velkgame::Flow
