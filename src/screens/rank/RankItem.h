// The rank screen's rows: a podium or player row (`RankItem`), a cell of the
// recycling list (`RankScrollViewCell`) and the list itself
// (`RankScrollView`), and the kit that puts the player's own portrait into
// an image wherever a layout places it (`PortraitDisplayKit`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Connection.h"
#include "events/EventBase.h"
#include "rank/PortraitView.h"
#include "rank/RankItemData.h"

namespace Engine::UI {
class Image;
class ScrollList;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

// A podium or player row; the portrait and the rank label may be absent.
class RankItem final : public Engine::Component {
public:
    void InitData(const std::string& name, const std::string& valueStr, const std::string& portraitUrl,
                  const std::string& rank);
    const std::string& PortraitUrl() const { return _portrait.Url(); }

protected:
    void Awake() override;
    // The row listens for portraits while it is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPortraitDownloaded(Core::EventBase& e);

    Engine::UI::Text* _nameTxt = nullptr;
    Engine::UI::Text* _valueTxt = nullptr;
    Engine::UI::Text* _rankTxt = nullptr;
    PortraitView _portrait;
    Engine::Connection _portraitsWhileShown;
};

class RankScrollViewCell final : public Engine::Component {
public:
    void UpdateContent(const RankItemData& data);
    const RankItemData& Data() const { return _data; }

protected:
    // A cell listens for portraits from creation to destruction.
    void Awake() override;

private:
    void OnPortraitDownloaded(Core::EventBase& e);

    Engine::UI::Text* _rankTxt = nullptr;
    Engine::UI::Text* _nameTxt = nullptr;
    Engine::UI::Text* _moneyTxt = nullptr;
    PortraitView _portrait;
    RankItemData _data;
};

// The scroll list's context; nothing reads its board type.
struct RankContext {
    int RankType = 0;
};

class RankScrollView final : public Engine::Component {
public:
    void UpdateItems(const std::vector<RankItemData>& items);
    int ItemCount() const { return static_cast<int>(_items.size()); }
    RankScrollViewCell* CellAt(int index) const;
    RankContext& Context() { return _context; }

protected:
    void Awake() override;

private:
    Engine::UI::ScrollList* List();

    Engine::UI::ScrollList* _list = nullptr;
    std::vector<RankItemData> _items;
    RankContext _context;
};

class PortraitDisplayKit final : public Engine::Component {
protected:
    // The kit listens for portraits from creation to destruction.
    void Awake() override;
    void OnEnable() override;

private:
    void OnPortraitDownloaded(Core::EventBase& e);
    void TakeUserPortrait();

    Engine::UI::Image* _image = nullptr;
    bool _shownOnce = false;
};

}  // namespace Velkgame::Screens
