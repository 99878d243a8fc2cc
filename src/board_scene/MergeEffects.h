// What a merge looks like beyond the board's rules: the new cat pops in (a
// short scale from small through a little too big), a burst of sparks flies
// out from where the two cats met, and a new best kind gets a brief golden
// glow behind it. Each tween is bound to the node it moves, so it stops with
// that node; a player who reduced motion gets the new cat plainly.
#pragma once

namespace Velkgame::Board {

class UnitCat;

class MergeEffects {
public:
    MergeEffects() = delete;

    static constexpr int SparkCount = 10;
    static constexpr double PopSeconds = 0.24;
    static constexpr double SparkSeconds = 0.5;
    static constexpr double GlowSeconds = 0.9;
    // The sparks and the glow are roots of the board scene.
    static void Play(UnitCat& born, bool newKind);
};

}  // namespace Velkgame::Board
