/*
 * Passes the bridge's screen requests to the installed IHostScreens, adding the rules that belong
 * to the bridge. Both save notices end in TipMessage, so they obey the same byte limit as the
 * host's tips. Each request looks the screens up anew and does nothing further when there are
 * none.
 */
#include "HostScreens.h"

#include <string>

#include "IHostScreens.h"
#include "Strings.h"
#include "Utf8Prefix.h"
#include "log/ZLog.h"
#include "seam/Seam.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Velkgame::Host {
namespace {

IHostScreens* Screens(std::string_view caller) { return Core::Seam<IHostScreens>::Use(caller); }

}  // namespace

void HostScreens::TipMessage(std::string_view text)
{
    // The limit counts bytes, not characters: a text of exactly 240 passes whole, one of 241 is
    // cut. The warning comes before the cut because it reports the original size.
    if (text.size() > MaxTipBytes) {
        Core::ZLog::W("[HostScreens]", "TipMessage; a tip of " + std::to_string(text.size()) + " bytes cut to " +
                                           std::to_string(MaxTipBytes));
        text = Utf8Prefix(text, MaxTipBytes);
    }
    if (IHostScreens* screens = Screens("HostScreens::TipMessage")) screens->ShowTip(std::string(text));
}

void HostScreens::ShowLoadingMask()
{
    if (IHostScreens* screens = Screens("HostScreens::ShowLoadingMask")) screens->ShowLoadingMask();
}

void HostScreens::HideLoadingMask()
{
    if (IHostScreens* screens = Screens("HostScreens::HideLoadingMask")) screens->HideLoadingMask();
}

void HostScreens::OpenAgreement(int textType)
{
    if (IHostScreens* screens = Screens("HostScreens::OpenAgreement")) screens->OpenAgreement(textType);
}

void HostScreens::OpenRedPointGetUI(int num)
{
    if (IHostScreens* screens = Screens("HostScreens::OpenRedPointGetUI")) screens->OpenRedPointGetUI(num);
}

void HostScreens::OpenDrawPointGetUI(int num)
{
    if (IHostScreens* screens = Screens("HostScreens::OpenDrawPointGetUI")) screens->OpenDrawPointGetUI(num);
}

void HostScreens::DestroyAllAndOpenLoginAfterLogout()
{
    // Destroying comes first; in the other order the login screen just opened would be destroyed
    // with the rest.
    Core::UIManager::DestroyAll();
    if (IHostScreens* screens = Screens("HostScreens::DestroyAllAndOpenLoginAfterLogout")) {
        screens->OpenLoginAfterLogout();
    }
}

void HostScreens::ReturnToLoginIfPlaying()
{
    if (!Core::UIManager::IsUIOpen(Core::UINameCode::LoginUI)) DestroyAllAndOpenLoginAfterLogout();
}

void HostScreens::TipUnreadSave()
{
    // The notice is taken before the text is looked up, so without one no tip is shown.
    if (Core::StorageManager::TakeUnreadNotice()) TipMessage(Engine::Strings::Get(UnreadSaveTip));
}

void HostScreens::TipUnsavedSave()
{
    if (Core::StorageManager::TakeUnsavedNotice()) TipMessage(Engine::Strings::Get(UnsavedTip));
}

}  // namespace Velkgame::Host
