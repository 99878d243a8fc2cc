#include "common/SimpleHelpUI.h"

#include "HelpTableDataItem.h"
#include "tablestore/TableManager.h"
#include "ui/UIManager.h"
#include "widgets/ScrollText.h"
#include "widgets/Text.h"

namespace Velkgame::Core {

void SimpleHelpUI::OpenHelpPanel(HelpIdEnum pos)
{
    UIExtraParamPtr param = UIExtraParam::GetInstance();
    param->PutExtra("helpId", static_cast<int>(pos));
    UIManager::OpenUI(UINameCode::SimpleHelpUI, std::move(param));
}

void SimpleHelpUI::OnUIAwake()
{
    _titleTMP = ChildComponent<Engine::UI::Text>("panel/titleTMP");
    _contentTMP = ChildComponent<Engine::UI::ScrollText>("panel/contentTMP");
}

void SimpleHelpUI::OnUIOpen()
{
    const auto item = TableManager::GetTableItem<HelpTableDataItem>(ExtraParam().GetExtra<int>("helpId"));
    // A help id without a record leaves the labels as they were.
    if (!item) return;
    if (_titleTMP) _titleTMP->SetText(item->Title);
    if (_contentTMP) _contentTMP->SetText(item->Content);
}

void SimpleHelpUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == 0) DestroySelf();
}

}  // namespace Velkgame::Core
