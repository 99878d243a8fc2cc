// The special cat gallery: the special cats with their unlock conditions
// and awards. A special cat that is unlocked and not yet paid offers its
// red packet; any cell button closes the gallery.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CatTableDataItem.h"
#include "Component.h"
#include "ui/UIBase.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Image;
class ScrollList;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class CatSpecialGalleryScrollViewCell final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[CatSpecialGalleryScrollViewCell]";
    enum Arg { CloseGallery = 0, ClaimAward = 1 };

    void Show(std::shared_ptr<const Records::CatTableDataItem> row);
    // Lends the row without sharing ownership: the pointer is null until a row has been stored,
    // and callers must not keep it past the cell's hold on that row.
    const Records::CatTableDataItem* Row() const { return _row.get(); }

    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() override;

private:
    // The widget and node pointers are plain and start as null. Unlike _row they keep nothing
    // alive, so they are of use only while the cell's own nodes exist.
    Engine::UI::Text* _nameTMP = nullptr;
    Engine::UI::Text* _conditionTMP = nullptr;
    Engine::UI::Text* _awardTMP = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::GameObject* _doingBtn = nullptr;
    Engine::GameObject* _waitBtn = nullptr;
    Engine::GameObject* _doneBtn = nullptr;
    Engine::GameObject* _doingBg = nullptr;
    Engine::GameObject* _waitBg = nullptr;
    Engine::GameObject* _doneMask = nullptr;
    // Shared and const: the cell keeps its row alive by itself, even if the list's own vector is
    // replaced, and cannot change the table data.
    std::shared_ptr<const Records::CatTableDataItem> _row;
};

class CatSpecialGalleryScrollView final : public Engine::Component {
public:
    using CatRow = std::shared_ptr<const Records::CatTableDataItem>;

    void UpdateItems(const std::vector<CatRow>& rows);
    CatSpecialGalleryScrollViewCell* CellAt(int index) const;

protected:
    void Awake() override;

private:
    Engine::UI::ScrollList* _list = nullptr;
    // A second hold on the same rows as the cells have. The elements are shared pointers, so
    // copying this vector copies no table data.
    std::vector<CatRow> _rows;
};

class CatSpeicalGalleryUI : public Core::UIBase {
public:
    static void Open();

    // Null until the list has been bound, so a caller that may come earlier has to check it.
    CatSpecialGalleryScrollView* List() const { return _list; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    CatSpecialGalleryScrollView* _list = nullptr;
};

}  // namespace Velkgame::Screens
