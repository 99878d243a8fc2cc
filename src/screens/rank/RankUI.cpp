/*
 * Turns the stored fake boards into rows of text and hands them to the podium, the list and the
 * player's row. The start of the screen, a day change and the two tab buttons all end in
 * UpdateItems, which rebuilds both row vectors from _rankType before it draws. _rankType therefore
 * has to be set before that call, or the old board is drawn again.
 */
#include "rank/RankUI.h"

#include <string>

#include "FakeRankNameTableDataItem.h"
#include "RankManager.h"
#include "Strings.h"
#include "cat/PanelSupport.h"
#include "common/TabColors.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "rank/RankItem.h"
#include "tablestore/TableManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr std::array<std::string_view, 3> PodiumPaths{"panel/podium/first", "panel/podium/second",
                                                      "panel/podium/third"};

// A generated competitor's name in the player's language: the record keeps
// the table's (Chinese) name, so the row is found by it.
std::string ShownName(const std::string& name)
{
    // The stored name is the answer when the table is absent or no row matches. The search is
    // linear and runs once for each row of the board.
    if (!Core::TableManager::HasTable<Records::FakeRankNameTableDataItem>()) return name;
    for (const auto& row : Core::TableManager::GetTableDict<Records::FakeRankNameTableDataItem>()) {
        if (row->Name == name) return Engine::Strings::TableText("TableFakeRankName", row->Id, "Name", row->Name);
    }
    return name;
}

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
    // Fills the vectors behind Top3() and Others() before the start; UpdateItems then builds them
    // afresh.
    RegenerateRankItemDatas();
}

void RankUI::ReleaseRankItemDatas()
{
    _top3RankItemDatas.clear();
    _otherRankItemDatas.clear();
}

void RankUI::RegenerateRankItemDatas()
{
    ReleaseRankItemDatas();
    const Economy::FakeRankStoData& data = Economy::RankManager::Instance().FakeStoData();
    const auto add = [this](int rank, const std::string& name, std::string value) {
        // Entries are split by their order in the stored board, not by their rank number: of five
        // entries, the first three go to the podium and the last two to the list. This counts on
        // both vectors being empty, hence the release at the top.
        auto& rows = _top3RankItemDatas.size() < 3 ? _top3RankItemDatas : _otherRankItemDatas;
        rows.push_back(RankItemData{std::to_string(rank), ShownName(name), std::move(value), ""});
    };
    if (_rankType == RankDisplayType::Mission) {
        for (const auto& entry : data.FakeLevelList) add(entry.Rank, entry.Name, std::to_string(entry.Level));
    } else {
        for (const auto& entry : data.FakeMoneyList)
            add(entry.Rank, entry.Name, Core::MoneyText::Yuan(entry.Money, Core::NumberFormat::Fixed(entry.Money, 2)));
    }
}

void RankUI::UpdateItems()
{
    RegenerateRankItemDatas();
    // A board of fewer than three leaves the empty places blank.
    for (std::size_t i = 0; i < _top3Items.size(); ++i) {
        // A podium place whose component was not found is passed over, and the other places are
        // still filled.
        if (!_top3Items[i]) continue;
        if (i < _top3RankItemDatas.size()) {
            const RankItemData& row = _top3RankItemDatas[i];
            // InitData takes the rank last while RankItemData holds it first. All four arguments
            // are strings, so a swapped pair would still compile.
            _top3Items[i]->InitData(row.Name, row.Value, "", row.Rank);
        } else {
            _top3Items[i]->InitData("", "", "", "");
        }
    }
    const bool mission = _rankType == RankDisplayType::Mission;
    if (_toggleColors) {
        if (mission) {
            // The label of the board on show goes first; the other branch swaps the two.
            _toggleColors->Apply(_missionLabel, _withdrawLabel);
        } else {
            _toggleColors->Apply(_withdrawLabel, _missionLabel);
        }
    }
    Screens::Panels::SetShown(_missionOn, mission);
    Screens::Panels::SetShown(_withdrawOn, !mission);
    if (_scrollView) _scrollView->UpdateItems(_otherRankItemDatas);
    // The player's row is not taken from the boards: the name is a translated word, and value and
    // rank are fixed texts, the same on both tabs.
    if (_selfItem) _selfItem->InitData(Engine::Strings::Get("rank.me"), "???", "", "???");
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
