/*
 * Runs a one-item list whose single cell wraps a label. Awake sets up the list and its cell
 * callbacks; after that FitToText copies the label's laid-out height into the cell every frame,
 * which gives the list a length to scroll.
 */
#include "widgets/ScrollText.h"

#include <algorithm>

#include "GameObject.h"
#include "widgets/Text.h"

namespace Engine::UI {

void ScrollText::Awake()
{
    vertical = true;
    lanes = 1;
    paddingStart = paddingEnd = padding;
    createCell = [this](GameObject* parent) {
        GameObject* cell = GameObject::Create("Content", parent);
        cell->AddComponent<RectTransform>();
        GameObject* label = GameObject::Create("Label", cell);
        auto* labelRect = label->AddComponent<RectTransform>();
        // The anchors span the cell and the negative size delta insets the sides: padding 10 in a
        // 300 wide cell leaves a 280 wide label.
        labelRect->layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * padding, 0}};
        auto* text = label->AddComponent<Text>();
        text->style = textStyle;
        text->style.valign = TextStyle::VAlign::Top;
        return cell;
    };
    bindCell = [this](GameObject* cell, int) { cell->Find("Label")->GetComponent<Text>()->SetText(_text); };
    // One pixel until the text is measured: a cell of no height never shows.
    cellSize = {RectTransform::FrameOf(gameObject()).size.x, 1};
    SetItemCount(1);
    FitToText();
}

Text* ScrollText::Label()
{
    GameObject* cell = CellAt(0);
    GameObject* label = cell ? cell->Find("Label") : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}

void ScrollText::SetText(std::string text)
{
    _text = std::move(text);
    SetScrollOffset(0);
    // Without a cell yet, the text waits in _text until bindCell shows it.
    if (Text* label = Label()) label->SetText(_text);
    FitToText();
}

void ScrollText::FitToText()
{
    const Vec2 view = RectTransform::FrameOf(gameObject()).size;
    cellSize.x = view.x;
    // The text's height depends only on the width, so this settles at once.
    Text* label = Label();
    const float height = std::max(label ? label->Layout()->size.y : 0.0f, 1.0f);
    if (cellSize.y != height) {
        cellSize.y = height;
        // Assigning the field tells the list nothing, so the same offset goes through its setter
        // again with the new height.
        SetScrollOffset(ScrollOffset());
    }
}

void ScrollText::Update()
{
    FitToText();
    ScrollList::Update();
}

}  // namespace Engine::UI
