// Test subscribers that write what they received into a shared log, so a
// test can read back which handlers ran and in which order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "events/EventBase.h"

namespace TestSupport {

struct PingEvent : Velkgame::Core::EventBase {};
struct PongEvent : Velkgame::Core::EventBase {};

class Listener {
public:
    Listener(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    void OnEvent(Velkgame::Core::EventBase& e)
    {
        _log.push_back(_name);
        last = &e;
    }
    void OnOther(Velkgame::Core::EventBase&) { _log.push_back(_name + ":other"); }

    Velkgame::Core::EventHandler Handler() { return Velkgame::Core::EventHandler::Bind<&Listener::OnEvent>(this); }
    Velkgame::Core::EventHandler OtherHandler() { return Velkgame::Core::EventHandler::Bind<&Listener::OnOther>(this); }

    Velkgame::Core::EventBase* last = nullptr;

private:
    std::vector<std::string>& _log;
    std::string _name;
};

}  // namespace TestSupport
