#include "rank/PortraitView.h"

#include "GameObject.h"
#include "UserPortraitManager.h"
#include "widgets/Image.h"

namespace Velkgame::Screens {

void PortraitView::Show(std::string_view url)
{
    _url = url;
    if (!image) return;
    image->gameObject()->SetActive(!_url.empty());
    if (_url.empty()) return;
    if (Host::UserPortraitManager::GetPortrait(_url)) {
        TakeCached();
    } else {
        Host::UserPortraitManager::Download(_url);
    }
}

void PortraitView::OnDownloaded(std::string_view url)
{
    if (!_url.empty() && url == _url) TakeCached();
}

void PortraitView::TakeCached()
{
    // Named by its address. The renderer reads pictures from the resources
    // only, so a fetched portrait is not drawn yet; local mode has none.
    if (image && Host::UserPortraitManager::GetPortrait(_url)) image->picture = _url;
}

}  // namespace Velkgame::Screens
