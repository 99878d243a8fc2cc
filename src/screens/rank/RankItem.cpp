/*
 * Fills the rank screen's rows and keeps their portraits up to date. The list component holds a
 * copy of the data and binds it to recycled cells by index; podium and player rows are filled
 * directly. Both kinds of row hand the portrait address to a PortraitView and pass download events
 * on to it, and it takes a picture only when the address matches. The display kit does the same
 * for the player's own portrait, asking the user manager for the address.
 */
#include "rank/RankItem.h"

#include "GameObject.h"
#include "UserManager.h"
#include "cat/PanelSupport.h"
#include "events/EventManager.h"
#include "events/PortraitEvents.h"
#include "widgets/Image.h"
#include "widgets/ScrollList.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

// An optional child's component: absent without a log line.
template <class T>
T* Optional(const Engine::GameObject* root, std::string_view path)
{
    Engine::GameObject* node = root->Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

// Another kind of event yields an empty address. That matches no row, because PortraitView and the
// kit both rule out an empty address of their own.
std::string_view DownloadedUrl(Core::EventBase& e)
{
    auto* downloaded = dynamic_cast<Core::PortraitDownloadedEvent*>(&e);
    return downloaded ? std::string_view(downloaded->Url()) : std::string_view();
}

}  // namespace

void RankItem::Awake()
{
    _nameTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "nameTxt");
    _valueTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "valueTxt");
    _rankTxt = Optional<Engine::UI::Text>(gameObject(), "rankTxt");
    _portrait.image = Optional<Engine::UI::Image>(gameObject(), "portrait");
}

void RankItem::OnEnable()
{
    // The connection is held only while the row is enabled; OnDisable releases it, and the next
    // enabling makes a new one.
    _portraitsWhileShown = Core::EventManager::Connect<Core::PortraitDownloadedEvent>(
        Core::EventHandler::Bind<&RankItem::OnPortraitDownloaded>(this));
}

void RankItem::OnDisable() { _portraitsWhileShown.Release(); }

void RankItem::InitData(const std::string& name, const std::string& valueStr, const std::string& portraitUrl,
                        const std::string& rank)
{
    Screens::Panels::SetText(_nameTxt, name);
    Screens::Panels::SetText(_valueTxt, valueStr);
    Screens::Panels::SetText(_rankTxt, rank);
    // A cached picture appears at once; otherwise this starts the download that
    // OnPortraitDownloaded later answers.
    _portrait.Show(portraitUrl);
}

void RankItem::OnPortraitDownloaded(Core::EventBase& e) { _portrait.OnDownloaded(DownloadedUrl(e)); }

void RankScrollViewCell::Awake()
{
    _rankTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "rankTxt");
    _nameTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "nameTxt");
    _moneyTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "moneyTxt");
    _portrait.image = Optional<Engine::UI::Image>(gameObject(), "portrait");
    const Core::EventHandler onPortrait = Core::EventHandler::Bind<&RankScrollViewCell::OnPortraitDownloaded>(this);
    Core::EventManager::Subscribe<Core::PortraitDownloadedEvent>(this, onPortrait);
}

// Cells are reused, so each field is overwritten here. Replacing the portrait address also matters
// for downloads under way: if a cell moves from address A to B, a late event for A no longer
// matches and is ignored.
void RankScrollViewCell::UpdateContent(const RankItemData& data)
{
    _data = data;
    Screens::Panels::SetText(_rankTxt, data.Rank);
    Screens::Panels::SetText(_nameTxt, data.Name);
    Screens::Panels::SetText(_moneyTxt, data.Value);
    _portrait.Show(data.Url);
}

void RankScrollViewCell::OnPortraitDownloaded(Core::EventBase& e) { _portrait.OnDownloaded(DownloadedUrl(e)); }

void RankScrollView::Awake() { List(); }

Engine::UI::ScrollList* RankScrollView::List()
{
    // Found on first use, so the screen may fill the list before this awakes.
    if (_list) return _list;
    _list = gameObject()->GetComponent<Engine::UI::ScrollList>();
    if (!_list) return nullptr;
    _list->bindCell = [this](Engine::GameObject* cell, int index) {
        auto* view = cell->GetComponent<RankScrollViewCell>();
        // The index is checked against the current items, so a request outside them leaves the
        // cell as it was.
        if (view && index >= 0 && index < ItemCount()) view->UpdateContent(_items[static_cast<std::size_t>(index)]);
    };
    return _list;
}

void RankScrollView::UpdateItems(const std::vector<RankItemData>& items)
{
    // The items are replaced before the count is set, because bindCell reads them and checks its
    // index against their number.
    _items = items;
    if (Engine::UI::ScrollList* list = List()) list->SetItemCount(ItemCount());
}

RankScrollViewCell* RankScrollView::CellAt(int index) const
{
    // This does not look the list up itself: until List() has found it, the result is null, as it
    // is when the list has no cell for the index.
    Engine::GameObject* cell = _list ? _list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<RankScrollViewCell>() : nullptr;
}

void PortraitDisplayKit::Awake()
{
    _image = gameObject()->GetComponent<Engine::UI::Image>();
    const Core::EventHandler onPortrait = Core::EventHandler::Bind<&PortraitDisplayKit::OnPortraitDownloaded>(this);
    Core::EventManager::Subscribe<Core::PortraitDownloadedEvent>(this, onPortrait);
}

void PortraitDisplayKit::OnEnable()
{
    // Only the first enabling takes the portrait; later changes arrive through the download event.
    if (_shownOnce) return;
    _shownOnce = true;
    TakeUserPortrait();
}

void PortraitDisplayKit::OnPortraitDownloaded(Core::EventBase& e)
{
    // The address is asked for at each event rather than stored, so a changed portrait address is
    // followed.
    const std::string url = Host::UserManager::UserPortraitUrl();
    if (!url.empty() && DownloadedUrl(e) == url) TakeUserPortrait();
}

void PortraitDisplayKit::TakeUserPortrait()
{
    // Without a portrait the image keeps the layout's picture.
    if (!_image) return;
    if (auto portrait = Host::UserManager::UserPortrait()) _image->picture = portrait->url;
}

}  // namespace Velkgame::Screens
