// How often the records that change while the game idles (the fish, the
// timer, the mice) are written: at most every IdleSaveSeconds of play, so a
// kill loses no more than that; going to the background, quitting and every
// reward write them at once. Their device flush waits longer still
// (RelaxedSyncSeconds): only a power cut can lose what was written but not
// flushed.
#pragma once

namespace Velkgame::Core::SavePolicy {

inline constexpr double IdleSaveSeconds = 60;
inline constexpr double RelaxedSyncSeconds = 600;

}  // namespace Velkgame::Core::SavePolicy
