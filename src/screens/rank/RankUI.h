// The rank screen: one of the two fake leaderboards (cat level or money).
// The first three places stand on the podium, the rest scroll in a
// recycling list, and a last row stands for the player. The rows are texts
// rebuilt whenever the board shown changes.
#pragma once

#include <array>
#include <vector>

#include "events/EventBase.h"
#include "rank/RankItemData.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class RankItem;
class RankScrollView;
class TabColors;

class RankUI final : public Core::UIBase {
public:
    enum class RankDisplayType { Mission = 0, Withdraw = 1 };
    enum Arg { Close = 0, ShowMission = 1, ShowWithdraw = 2 };

    void OnButtonClickEvent(int arg) override;

    void RegenerateRankItemDatas();
    void ReleaseRankItemDatas();
    void UpdateItems();

    RankDisplayType RankType() const { return _rankType; }
    const std::vector<RankItemData>& Top3() const { return _top3RankItemDatas; }
    const std::vector<RankItemData>& Others() const { return _otherRankItemDatas; }

protected:
    void OnUIAwake() override;
    void OnUIStart() override { UpdateItems(); }

private:
    // A new day's boards, generated at midnight during play.
    void OnDayChange(Core::EventBase&) { UpdateItems(); }

    Engine::UI::Text* _missionLabel = nullptr;
    Engine::UI::Text* _withdrawLabel = nullptr;
    TabColors* _toggleColors = nullptr;
    Engine::GameObject* _missionOn = nullptr;
    Engine::GameObject* _withdrawOn = nullptr;
    std::array<RankItem*, 3> _top3Items{};
    RankScrollView* _scrollView = nullptr;
    RankItem* _selfItem = nullptr;

    std::vector<RankItemData> _top3RankItemDatas;
    std::vector<RankItemData> _otherRankItemDatas;
    RankDisplayType _rankType = RankDisplayType::Mission;
};

}  // namespace Velkgame::Screens
