/*
 * Offers one cat for sale, at once or at the double rate after a video. Open passes the board
 * index and the cat id: the id only finds the name, price and picture to show, while the sale
 * itself goes by the index through BoardBridge.
 */
#include "cat/SellCatUI.h"

#include "CatManager.h"
#include "GoldUtils.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Image.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void SellCatUI::Open(int catIndex, int catId)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("index", catIndex);
    param->PutExtra("id", catId);
    Core::UIManager::OpenUI(Core::UINameCode::SellCatUI, std::move(param));
}

void SellCatUI::OnUIAwake()
{
    _nameTMP = ChildComponent<Engine::UI::Text>("panel/nameTMP");
    _priceTMP = ChildComponent<Engine::UI::Text>("panel/priceRow/priceTMP");
    _icon = ChildComponent<Engine::UI::Image>("panel/icon");
}

void SellCatUI::OnUIOpen()
{
    // Both values are stored before the row is looked up, so the sell buttons have their index
    // even when the row is missing and the labels stay unfilled.
    _catIndex = ExtraParam().GetExtra<int>("index");
    _catId = ExtraParam().GetExtra<int>("id");
    const auto td = Cat::CatManager::GetCatTableDataItem(_catId);
    if (!td) {
        Core::ZLog::E(TAG, "td=null");
        return;
    }
    Panels::SetText(_nameTMP, Panels::CatName(*td));
    // What selling pays at rate 1 (the video doubles it), not the buy price:
    // the panel must not promise one amount and pay another.
    Panels::SetText(_priceTMP, Cat::GoldUtils::ConvertNumAbbreviation(td->SellPrice));
    Panels::ShowCatBody(_icon, *td);
}

void SellCatUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    // A local copy, so that the callback captures a plain int and not the panel, which is
    // destroyed at the end of this method.
    const int catIndex = _catIndex;
    if (arg == Sell) BoardBridge::SellCat(catIndex, 1);
    if (arg == VideoSell) {
        // The second argument is the rate. For a SellPrice of 300 the panel shows 300, and the
        // video sale asks for twice that.
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalSellCat,
                                            [catIndex] { BoardBridge::SellCat(catIndex, 2); });
    }
    // Reached for each button. After VideoSell the cat is not sold until the callback runs, though
    // the panel is already closing.
    DestroySelf();
}

}  // namespace Velkgame::Screens
