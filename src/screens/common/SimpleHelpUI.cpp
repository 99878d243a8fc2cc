/*
 * Shows one help record in a popup. OpenHelpPanel packs the record's id into the extra parameter,
 * and OnUIOpen reads it back, fetches the record and fills the labels that OnUIAwake has bound.
 */
#include "common/SimpleHelpUI.h"

#include "HelpTableDataItem.h"
#include "Strings.h"
#include "tablestore/TableManager.h"
#include "ui/UIManager.h"
#include "widgets/ScrollText.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void SimpleHelpUI::OpenHelpPanel(HelpIdEnum pos)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    // The key and the int type must match the GetExtra call in OnUIOpen, hence the cast from the
    // enum.
    param->PutExtra("helpId", static_cast<int>(pos));
    Core::UIManager::OpenUI(Core::UINameCode::SimpleHelpUI, std::move(param));
}

void SimpleHelpUI::OnUIAwake()
{
    _titleTMP = ChildComponent<Engine::UI::Text>("panel/titleTMP");
    _contentTMP = ChildComponent<Engine::UI::ScrollText>("panel/contentTMP");
}

void SimpleHelpUI::OnUIOpen()
{
    const auto item =
        Core::TableManager::GetTableItem<Records::HelpTableDataItem>(ExtraParam().GetExtra<int>("helpId"));
    // A help id without a record leaves the labels as they were.
    if (!item) return;
    if (_titleTMP) _titleTMP->SetText(Engine::Strings::TableText("TableHelp", item->Id, "Title", item->Title));
    if (_contentTMP) _contentTMP->SetText(Engine::Strings::TableText("TableHelp", item->Id, "Content", item->Content));
}

void SimpleHelpUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    // This class has no Arg enum; 0 is the one value it acts on.
    if (arg == 0) DestroySelf();
}

}  // namespace Velkgame::Screens
