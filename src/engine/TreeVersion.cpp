/*
 * Keeps one process-wide counter that starts at 0 and grows with each Bump.
 */
#include "TreeVersion.h"

namespace Engine::TreeVersion {
namespace {

std::uint64_t& Value()
{
    static std::uint64_t value = 0;
    return value;
}

}  // namespace

std::uint64_t Current() { return Value(); }
void Bump() { ++Value(); }

}  // namespace Engine::TreeVersion
