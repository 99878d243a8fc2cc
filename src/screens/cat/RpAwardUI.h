// The red-packet award panel: one red packet of a kind (level-up, lucky,
// gallery, special cat, game task) with its amount, accepted with or
// without a reward video, or refused. Each packet is paid once: a packet
// whose award counter, lucky store or task says it was already taken is not
// opened and not paid again.
#pragma once

#include "RedPacketClaims.h"

#include <string_view>

#include "ui/UIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class RpAwardUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[RpAwardUI]";

    using RpAwardUIType = CatPlay::RedPacketClaims::Type;
    enum Arg { Refuse = 0, Receive = 1, VideoReceive = 2 };

    // The title and the reward-video location of a type; values outside 1
    // to 5 read as None.
    struct TypeInfo {
        std::string_view title;
        std::string_view videoLocation;
    };
    static TypeInfo InfoOf(int uiType);

    // The packet of an award row ("awardId") for a cat ("catId": the cat
    // whose award counter records it; 1000 for the normal gallery).
    static void Open(RpAwardUIType uiType, int awardId, int catId);
    static void OpenTaskSubmit(int taskId);

    // Whether the packet can still be taken.
    static bool IsClaimable(RpAwardUIType uiType, int catId, int taskId);

    int AwardNum() const { return _awardNum; }
    RpAwardUIType UIType() const { return _uiType; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    // What one packet pays, kept apart from the panel so that a video
    // answered after the panel went still pays it.
    using Claim = CatPlay::RedPacketClaims::Claim;
    static void ReceiveClaim(const Claim& claim);
    Claim CurrentClaim();

    Engine::UI::Text* _titleTMP = nullptr;
    Engine::UI::Text* _numTMP = nullptr;
    Engine::GameObject* _videoBtn = nullptr;
    Engine::GameObject* _receiveBtn = nullptr;
    Engine::GameObject* _refuseBtn = nullptr;

    RpAwardUIType _uiType = RpAwardUIType::None;
    int _awardNum = 0;
};

}  // namespace Velkgame::Screens
