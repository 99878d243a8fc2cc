/*
 * Finds template nodes by path and keeps a process-wide list of the lookups that failed. BindNode
 * reports through RecordLookupMiss, which asks TemplateOf for the template to blame.
 */
#include "widgets/TemplateLookup.h"

#include "Log.h"
#include "StaticState.h"

namespace Engine::UI {
namespace {

std::vector<LookupMiss>& Misses()
{
    static std::vector<LookupMiss> misses;
    // Registers the reset once, on first use, so misses do not carry over when static state is
    // cleared.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { misses.clear(); }), true);
    return misses;
}

}  // namespace

std::string TemplateOf(const GameObject& object)
{
    // The nearest origin wins, so a node in a template nested inside another is reported under the
    // inner one.
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const auto* origin = at->GetComponent<TemplateOrigin>()) return origin->resourcePath;
    }
    return {};
}

GameObject* BindNode(const GameObject& from, std::string_view path, std::string_view owner)
{
    GameObject* node = from.Find(path);
    if (!node) RecordLookupMiss(from, path, owner, "node");
    return node;
}

void RecordLookupMiss(const GameObject& from, std::string_view path, std::string_view owner, std::string_view what)
{
    LookupMiss miss{std::string(owner), TemplateOf(from), std::string(path)};
    Log::Write(LogLevel::Error, "[UITemplate] " + miss.templatePath + ": " + miss.owner + " finds no " +
                                    std::string(what) + " at " + miss.path + " below " + from.Name());
    // Moved from after the log line, which still reads its fields.
    Misses().push_back(std::move(miss));
}

const std::vector<LookupMiss>& LookupMisses::All() { return Misses(); }

void LookupMisses::Clear() { Misses().clear(); }

}  // namespace Engine::UI
