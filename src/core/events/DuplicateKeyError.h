// Raised when a handler that is already registered on a bus is subscribed
// again: a handler may hold one subscription at a time.
#pragma once

#include <stdexcept>

namespace Velkgame::Core::Events {

class DuplicateKeyError : public std::invalid_argument {
public:
    DuplicateKeyError() : std::invalid_argument("An item with the same key has already been added.") {}
};

}  // namespace Velkgame::Core::Events
