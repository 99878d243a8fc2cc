#include "LabelFit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DesignSpace.h"
#include "GoldUtils.h"
#include "Resources.h"
#include "Strings.h"
#include "render/Canvas.h"
#include "render/TextLayout.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"
#include "widgets/TemplateProps.h"
#include "widgets/TextScale.h"
#include "widgets/Theme.h"

namespace TemplateChecks {
namespace {

using nlohmann::json;

// Every text the fish abbreviation writes for an amount up to its last unit
// (below 1E+48), one value per unit and shape: whole numbers, the longest
// decimals, the "1E+04" of a unit's upper end. Amounts of fish are never
// below 0; the negative texts are the whole numbers down to -9999 that the
// format also writes.
std::vector<std::string> FishTexts()
{
    std::vector<std::string> texts;
    for (int power = 0; power < 48; ++power) {
        for (const double mantissa : {1.0, 8.888, 9.9994, 9.99949, 1.23456789}) {
            texts.push_back(Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(mantissa * std::pow(10.0, power)));
        }
    }
    for (const double negative : {-8888.0, -9999.0})
        texts.push_back(Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(negative));
    return texts;
}

std::vector<std::string> DigitTexts(int count)
{
    std::vector<std::string> texts;
    for (char digit = '0'; digit <= '9'; ++digit) texts.emplace_back(static_cast<std::size_t>(count), digit);
    return texts;
}

// The texts of one placeholder ("fish", "digits:3").
std::vector<std::string> PlaceholderTexts(const std::string& name)
{
    if (name == "fish") return FishTexts();
    if (name.rfind("digits:", 0) == 0) return DigitTexts(std::stoi(name.substr(7)));
    return {"{" + name + "}"};
}

// The picture a label's text sits on: the nearest nine-sliced image on the
// label's own node or above it (a pill, a button, a card). Its nine-slice
// border holds its rounded corners, so the border is the corner's radius.
struct Plate {
    std::string node;
    Engine::Rect rect;
    float left = 0, right = 0;  // corner radii of its left and right ends
};

// How far a text keeps off its plate's edge: clear of the outline.
constexpr float PlateMargin = 3;

struct Label {
    std::string node;
    Engine::Rect rect;  // in the template's design frame
    std::optional<Plate> plate;
    Engine::TextStyle style;
    std::vector<std::string> texts;
    bool oneLine = false;
    bool shown = true;     // active along its path
    Engine::Rect textBox;  // the widest text, placed by the alignment
};

// One node's subtree: labels collected, each with its rectangle.
struct Walker {
    std::string templatePath;
    std::vector<LabelFinding>& findings;
    std::vector<Label> labels;
    // Per label, the labels it must not overlap: the labels that are direct
    // children of its ancestors (its siblings and its ancestors' siblings).
    std::vector<std::vector<std::size_t>> neighbours;

    void Walk(const json& node, Engine::Rect parent, const std::string& parentPath, bool shown,
              std::vector<std::vector<std::size_t>>& ancestorsLabels, std::optional<Plate> plate = {})
    {
        Engine::UI::TemplateNode parsed;
        try {
            parsed = Engine::UI::TemplateNode::FromJson(node, parentPath);
        } catch (const std::exception& error) {
            findings.push_back({templatePath, parentPath, error.what()});
            return;
        }
        const std::string path = parentPath.empty() ? parsed.name : parentPath + "/" + parsed.name;
        const Engine::Rect local = Engine::UI::LayoutInParent(parsed.rect, {parent.w, parent.h});
        const Engine::Rect rect{parent.x + local.x, parent.y + local.y, local.w, local.h};
        shown = shown && parsed.active;
        for (const json& component : parsed.components) {
            if (component.value("type", "") == "Image" && component.contains("border"))
                plate = PlateOf(component["border"], path, rect);
        }
        for (const json& component : parsed.components) {
            const std::string type = component.value("type", "");
            if (type == "Text") AddLabel(component, path, rect, shown, ancestorsLabels, plate);
            if (type == "Prefabs" && component.contains("items")) {
                for (const auto& [name, item] : component["items"].items()) {
                    std::vector<std::vector<std::size_t>> fresh;
                    Walk(item, rect, path + "/" + name, true, fresh);
                }
            }
            if ((type == "ScrollList" || type == "ScrollGrid") && component.contains("cell")) {
                const json size = component.value("cellSize", json::array({100, 100}));
                std::vector<std::vector<std::size_t>> fresh;
                Walk(component["cell"], {0, 0, size[0].get<float>(), size[1].get<float>()}, path + "/cell", true,
                     fresh);
            }
        }
        // Labels on this node's children are neighbours of everything below
        // the other children.
        ancestorsLabels.emplace_back();
        for (const json& child : node.value("children", json::array())) {
            if (!child.is_object()) continue;
            Walk(child, rect, path, shown, ancestorsLabels, plate);
        }
        ancestorsLabels.pop_back();
    }

