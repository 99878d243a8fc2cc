#include "rank/RankUI.h"

#include <string>

#include "RankManager.h"
#include "cat/PanelSupport.h"
#include "common/TabColors.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "pool/CollectionPool.h"
#include "pool/GenericPool.h"
#include "rank/RankItem.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr std::array<std::string_view, 3> PodiumPaths{"panel/podium/first", "panel/podium/second",
                                                      "panel/podium/third"};

}  // namespace

void RankUI::OnUIAwake()
{
    _missionLabel = ChildComponent<Engine::UI::Text>("panel/tabs/missionTab/label");
    _withdrawLabel = ChildComponent<Engine::UI::Text>("panel/tabs/withdrawTab/label");
    _missionOn = Child("panel/tabs/missionTab/on");
    _withdrawOn = Child("panel/tabs/withdrawTab/on");
    _toggleColors = ChildComponent<TabColors>("panel/tabs");
    for (std::size_t i = 0; i < PodiumPaths.size(); ++i) _top3Items[i] = ChildComponent<RankItem>(PodiumPaths[i]);
    _scrollView = ChildComponent<RankScrollView>("panel/list");
    _selfItem = ChildComponent<RankItem>("panel/self");
    Core::EventManager::Subscribe<Core::DayChangeEvent>(this, Core::EventHandler::Bind<&RankUI::OnDayChange>(this));
    RegenerateRankItemDatas();
}

void RankUI::OnUIDestroy() { ReleaseRankItemDatas(); }

RankItemData* RankUI::NewRow(int rank, std::string name, std::string value)
{
    RankItemData* row = Core::GenericPool<RankItemData>::Get();
    row->Rank = std::to_string(rank);
    row->Name = std::move(name);
    row->Value = std::move(value);
    row->Url.clear();
    return row;
}

void RankUI::ReleaseRankItemDatas()
{
    for (std::vector<RankItemData*>** list : {&_top3RankItemDatas, &_otherRankItemDatas}) {
        if (!*list) continue;
        for (RankItemData* row : **list) Core::GenericPool<RankItemData>::Release(row);
        Core::ListPool<RankItemData*>::Release(*list);
        *list = nullptr;
    }
}

void RankUI::RegenerateRankItemDatas()
{
    ReleaseRankItemDatas();
    _top3RankItemDatas = Core::ListPool<RankItemData*>::Get();
    _otherRankItemDatas = Core::ListPool<RankItemData*>::Get();
    std::vector<RankItemData*> rows;
    const Economy::FakeRankStoData& data = Economy::RankManager::Instance().FakeStoData();
    if (_rankType == RankDisplayType::Mission) {
        for (const auto& entry : data.FakeLevelList)
            rows.push_back(NewRow(entry.Rank, entry.Name, std::to_string(entry.Level)));
    } else {
        for (const auto& entry : data.FakeMoneyList) {
            rows.push_back(NewRow(entry.Rank, entry.Name, Core::NumberFormat::Fixed(entry.Money, 2)));
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        (i < 3 ? _top3RankItemDatas : _otherRankItemDatas)->push_back(rows[i]);
}

void RankUI::UpdateItems()
{
    RegenerateRankItemDatas();
    if (!_top3RankItemDatas) {
        Core::ZLog::E(TAG, "UpdateItems;_top3RankItemDatas is null");
    } else {
        // A board of fewer than three leaves the empty places blank.
        for (std::size_t i = 0; i < _top3Items.size(); ++i) {
            if (!_top3Items[i]) continue;
            if (i < _top3RankItemDatas->size()) {
                const RankItemData& row = *(*_top3RankItemDatas)[i];
                _top3Items[i]->InitData(row.Name, row.Value, "", row.Rank);
            } else {
                _top3Items[i]->InitData("", "", "", "");
            }
        }
    }
    const bool mission = _rankType == RankDisplayType::Mission;
    if (_toggleColors) {
        if (mission) {
            _toggleColors->Apply(_missionLabel, _withdrawLabel);
        } else {
            _toggleColors->Apply(_withdrawLabel, _missionLabel);
        }
    }
    Screens::Panels::SetShown(_missionOn, mission);
    Screens::Panels::SetShown(_withdrawOn, !mission);
    if (!_otherRankItemDatas) {
        Core::ZLog::E(TAG, "UpdateItems; _otherRankItemDatas is null");
    } else if (_scrollView) {
        _scrollView->UpdateItems(*_otherRankItemDatas);
    }
    if (_selfItem) _selfItem->InitData("我", "???", "", "???");
}

void RankUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case ShowMission:
        _rankType = RankDisplayType::Mission;
        UpdateItems();
        break;
    case ShowWithdraw:
        _rankType = RankDisplayType::Withdraw;
        UpdateItems();
        break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
