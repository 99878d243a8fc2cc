/*
 * Places the named entries that are found and active in one or more columns along a side of this
 * object's frame. It gathers them first, then shrinks them to fit the height, and starts further
 * columns when the smallest allowed scale is still too large.
 */
#include "widgets/ButtonColumn.h"

#include <algorithm>
#include <cmath>

#include "DesignSpace.h"
#include "GameObject.h"
#include "widgets/RectTransform.h"
#include "widgets/TemplateLookup.h"

namespace Engine::UI {

namespace {

bool IsWholeScreen(const RectFrame& frame)
{
    return frame.origin == Vec2{} && frame.scale == Vec2{1, 1} && frame.size == DesignSpace::Size();
}

}  // namespace

void ButtonColumn::Arrange()
{
    std::vector<std::pair<GameObject*, RectTransform*>> shown;
    for (const std::string& name : entries) {
        GameObject* entry = gameObject()->Find(name);
        auto* rect = entry ? entry->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            if (!_missReported) RecordLookupMiss(*gameObject(), name, "ButtonColumn", "a laid-out node");
            continue;
        }
        if (entry->ActiveSelf()) shown.emplace_back(entry, rect);
    }
    // Misses are reported on the first pass only; later passes skip them silently.
    _missReported = true;
    if (shown.empty()) return;

    // Children of the whole screen anchor in the band between its insets
    // (RectTransform.h), so that band is the column's height.
    const RectFrame frame = RectTransform::FrameOf(gameObject());
    float band = frame.size.y;
    if (IsWholeScreen(frame)) band -= DesignSpace::SafeInsets().top + DesignSpace::SafeInsets().bottom;
    const float height = std::max(band - top - bottom, 0.f);

    // When fewer entries than rows are shown, they still get the scale and spacing of the full
    // count.
    const int places = std::max(rows, static_cast<int>(shown.size()));
    const auto count = static_cast<float>(places);
    const float extent = above + below;
    float scale = 1;
    if (extent > 0 && count * extent + (count - 1) * gap > height) {
        // The gaps keep their size and only the entries shrink: height 300, gap 10 and five
        // entries of extent 100 give 260 / 500 = 0.52, or minScale if that is larger.
        scale = std::max(minScale, (height - (count - 1) * gap) / (count * extent));
    }
    int perColumn = places;
    // The margin of 0.01 keeps float rounding from starting a second column after an exact fit.
    if (count * scale * extent + (count - 1) * gap > height + 0.01f) {
        // With the numbers above and a minScale of 0.8, floor(310 / 90) puts 3 in a column.
        perColumn = std::max(1, static_cast<int>(std::floor((height + gap) / (scale * extent + gap))));
    }
    // The places of one column spread over the whole height.
    const float pitch = perColumn > 1 ? (height - scale * extent) / static_cast<float>(perColumn - 1) : 0;
    // Further columns grow away from the anchored side: toward larger x from side 0, toward
    // smaller x from side 1.
    const float toMiddle = side < 0.5f ? 1.f : -1.f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto& [entry, rect] = shown[i];
        const int column = static_cast<int>(i) / perColumn;
        const int row = static_cast<int>(i) % perColumn;
        const float across = inset + static_cast<float>(column) * (rect->layout.sizeDelta.x * scale + gap);
        rect->layout.anchorMin = rect->layout.anchorMax = {side, 0};
        rect->layout.pivot = {0.5f, 0.5f};
        rect->SetAnchoredPosition({toMiddle * across, top + scale * above + static_cast<float>(row) * pitch});
        entry->localScale = {scale, scale};
    }
}

}  // namespace Engine::UI
