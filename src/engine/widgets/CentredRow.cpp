#include "widgets/CentredRow.h"

#include <vector>

#include "GameObject.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Engine::UI {

void CentredRow::Arrange()
{
    struct Piece {
        RectTransform* rect;
        float width;
    };
    std::vector<Piece> pieces;
    float total = 0;
    for (int i = 0; i < gameObject()->ChildCount(); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        auto* rect = child->GetComponent<RectTransform>();
        if (!child->ActiveSelf() || !rect) continue;
        float width = rect->layout.sizeDelta.x;
        // A label keeps its rectangle (so the renderer's layout of it stays
        // valid) and counts as wide as its centred text.
        if (auto* label = child->GetComponent<Text>()) width = label->Layout()->size.x;
        total += (pieces.empty() ? 0 : spacing) + width;
        pieces.push_back({rect, width});
    }
    float x = -total / 2;
    for (const Piece& piece : pieces) {
        piece.rect->layout.anchorMin = piece.rect->layout.anchorMax = {0.5f, 0.5f};
        piece.rect->layout.pivot = {0.5f, 0.5f};
        piece.rect->SetAnchoredPosition({x + piece.width / 2, piece.rect->anchoredPosition().y});
        x += piece.width + spacing;
    }
}

}  // namespace Engine::UI
