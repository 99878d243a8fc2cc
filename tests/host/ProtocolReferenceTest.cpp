// The host protocol reference in docs/android.md against the bridge: every
// inbound message the dispatch table routes and every outbound call the
// game's code makes has an entry, and the page names nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "AndroidMessageListener.h"

namespace {

const std::filesystem::path Repository = std::filesystem::path(CATMERGE_RESOURCES_DIR).parent_path();

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "#### `name`" entries under the page's "### <section>" heading.
std::set<std::string> DocumentedNames(const std::string& page, const std::string& section)
{
    std::set<std::string> names;
    std::istringstream lines(page);
    bool inside = false;
    static const std::regex entry(R"(^#### `([A-Za-z]+)`\s*$)");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ") || line.starts_with("### ")) inside = line == "### " + section;
        std::smatch match;
        if (inside && std::regex_match(line, match, entry)) names.insert(match[1]);
    }
    return names;
}

// Every method name the game's code hands to the host gate.
std::set<std::string> OutboundCallsInCode()
{
    std::set<std::string> names;
    static const std::regex call(R"re(CallAndroidStaticMethod\("([A-Za-z]+)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(Repository / "src")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string text = ReadText(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

std::string Listed(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "(none)" : text;
}

// What one side names and the other does not, both ways.
void ExpectSameNames(const std::set<std::string>& code, const std::set<std::string>& documented, const char* what)
{
    std::set<std::string> undocumented;
    std::set<std::string> unknown;
    for (const std::string& name : code) {
        if (!documented.contains(name)) undocumented.insert(name);
    }
    for (const std::string& name : documented) {
        if (!code.contains(name)) unknown.insert(name);
    }
    EXPECT_TRUE(undocumented.empty()) << what << " the bridge has and docs/android.md lacks: " << Listed(undocumented);
    EXPECT_TRUE(unknown.empty()) << what << " docs/android.md names and the bridge does not have: " << Listed(unknown);
}

class ProtocolReferenceTest : public ::testing::Test {
protected:
    const std::string page = ReadText(Repository / "docs" / "android.md");
};

TEST_F(ProtocolReferenceTest, EveryInboundMessageOfTheDispatchTableIsDocumented)
{
    std::set<std::string> routed;
    for (std::string_view name : Velkgame::Host::AndroidMessageListener::MessageNames()) routed.emplace(name);
    ASSERT_FALSE(routed.empty());
    ExpectSameNames(routed, DocumentedNames(page, "Inbound messages"), "inbound messages");
}

TEST_F(ProtocolReferenceTest, EveryOutboundCallOfTheCodeIsDocumented)
{
    const std::set<std::string> called = OutboundCallsInCode();
    // The scan must see the gate's calls at all, or it would pass on nothing.
    ASSERT_TRUE(called.contains("init") && called.contains("applyCashOut")) << Listed(called);
    ExpectSameNames(called, DocumentedNames(page, "Outbound calls"), "outbound calls");
}

}  // namespace
