// The two template checks over every template in resources/UIs (so they
// cover screens as they are added), and each on a deliberately broken copy
// of the resources, to show that it finds what it is for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DesignSpace.h"
#include "LabelFit.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "StaticState.h"
#include "Strings.h"
#include "TemplateLookups.h"

namespace {

using nlohmann::json;
using TemplateChecks::LabelFinding;

// A copy of the game's resources in a temporary folder, removed at the end.
class ResourcesCopy {
public:
    // The random number in the folder's name keeps test processes running side by side out of each
    // other's copy. The edits go to this copy, so the shipped resources stay as they are.
    ResourcesCopy()
        : _root(std::filesystem::temp_directory_path() /
                ("catmerge_templates_" + std::to_string(std::random_device()())))
    {
        std::filesystem::copy(CATMERGE_RESOURCES_DIR, _root, std::filesystem::copy_options::recursive);
    }
    ~ResourcesCopy()
    {
        // Removal reports through an error code because a destructor is noexcept: an exception
        // thrown here would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    // Two objects holding the same folder would have the first one destroyed delete it under the
    // other.
    ResourcesCopy(const ResourcesCopy&) = delete;
    ResourcesCopy& operator=(const ResourcesCopy&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // Changes one node of a template: `path` of names below the root.
    void EditNode(const std::string& templatePath, const std::vector<std::string>& path,
                  const std::function<void(json&)>& edit) const
    {
        // The path comes without its extension: "UIs/Cat/OfflineUI" edits UIs/Cat/OfflineUI.json
        // in the copy.
        const auto file = _root / (templatePath + ".json");
        std::ifstream in(file);
        json root = json::parse(in);
        json* node = &root;
        for (const std::string& name : path) {
            json* next = nullptr;
            for (json& child : (*node)["children"]) {
                // There is no break, so among siblings of the same name the last one is taken.
                if (child["name"] == name) next = &child;
            }
            // A fatal assertion leaves only this function, before the file is written: the
            // template stays unedited and the calling test runs on with its failure recorded.
            ASSERT_NE(next, nullptr) << name;
            // The walk starts below the root, so `path` leaves out the root's name, while findings
            // include it: {"panel", "amountRow", "numTMP"} here is
            // "OfflineUI/panel/amountRow/numTMP" there.
            node = next;
        }
        edit(*node);
        // The stream is a temporary, closed at the end of the statement, so the whole edit is on
        // the disk before a check loads the template.
        std::ofstream(file) << root.dump(2);
    }

private:
    std::filesystem::path _root;
};

std::string Describe(const std::vector<LabelFinding>& findings)
{
    std::ostringstream out;
    for (const auto& f : findings)
        out << f.templatePath << " " << f.node << " [" << f.language << ", " << f.size << "]: " << f.problem << "\n";
    return out.str();
}

std::string Describe(const TemplateChecks::LookupReport& report)
{
    std::ostringstream out;
    for (const auto& m : report.misses) out << m.templatePath << ": " << m.owner << " looks for " << m.path << "\n";
    for (const auto& t : report.unexercised) out << t << ": no screen opened it\n";
    for (const auto& c : report.controls) out << c << "\n";
    return out.str();
}

// The phones the checks run on: 9:16, 20:9 at two densities, a 4:3 tablet
// and a near-square foldable, each also with a notch and a gesture bar. The
// insets are a tall phone's 120 px notch and 60 px bar (80 and 40 design
// pixels) at each screen's scale, and for the tall phones and the tablet
// also the first ones the check ran with.
struct Phone {
    const char* name;
    TemplateChecks::ScreenCase screen;
};
// Each row gives width, height, top inset and bottom inset in pixels. For 1768x2208 the scale is
// 2208 / 1280 = 1.725, so 80 and 40 become 138 and 69; for 1536x2048 it is 1.6, which gives 128
// and 64.
const Phone Phones[] = {
    {"720x1280", {720, 1280, 0, 0}},
    {"1080x2400", {1080, 2400, 0, 0}},
    {"1440x3200", {1440, 3200, 0, 0}},
    {"1536x2048", {1536, 2048, 0, 0}},
    {"1768x2208", {1768, 2208, 0, 0}},
    {"720x1280_insets", {720, 1280, 80, 40}},
    {"1080x2400_insets", {1080, 2400, 130, 66}},
    {"1440x3200_insets", {1440, 3200, 170, 90}},
    {"1536x2048_insets", {1536, 2048, 48, 32}},
    {"1536x2048_notch", {1536, 2048, 128, 64}},
    {"1768x2208_insets", {1768, 2208, 138, 69}},
};
// GoogleTest accepts only letters, digits and underscores in a parameter's name and needs each to
// be unique, so a new row's name must keep to that.
std::string PhoneName(const ::testing::TestParamInfo<Phone>& info) { return info.param.name; }

class LabelFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A software renderer over a surface in memory lets the text be measured without opening a
        // window.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        std::string error;
        canvas = Engine::Sdl::SdlCanvas::Create(renderer.get(), error);
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so Check can dereference
        // the canvas without testing it.
        ASSERT_TRUE(canvas) << error;
    }

