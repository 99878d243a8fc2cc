// A stand-in for the host application, for the desktop build and the
// tests: it delivers inbound messages from a script between frames and logs
// every outbound call that reaches the bridge's gate. Script lines are
// "FRAME MethodName JSON-text" ('#' comments and blank lines ignored); the
// message goes out before frame FRAME runs. It only adds the host's
// messages: each call it logs goes on to the host behind it (in local mode
// the local host, which still completes the operations on the device).
//
//   std::string error;
//   std::unique_ptr<ScriptedHost> host = ScriptedHost::Load(text, error);
//   host->SetNext(SdkManager::Host());  // in front of the attached host
//   SdkManager::SetHost(host.get());
//   ... before each frame: host->DeliverDue(frame);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "IHost.h"

namespace Velkgame::Host {

class ScriptedHost final : public IHost {
public:
    static constexpr std::string_view TAG = "[ScriptedHost]";

    struct Message {
        std::int64_t frame = 0;
        std::string methodName;
        std::string text;
    };

    // The host of a script, or null with `error` naming the bad line (a
    // malformed frame or an unknown method name). The JSON is not checked:
    // a script may deliver malformed messages on purpose.
    static std::unique_ptr<ScriptedHost> Load(std::string_view script, std::string& error);

    explicit ScriptedHost(std::vector<Message> messages) : _messages(std::move(messages)) {}

    // The host each outbound call goes on to after its log line; null: none.
    void SetNext(IHost* next) { _next = next; }

    // Delivers, in script order, every message due at or before `frame`.
    void DeliverDue(std::int64_t frame);
    bool Finished() const { return _due >= _messages.size(); }

    // Logs "call <method>(<args>)", with secret members masked, then hands
    // the call to the next host.
    void CallAndroidStaticMethod(std::string_view methodName, const HostArgs& args) override;
    // The text of that log line, without the tag.
    static std::string CallText(std::string_view methodName, const HostArgs& args);

private:
    std::vector<Message> _messages;
    std::size_t _due = 0;
    IHost* _next = nullptr;
};

}  // namespace Velkgame::Host