    static std::optional<Plate> PlateOf(const json& border, const std::string& path, Engine::Rect rect)
    {
        float left = 0, right = 0;
        if (border.is_number()) left = right = border.get<float>();
        if (border.is_array() && border.size() == 4 && border[0].is_number() && border[2].is_number()) {
            left = border[0].get<float>();
            right = border[2].get<float>();
        }
        if (left <= 0 && right <= 0) return std::nullopt;
        // A drawn corner is never rounder than half the picture.
        const float most = std::min(rect.w, rect.h) / 2;
        return Plate{path, rect, std::min(left, most), std::min(right, most)};
    }

    void AddLabel(const json& component, const std::string& path, Engine::Rect rect, bool shown,
                  std::vector<std::vector<std::size_t>>& ancestorsLabels, const std::optional<Plate>& plate)
    {
        Label label{path, rect, {}, {}, {}, false, shown, {}};
        // Only a label over its plate is drawn on it; one beside it is not.
        const Engine::Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        if (plate && plate->rect.Contains(centre)) label.plate = plate;
        try {
            label.style = Engine::UI::TemplateProps(component, path).Style();
        } catch (const std::exception& error) {
            findings.push_back({templatePath, path, error.what()});
            return;
        }
        const std::string fit = Engine::Strings::Shown(component.value("fit", ""));
        label.oneLine = !label.style.wrap || !fit.empty();
        if (!fit.empty() && label.style.wrap) {
            findings.push_back(
                {templatePath, path, "a label with a \"fit\" pattern is one line: give it \"wrap\": false"});
        }
        label.texts = fit.empty() ? std::vector<std::string>{Engine::Strings::Shown(component.value("text", ""))}
                                  : Candidates(fit);
        const std::size_t index = labels.size();
        labels.push_back(std::move(label));
        std::vector<std::size_t> around;
        // The labels of this node's own parent level and of the levels above.
        for (const auto& level : ancestorsLabels) around.insert(around.end(), level.begin(), level.end());
        neighbours.push_back(std::move(around));
        if (!ancestorsLabels.empty()) ancestorsLabels.back().push_back(index);
    }
};

Engine::Rect TextBox(const Label& label, Engine::Vec2 size)
{
    float x = label.rect.x;
    if (label.style.align == Engine::TextStyle::Align::Center) x += (label.rect.w - size.x) / 2;
    if (label.style.align == Engine::TextStyle::Align::Right) x += label.rect.w - size.x;
    float y = label.rect.y;
    if (label.style.valign == Engine::TextStyle::VAlign::Middle) y += (label.rect.h - size.y) / 2;
    if (label.style.valign == Engine::TextStyle::VAlign::Bottom) y += label.rect.h - size.y;
    return {x, y, size.x, size.y};
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Empty when `box` lies inside the plate's rounded shape shrunk by the margin;
// else which edge it reaches past.
std::string OutsidePlate(const Engine::Rect& box, const Plate& plate)
{
    const Engine::Rect inner{plate.rect.x + PlateMargin, plate.rect.y + PlateMargin, plate.rect.w - 2 * PlateMargin,
                             plate.rect.h - 2 * PlateMargin};
    // A line box is taller than its letters, which keep about a tenth of its
    // height inside it at the top and the bottom.
    const float ink = box.h * 0.1f;
    const float top = box.y + ink, bottom = box.y + box.h - ink;
    if (top < plate.rect.y - 0.5f || bottom > plate.rect.y + plate.rect.h + 0.5f) return "runs out of the height";
    // How far in from a side the text's corners must be: a rounded end's
    // circle is centred its radius in from the side and from the nearer of
    // the top and the bottom.
    const auto inset = [&](float radius) {
        const float r = std::max(0.f, radius - PlateMargin);
        const float upper = inner.y + r, lower = inner.y + inner.h - r;
        const float dy = std::max({0.f, upper - top, bottom - lower});
        return dy >= r ? r : r - std::sqrt(r * r - dy * dy);
    };
    if (box.x < inner.x + inset(plate.left) - 0.5f) return "runs past the left end";
    if (box.x + box.w > inner.x + inner.w - inset(plate.right) + 0.5f) return "runs past the right end";
    return {};
}

void CheckTemplate(const std::filesystem::path& file, const std::string& templatePath, Engine::Canvas& canvas,
                   std::vector<LabelFinding>& findings)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json root;
    try {
        root = json::parse(text.str());
    } catch (const std::exception& error) {
        findings.push_back({templatePath, "", error.what()});
        return;
    }
    Walker walker{templatePath, findings, {}, {}};
    std::vector<std::vector<std::size_t>> levels;
    const Engine::Vec2 design = Engine::DesignSpace::Size();
    walker.Walk(root, {0, 0, design.x, design.y}, "", true, levels);

    // Measure: the widest candidate of each label, on one line.
    for (Label& label : walker.labels) {
        // One-line labels are measured unwrapped; others as they wrap.
        Engine::TextStyle measure = label.style;
        measure.wrap = !label.oneLine;
        Engine::Vec2 widest{0, 0};
        std::string widestText;
        for (const std::string& candidate : label.texts) {
            if (candidate.empty()) continue;
            const Engine::Vec2 size =
                Engine::UI::TextScale::LayOut(canvas, candidate, measure, {label.rect.w, label.rect.h})->size;
            if (size.x > widest.x) {
                widest = size;
                widestText = candidate;
            }
        }
        label.textBox = TextBox(label, widest);
        if (widestText.empty()) continue;
        if (!label.oneLine) {
            // A text that wraps to more lines than its box holds runs out below it.
            if (label.rect.h > 0 && widest.y > label.rect.h + 0.5f) {
                findings.push_back({templatePath, label.node,
                                    Quote(widestText) + " wraps to " + std::to_string(static_cast<int>(widest.y)) +
                                        " px high, its rectangle " + std::to_string(static_cast<int>(label.rect.h))});
            }
        } else if (widest.x > label.rect.w + 0.5f) {
            findings.push_back({templatePath, label.node,
                                Quote(widestText) + " is " + std::to_string(static_cast<int>(widest.x)) +
                                    " px wide, its rectangle " + std::to_string(static_cast<int>(label.rect.w))});
        }
    }
    for (const Label& label : walker.labels) {
        if (!label.shown || !label.plate || label.textBox.w <= 0) continue;
        if (const std::string out = OutsidePlate(label.textBox, *label.plate); !out.empty()) {
            findings.push_back({templatePath, label.node, "its text " + out + " of " + label.plate->node});
        }
    }
    // Overlaps between a one-line label's text and the text of a label beside it.
    for (std::size_t i = 0; i < walker.labels.size(); ++i) {
        const Label& label = walker.labels[i];
        if (!label.shown || label.textBox.w <= 0) continue;
        for (const std::size_t j : walker.neighbours[i]) {
            const Label& other = walker.labels[j];
            if (!(label.oneLine || other.oneLine) || !other.shown || other.textBox.w <= 0) continue;
            const Engine::Rect both = Engine::Intersect(label.textBox, other.textBox);
            if (both.w > 1 && both.h > 1) {
                findings.push_back({templatePath, label.node, "its text overlaps the text of " + other.node});
            }
        }
    }
}

}  // namespace

std::vector<std::string> Candidates(const std::string& pattern)
{
    const std::size_t open = pattern.find('{');
    const std::size_t close = open == std::string::npos ? open : pattern.find('}', open);
    if (close == std::string::npos) return {pattern};
    std::vector<std::string> texts;
    for (const std::string& value : PlaceholderTexts(pattern.substr(open + 1, close - open - 1))) {
        for (const std::string& rest : Candidates(pattern.substr(close + 1))) {
            texts.push_back(pattern.substr(0, open) + value + rest);
        }
    }
    return texts;
}

std::vector<LabelFinding> CheckLabels(const std::filesystem::path& resources, Engine::Canvas& canvas,
                                      const std::string& language, bool largeText)
{
    Engine::UI::TextScale::SetLarge(largeText);
    std::vector<LabelFinding> findings;
    const std::filesystem::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(resources);
    Engine::Strings::Clear();
    Engine::Strings::LoadShipped();
    if (!Engine::Strings::SetLanguage(language))
        findings.push_back({"Strings/" + language, "", "not loaded", language});
    Engine::UI::Theme::Load("UIs/Theme");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "UIs")) {
        if (entry.path().extension() == ".json" && entry.path().filename() != "Theme.json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string templatePath = std::filesystem::relative(file, resources).replace_extension().generic_string();
        CheckTemplate(file, templatePath, canvas, findings);
    }
    for (LabelFinding& finding : findings) {
        finding.language = language;
        finding.size = largeText ? "large" : "normal";
    }
    Engine::UI::TextScale::SetLarge(false);
    Engine::Strings::Clear();
    Engine::Resources::SetRoot(previous);
    return findings;
}

}  // namespace TemplateChecks
