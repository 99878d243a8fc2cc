// The messages of the pools' errors, shared by both pool kinds.
#pragma once

namespace Velkgame::Core::PoolErrors {

inline constexpr const char* kCreateFuncMissing = "createFunc";
inline constexpr const char* kAlreadyReleased =
    "Trying to release an object that has already been released to the pool.";

}  // namespace Velkgame::Core::PoolErrors