    std::vector<LabelFinding> Check(const std::filesystem::path& resources, const std::string& language = "zh-Hans",
                                    bool largeText = false)
    {
        return TemplateChecks::CheckLabels(resources, *canvas, language, largeText);
    }
    // Runs after a failed body too, and before the fixture's members are destroyed, so the canvas
    // still exists while static state is reset.
    void TearDown() override { Engine::StaticState::ResetAll(); }

    // The order matters: members are destroyed from the last to the first, so the canvas goes
    // before the renderer it was created on, and the renderer before the surface it draws into.
    Engine::Sdl::SurfacePtr surface;
    Engine::Sdl::RendererPtr renderer;
    std::unique_ptr<Engine::Sdl::SdlCanvas> canvas;
};

// The node must match exactly, the problem only in part. An empty `problemPart` is found in every
// string, so passing "" asks whether the node has any finding at all.
bool Has(const std::vector<LabelFinding>& findings, const std::string& node, const std::string& problemPart)
{
    for (const auto& f : findings) {
        if (f.node == node && f.problem.find(problemPart) != std::string::npos) return true;
    }
    return false;
}

TEST(FitPatternTest, PlaceholdersStandForTheGamesNumberTexts)
{
    const auto gains = TemplateChecks::Candidates("+{fish}");
    // 123456789 / 10^8 is 1.23456789, written with four significant digits as 1.235 and the unit
    // for 10^8.
    EXPECT_NE(std::find(gains.begin(), gains.end(), "+1.235亿"), gains.end());  // 123456789
    EXPECT_NE(std::find(gains.begin(), gains.end(), "+-9999"), gains.end());
    // The exponent form counts in units of 10^4, so this text stands for 10^4 x 10^4 = 10^8.
    EXPECT_NE(std::find(gains.begin(), gains.end(), "+1E+04万"), gains.end());
    const auto clock = TemplateChecks::Candidates("{digits:2}:{digits:2}");
    // Each placeholder brings ten texts of its own and every pairing is made, 10 x 10 = 100, which
    // is why the mixed "88:00" is among them.
    EXPECT_EQ(clock.size(), 100u);
    EXPECT_NE(std::find(clock.begin(), clock.end(), "88:00"), clock.end());
    EXPECT_EQ(TemplateChecks::Candidates("设置"), std::vector<std::string>{"设置"});
}

TEST_F(LabelFitTest, EveryOneLineLabelOfEveryTemplateFitsWithTheShippedFont)
{
    for (const std::string& language : Engine::Strings::Shipped()) {
        for (const bool large : {false, true}) {
            const auto findings = Check(CATMERGE_RESOURCES_DIR, language, large);
            // A non-fatal check, so one run lists the findings of every language and text size
            // instead of stopping at the first.
            EXPECT_TRUE(findings.empty()) << Describe(findings);
        }
    }
}

class LabelFitOnPhones : public LabelFitTest, public ::testing::WithParamInterface<Phone> {};

TEST_P(LabelFitOnPhones, EveryOneLineLabelFitsOnThisScreen)
{
    // The screen must be fitted before the labels are checked. Only its size is used here; the
    // insets come into play in TemplatesOnPhones, which hands over the whole ScreenCase.
    Engine::DesignSpace::FitScreen(GetParam().screen.width, GetParam().screen.height);
    for (const std::string& language : Engine::Strings::Shipped()) {
        for (const bool large : {false, true}) {
            const auto findings = Check(CATMERGE_RESOURCES_DIR, language, large);
            EXPECT_TRUE(findings.empty()) << Describe(findings);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, LabelFitOnPhones, ::testing::ValuesIn(Phones), PhoneName);

TEST_F(LabelFitTest, ATooNarrowLabelAndAnOverlapAreFoundInABrokenCopy)
{
    ResourcesCopy copy;
    // Two faults on one label: its width is cut to 120, and its row is moved vertically onto the
    // description. Both must be reported, so one finding must not hide the other.
    copy.EditNode("UIs/Cat/OfflineUI", {"panel", "amountRow", "numTMP"},
                  [](json& node) { node["rect"]["size"][0] = 120; });
    copy.EditNode("UIs/Cat/OfflineUI", {"panel", "amountRow"}, [](json& node) { node["rect"]["pos"][1] = 384; });
    const auto findings = Check(copy.Root());
    EXPECT_TRUE(Has(findings, "OfflineUI/panel/amountRow/numTMP", "its rectangle 120")) << Describe(findings);
    EXPECT_TRUE(Has(findings, "OfflineUI/panel/amountRow/numTMP", "overlaps the text of OfflineUI/panel/desc"))
        << Describe(findings);
}

// A label as wide as its pill fits its own rectangle, yet its text runs into
// the pill's rounded ends; a wrapping caption runs out below its box.
TEST_F(LabelFitTest, TextIntoAPillsRoundedEndsAndAWrapBelowItsBoxAreFoundInABrokenCopy)
{
    ResourcesCopy copy;
    copy.EditNode("UIs/Common/HomeUI", {"depositBtn", "plate", "caption"}, [](json& node) {
        // The whole rect is replaced, not merged, so the size or any other key it had is gone and
        // only the position remains.
        node["rect"] = {{"pos", {0, -1}}};
        node["components"][0]["text"] = "Piggy Banks";
    });
    copy.EditNode("UIs/Cat/MultipleOutputCatButton", {"caption"},
                  [](json& node) { node["components"][0]["text"] = "Double Income"; });
    const auto findings = Check(copy.Root());
    EXPECT_TRUE(Has(findings, "HomeUI/depositBtn/plate/caption", "runs past the left end of HomeUI/depositBtn/plate"))
        << Describe(findings);
    // Shows that the finding above comes from the pill's shape and not from the plain width check.
    EXPECT_FALSE(Has(findings, "HomeUI/depositBtn/plate/caption", "px wide")) << "it fits its own rectangle";
    EXPECT_TRUE(Has(findings, "MultipleOutputCatButton/caption", "\"Double Income\" wraps to")) << Describe(findings);
    // The untouched captions beside them keep inside their pills.
    EXPECT_FALSE(Has(findings, "HomeUI/signBtn/plate/caption", "")) << Describe(findings);
}

TEST(TemplateLookupTest, EveryPathAClassLooksUpIsInTheTemplateItIsMountedOn)
{
    const auto report = TemplateChecks::ExerciseEveryTemplate(CATMERGE_RESOURCES_DIR);
    // Control findings are left out here and asserted in TemplatesOnPhones, so a misplaced button
    // does not fail the lookup test.
    EXPECT_TRUE(report.misses.empty() && report.unexercised.empty()) << Describe(report);
}

class TemplatesOnPhones : public ::testing::TestWithParam<Phone> {};

TEST_P(TemplatesOnPhones, EveryScreenOpensBindsAndPlacesItsControlsOnThisScreen)
{
    const auto report = TemplateChecks::ExerciseEveryTemplate(CATMERGE_RESOURCES_DIR, GetParam().screen);
    EXPECT_TRUE(report.misses.empty() && report.unexercised.empty() && report.controls.empty()) << Describe(report);
}

INSTANTIATE_TEST_SUITE_P(Phones, TemplatesOnPhones, ::testing::ValuesIn(Phones), PhoneName);

TEST(ControlPlacementTest, OverlappingOffScreenAndUnsafeControlsAreFoundInABrokenCopy)
{
    ResourcesCopy copy;
    // The help button moved onto the gallery's; the sign-in button's caption
    // plate dropped onto the lucky wheel's button, which the sign-in button
    // itself stays clear of; the settings button off the screen's left edge;
    // the money bar under a 200 px notch.
    copy.EditNode("UIs/Common/HomeUI", {"helpBtn"}, [](json& node) { node["rect"]["pos"][0] = 150; });
    copy.EditNode("UIs/Common/HomeUI", {"signBtn", "plate"}, [](json& node) { node["rect"]["pos"][1] = 80; });
    copy.EditNode("UIs/Common/HomeUI", {"settingsBtn"}, [](json& node) { node["rect"]["pos"][0] = -40; });
    copy.EditNode("UIs/Common/HomeUI", {"moneyBar"}, [](json& node) { node["rect"]["pos"][1] = -100; });
    // At this width a design pixel is 1080 / 720 = 1.5 px, so the 200 px notch covers about 133
    // design pixels.
    const auto report = TemplateChecks::ExerciseEveryTemplate(copy.Root(), {1080, 2400, 200, 0});
    const auto has = [&](const std::string& finding) {
        // The whole text is compared, including the screen's name in front and the order in which
        // the two overlapping controls are named.
        return std::find(report.controls.begin(), report.controls.end(), finding) != report.controls.end();
    };
    EXPECT_TRUE(has("HomeUI: HomeUI/specialGalleryBtn overlaps HomeUI/helpBtn")) << Describe(report);
    EXPECT_TRUE(has("HomeUI: HomeUI/signBtn overlaps HomeUI/luckyWheelBtn")) << Describe(report);
    EXPECT_TRUE(has("HomeUI: HomeUI/settingsBtn leaves the screen")) << Describe(report);
    EXPECT_TRUE(has("HomeUI: HomeUI/moneyBar lies in the unsafe insets")) << Describe(report);
}

TEST(TemplateLookupTest, ARenamedNodeIsReportedWithClassTemplateAndPath)
{
    ResourcesCopy copy;
    copy.EditNode("UIs/Cat/OfflineUI", {"panel", "amountRow", "numTMP"}, [](json& node) { node["name"] = "amount"; });
    // The path of a miss starts at the object the class sits on: the button looks for
    // "numBg/numTxt", without "luckyRPBtn", though the template named is the whole HomeUI.
    copy.EditNode("UIs/Common/HomeUI", {"luckyRPBtn", "numBg", "numTxt"}, [](json& node) { node["name"] = "count"; });
    const auto report = TemplateChecks::ExerciseEveryTemplate(copy.Root());
    const auto has = [&](const Engine::UI::LookupMiss& miss) {
        return std::find(report.misses.begin(), report.misses.end(), miss) != report.misses.end();
    };
    EXPECT_TRUE(has({"OfflineUI", "UIs/Cat/OfflineUI", "panel/amountRow/numTMP"})) << Describe(report);
    EXPECT_TRUE(has({"RedLuckyRPButton", "UIs/Common/HomeUI", "numBg/numTxt"})) << Describe(report);
}

}  // namespace
