// A number that changes whenever the object tree changes in a way that can
// change what lies under a point: a component enabled or disabled (objects
// activated and deactivated included), an object destroyed or moved to
// another parent, a screen graphic made or freed. Answers derived from the
// tree (the pointer-over-UI test) are kept until it changes.
#pragma once

#include <cstdint>

namespace Engine::TreeVersion {

std::uint64_t Current();
void Bump();

}  // namespace Engine::TreeVersion
