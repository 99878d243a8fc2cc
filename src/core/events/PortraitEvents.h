// A portrait picture finished downloading; Url is the address it came from.
// UserPortraitManager exposes it as its nested event class:
//
//   class UserPortraitManager { public: using PortraitDownloadedEvent = Velkgame::Core::PortraitDownloadedEvent; ... };
//
// Both names denote one class, so they reach the same subscribers.
#pragma once

#include <string>
#include <utility>

#include "events/SharedEvent.h"

namespace Velkgame::Core {

class PortraitDownloadedEvent final : public SharedEvent<PortraitDownloadedEvent> {
public:
    const std::string& Url() const { return _url; }

    static void NotifyEvent(std::string url)
    {
        Instance()._url = std::move(url);
        SharedEvent::NotifyEvent();
    }

private:
    std::string _url;
};

}  // namespace Velkgame::Core
