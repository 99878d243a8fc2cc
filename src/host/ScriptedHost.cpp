/*
 * Plays a script of host messages into the listener and logs the calls that come back out. Load
 * checks the whole script first and yields a host only if every line passes; DeliverDue then walks
 * the messages with an index that only moves forward. Outbound calls are logged and handed on, and
 * have no effect on the script's progress.
 */
#include "ScriptedHost.h"

#include "AndroidMessageListener.h"
#include "FrameScript.h"
#include "SecretMask.h"
#include "log/ZLog.h"

namespace Velkgame::Host {

std::unique_ptr<ScriptedHost> ScriptedHost::Load(std::string_view script, std::string& error)
{
    Engine::FrameScriptResult parsed = Engine::ParseFrameScript(script);
    if (!parsed.error.empty()) {
        error = parsed.error;
        return nullptr;
    }
    std::vector<Message> messages;
    messages.reserve(parsed.lines.size());
    for (Engine::FrameScriptLine& line : parsed.lines) {
        // For "OnLogin  {}" the split is at 7 and the text starts at 9. A name alone gives npos,
        // so substr takes the whole line and the text stays empty.
        const std::size_t split = line.text.find_first_of(" \t");
        std::string methodName = line.text.substr(0, split);
        std::string text;
        if (split != std::string::npos) {
            const std::size_t start = line.text.find_first_not_of(" \t", split);
            if (start != std::string::npos) text = line.text.substr(start);
        }
        if (!AndroidMessageListener::IsMessageName(methodName)) {
            error = "line " + std::to_string(line.lineNumber) + ": unknown host message \"" + methodName + "\"";
            return nullptr;
        }
        messages.push_back({line.frame, std::move(methodName), std::move(text)});
    }
    return std::make_unique<ScriptedHost>(std::move(messages));
}

// Messages of skipped frames are caught up: a call with 7 delivers those of 5 and 7. The loop
// stops at the first later frame, so whatever follows that message waits behind it.
void ScriptedHost::DeliverDue(std::int64_t frame)
{
    // The index moves before delivery, so a handler that comes back here
    // cannot deliver one message twice.
    while (_due < _messages.size() && _messages[_due].frame <= frame) {
        const Message& message = _messages[_due++];
        AndroidMessageListener::Deliver(message.methodName, message.text);
    }
}

std::string ScriptedHost::CallText(std::string_view methodName, const HostArgs& args)
{
    // Appended piece by piece: g++ 12 warns falsely about chains of string +.
    std::string text = "call ";
    text.append(methodName).append("(");
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        if (const int* number = std::get_if<int>(&args[i])) {
            text += std::to_string(*number);
        } else {
            // Masking touches the log text alone; the next host receives the arguments unchanged.
            text.append("\"").append(MaskSecrets(std::get<std::string>(args[i]))).append("\"");
        }
    }
    text += ")";
    return text;
}

void ScriptedHost::CallAndroidStaticMethod(std::string_view methodName, const HostArgs& args)
{
    // Logged before forwarding, so the call's line precedes anything the next host logs while
    // answering it.
    Core::ZLog::D(TAG, CallText(methodName, args));
    if (_next) _next->CallAndroidStaticMethod(methodName, args);
}

}  // namespace Velkgame::Host
