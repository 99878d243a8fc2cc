// The seam between the bridge and whatever plays the host application: the
// bridge hands every outbound call to the attached host by method name with
// its arguments; the host answers later by delivering inbound messages
// (method name and text) to AndroidMessageListener::Deliver, or through
// the bridge's completions. The local host of local mode (flow's
// LocalHost, which answers on the device), a JNI host on Android and the
// scripted host of the desktop build and the tests (in front of the local
// host) all attach here, so the handlers never change with the host.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velkgame::Host {

// One argument of a host call: the host methods take ints and strings.
using HostArg = std::variant<int, std::string>;
using HostArgs = std::vector<HostArg>;

class IHost {
public:
    virtual ~IHost() = default;

    virtual void CallAndroidStaticMethod(std::string_view methodName, const HostArgs& args) = 0;
};

}  // namespace Velkgame::Host
