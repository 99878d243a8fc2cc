/*
 * Looks up the game's texts by key in one table per language, filled from JSON files on the first
 * lookup or by Load. Get tries the current language, then the source language, then shows the key
 * itself, warning once per language and key. TableText does the same for texts that come with a
 * data table, and Shown and Format build on Get. The version rises when the language changes or
 * the state restarts, so whoever keeps a made text can tell that it is stale.
 */
#include "Strings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Log.h"
#include "Resources.h"
#include "StaticState.h"

namespace Engine {
namespace {

struct State {
    std::map<std::string, Strings::Table, std::less<>> tables;
    std::string language{Strings::Source};
    // Never starts again (not at Clear nor a restart): a title or layout made
    // for an older table must not look current.
    std::uint32_t version = 0;
    // Keys already warned about, per language, and the texts of keys no file has.
    std::set<std::string, std::less<>> warned;
    Strings::Table unknown;
    bool shippedRead = false;
};

void Restart(State& state)
{
    // The counter is carried across the reset and raised, while tables, language and warnings
    // return to their defaults. With shippedRead false again, the next lookup rereads the files.
    const std::uint32_t version = state.version;
    state = State{};
    state.version = version + 1;
}

State& S()
{
    static State state;
    // A restart of the game (the tests' harness) reads the files again.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { Restart(state); }), true);
    return state;
}

int LineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string Where(std::string_view fileName, std::string_view text, std::size_t offset, std::string_view reason)
{
    return std::string(fileName) + ":" + std::to_string(LineAt(text, offset)) + ": " + std::string(reason);
}

}  // namespace

const std::vector<std::string>& Strings::Shipped()
{
    static const std::vector<std::string> languages{std::string(Source), std::string(English)};
    return languages;
}

// Answers nullopt on success, otherwise the error text with file and line. The table is stored
// only after every entry has passed, so a bad file leaves an earlier table of that language
// untouched.
std::optional<std::string> Strings::Load(std::string_view language, std::string_view fileName, std::string_view json)
{
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's byte is one past the character it stopped at.
        return Where(fileName, json, e.byte == 0 ? 0 : e.byte - 1, e.what());
    }
    if (!doc.is_object()) return Where(fileName, json, 0, "the file is not one object of key -> text");
    Table table;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            // The parsed document keeps no positions, so the line is found by searching the raw
            // text for the quoted key. A key written with escapes may not be found, and the first
            // line is named instead.
            const std::size_t at = json.find("\"" + key + "\"");
            return Where(fileName, json, at == std::string_view::npos ? 0 : at,
                         "the text of \"" + key + "\" is not a string");
        }
        table.emplace(key, value.get<std::string>());
    }
    S().tables[std::string(language)] = std::move(table);
    return std::nullopt;
}

void Strings::LoadShipped()
{
    // Set before reading, so missing or broken files are tried and logged once, not again at each
    // lookup that finds no tables.
    S().shippedRead = true;
    for (const std::string& language : Shipped()) {
        const std::string fileName = "Strings/" + language + ".json";
        const std::optional<std::string> text = Resources::Read(fileName);
        if (!text) {
            Log::Write(LogLevel::Error, "[Strings] missing string file " + fileName);
            // One missing file does not keep the other languages from loading.
            continue;
        }
        if (auto error = Load(language, fileName, *text))
            Log::Write(LogLevel::Error, "[Strings] string file not read, its language is not offered: " + *error);
    }
}

void Strings::Clear() { Restart(S()); }

bool Strings::Has(std::string_view language) { return TableOf(language) != nullptr; }

const Strings::Table* Strings::TableOf(std::string_view language)
{
    State& s = S();
    // The first lookup reads the shipped files when nobody loaded any.
    if (!s.shippedRead && s.tables.empty()) LoadShipped();
    const auto it = s.tables.find(language);
    return it == s.tables.end() ? nullptr : &it->second;
}

bool Strings::SetLanguage(std::string_view language)
{
    const bool known = Has(language);
    // An unknown language falls back to the source one and the answer is false. The version rises
    // only if the language really changes, so setting the same one again makes nothing stale.
    const std::string_view taken = known ? language : Source;
    if (S().language != taken) {
        S().language = std::string(taken);
        ++S().version;
    }
    return known;
}

