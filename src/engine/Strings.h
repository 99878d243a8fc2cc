// The string table: every text the player sees is looked up by key in the
// current language's file (resources/Strings/<language>.json, one flat
// object of key -> text). zh-Hans is the source language: a key missing
// from another language shows its zh-Hans text, and one warning names the
// key and the language. A text written "$key" in a template or passed to a
// label is a key; any other text is shown as it is (numbers, "VIP").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Strings {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view Source = "zh-Hans";
    static constexpr std::string_view English = "en";
    // The languages the game ships, the source first.
    static const std::vector<std::string>& Shipped();

    // Reads one language's file text. A malformed file leaves that language
    // unloaded and returns "<file>:<line>: <reason>"; nullopt when loaded.
    static std::optional<std::string> Load(std::string_view language, std::string_view fileName, std::string_view json);
    // Reads every shipped language from "Strings/<language>.json" through the
    // resources; a file that is missing or malformed is logged as an error.
    static void LoadShipped();
    static void Clear();
    static bool Has(std::string_view language);
    static const Table* TableOf(std::string_view language);

    // The language texts are shown in. A language that is not loaded falls
    // back to the source; returns whether `language` itself was taken.
    static bool SetLanguage(std::string_view language);
    static const std::string& Language();
    static bool IsEnglish() { return Language() == English; }
    // Grows at every change of language, so a laid-out text can tell it is stale.
    static std::uint32_t Version();

    // The text of `key` in the current language (see the header comment for
    // the fallbacks); a key no file has reads as the key itself.
    static const std::string& Get(std::string_view key);
    // A shown text of a balancing table: the table's own (Chinese) column in
    // the source language, else the key "<table>.<id>.<field>"
    // ("TableCat.3.Name"); a row without one shows `source` and warns once.
    static const std::string& TableText(std::string_view table, int id, std::string_view field,
                                        const std::string& source);
    // The key of a table text.
    static std::string TableKey(std::string_view table, int id, std::string_view field);
    // `text` itself, or its key's text when it is written "$key". The
    // reference is to `text` when it is no key: copy it before `text` goes.
    static const std::string& Shown(const std::string& text);
    // The key's text with "{0}", "{1}"... replaced by the arguments in order.
    static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
    // The placeholders of a text ("{0}", "<sprite=1>", "<color>", "</color>"),
    // sorted: a translation must carry the same ones as its source.
    static std::vector<std::string> Placeholders(std::string_view text);
    // The first language of a locale list ("en-US", "zh_CN", "zh-TW") the
    // game ships, or empty.
    static std::string Pick(const std::vector<std::string>& locales);
};

}  // namespace Engine
