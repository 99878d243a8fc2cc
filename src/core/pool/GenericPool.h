// Process-wide pools of plain objects, one per type: GenericPool refuses a
// double release, UnsafeGenericPool skips that test for hot paths.
#pragma once

#include "pool/StaticObjectPool.h"

namespace Velkgame::Core {

template <class T>
class GenericPool : public StaticObjectPool<T, true> {
};

template <class T>
class UnsafeGenericPool : public StaticObjectPool<T, false> {
};

}  // namespace Velkgame::Core
