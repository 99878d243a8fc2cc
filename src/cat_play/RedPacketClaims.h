// The red packets of the board and the tasks: whether one can still be
// taken and what taking it pays. Each packet is paid once: a packet whose
// award counter, lucky store or task says it was already taken pays
// nothing. The award panel and the economy simulator both claim through
// here.
#pragma once

namespace Velkgame::CatPlay {

class RedPacketClaims {
public:
    RedPacketClaims() = delete;

    enum class Type { None = 0, LevelUp = 1, Lucky = 2, NormalGallery = 3, SpecialCat = 4, TaskSubmit = 5 };

    struct Claim {
        Type type = Type::None;
        // The red points it pays.
        int awardNum = 0;
        // The cat whose award counter records it (1000: the normal gallery).
        int catId = 0;
        int taskId = 0;
    };

    static bool IsClaimable(Type type, int catId, int taskId);
    // A packet of an award row: its red points drawn between the row's
    // minimum and maximum (0, logged, without the row).
    static int DrawAwardNum(int awardId);
    // A task packet pays the task's award.
    static int TaskAwardNum(int taskId);
    // Pays the packet and records it as taken; false (nothing paid) when it
    // was taken already.
    static bool Receive(const Claim& claim);
};

}  // namespace Velkgame::CatPlay