const std::string& Strings::Language() { return S().language; }

std::uint32_t Strings::Version() { return S().version; }

const std::string& Strings::Get(std::string_view key)
{
    State& s = S();
    if (const Table* table = TableOf(s.language)) {
        if (const auto it = table->find(key); it != table->end()) return it->second;
    }
    // The language is part of the key, so a text missing in two languages is warned about in each.
    const std::string warnKey = s.language + "/" + std::string(key);
    const bool first = s.warned.insert(warnKey).second;
    // Skipped when the source language is current, since its table has just been searched.
    if (s.language != Source) {
        if (const Table* source = TableOf(Source)) {
            if (const auto it = source->find(key); it != source->end()) {
                if (first)
                    Log::Write(LogLevel::Warning, "[Strings] key \"" + std::string(key) + "\" missing in language " +
                                                      s.language + "; showing its " + std::string(Source) + " text");
                return it->second;
            }
        }
    }
    if (first)
        Log::Write(LogLevel::Warning,
                   "[Strings] key \"" + std::string(key) + "\" is in no string file (language " + s.language + ")");
    // The key is stored as its own text because the caller gets a reference, which needs a string
    // that outlasts this call.
    return s.unknown.try_emplace(std::string(key), std::string(key)).first->second;
}

std::string Strings::TableKey(std::string_view table, int id, std::string_view field)
{
    // For example, table "Cat", id 3 and field "name" give "Cat.3.name".
    return std::string(table) + "." + std::to_string(id) + "." + std::string(field);
}

const std::string& Strings::TableText(std::string_view table, int id, std::string_view field, const std::string& source)
{
    State& s = S();
    // In the source language the table's own text is the right one, so no key is built and nothing
    // is warned about. `source` itself is returned, so the caller's string must outlive the
    // result.
    if (s.language == Source) return source;
    const std::string key = TableKey(table, id, field);
    if (const Table* current = TableOf(s.language)) {
        if (const auto it = current->find(key); it != current->end()) return it->second;
    }
    if (s.warned.insert(s.language + "/" + key).second)
        Log::Write(LogLevel::Warning, "[Strings] table text \"" + key + "\" missing in language " + s.language +
                                          "; showing the table's own");
    return source;
}

const std::string& Strings::Shown(const std::string& text)
{
    // "$ok" shows the text of key "ok"; a lone "$" names no key and is shown as it is.
    if (text.size() > 1 && text[0] == '$') return Get(std::string_view(text).substr(1));
    return text;
}

std::string Strings::Format(std::string_view key, std::initializer_list<std::string_view> args)
{
    // A copy, because the marks are replaced in place and the stored text must keep them.
    std::string text = Get(key);
    std::size_t index = 0;
    for (std::string_view arg : args) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // Replaces every occurrence: "{0} of {1}" with "2" and "5" becomes "2 of 5". The search
        // goes on behind the inserted text, so an argument that contains its own mark cannot loop
        // forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

std::vector<std::string> Strings::Placeholders(std::string_view text)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char open = text[i];
        if (open != '{' && open != '<') continue;
        const char close = open == '{' ? '}' : '>';
        const std::size_t end = text.find(close, i + 1);
        if (end == std::string_view::npos) break;
        std::string_view mark = text.substr(i, end - i + 1);
        // A link's target and a colour's value are the source's: the whole tag must match.
        found.emplace_back(mark);
        // Jumps to the closing character, so an opener inside a mark does not begin another one.
        i = end;
    }
    // Sorted so that two texts with the same marks in a different order compare equal.
    // "<b>{0}</b>" gives "</b>", "<b>", "{0}"; repeated marks are kept.
    std::sort(found.begin(), found.end());
    return found;
}

std::string Strings::Pick(const std::vector<std::string>& locales)
{
    for (const std::string& locale : locales) {
        // Keeps the part before the first separator: "en-US" and "en_GB" both give "en", and a
        // locale without one is taken whole.
        const std::string lang = locale.substr(0, locale.find_first_of("-_"));
        if (lang == "zh") return std::string(Source);
        if (lang == "en") return std::string(English);
    }
    // The first locale in the list that matches decides; empty means that none did and leaves the
    // choice to the caller.
    return {};
}

}  // namespace Engine
