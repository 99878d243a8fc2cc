/*
 * Walks a JSON text once, recursively, and records the line and column of each value under its
 * path, without building the values. The constructor runs the walker, which fills the map
 * directly, so what was recorded before a fault stays. Of looks a path up and falls back to
 * shorter ones, while At counts from the start of the text and needs no index.
 */
#include "JsonPositions.h"

namespace Engine {
namespace {

// A walk over the text that notes where each value starts; answers false at
// the first fault.
class Walker {
public:
    Walker(std::string_view text, std::unordered_map<std::string, TextPosition>& at) : _text(text), _at(at) {}

    // With `noted` true the caller has already recorded the path at its key; the root and array
    // elements are recorded here, after leading blanks.
    bool Value(const std::string& path, bool noted)
    {
        Space();
        if (!noted) _at.emplace(path, Here());
        if (_i >= _text.size()) return false;
        const char c = _text[_i];
        if (c == '{') return Object(path);
        if (c == '[') return Array(path);
        if (c == '"') return String(nullptr);
        // A number or a literal: everything up to the next delimiter.
        const std::size_t start = _i;
        while (_i < _text.size() && std::string_view(",]} \t\r\n").find(_text[_i]) == std::string_view::npos) Step();
        // The text of a number or literal is not checked, only that there is some. In "[1,,2]" the
        // second element is empty, so the walk ends there, with [1] already recorded at column 4.
        return _i > start;
    }

private:
    bool Object(const std::string& path)
    {
        Step();
        Space();
        if (Peek('}')) return Step(), true;
        for (;;) {
            Space();
            const TextPosition key = Here();
            std::string name;
            if (!Peek('"') || !String(&name)) return false;
            // Members of the root get no leading dot: "days", but "profiles[0]" plus
            // "sessionMinutes" gives "profiles[0].sessionMinutes".
            const std::string member = path.empty() ? name : path + "." + name;
            // emplace keeps the first entry, so a repeated key keeps the position of its first
            // appearance.
            _at.emplace(member, key);
            Space();
            if (!Peek(':')) return false;
            Step();
            if (!Value(member, true)) return false;
            Space();
            if (Peek(',')) {
                Step();
                continue;
            }
            if (!Peek('}')) return false;
            Step();
            return true;
        }
    }

    bool Array(const std::string& path)
    {
        Step();
        Space();
        if (Peek(']')) return Step(), true;
        for (std::size_t n = 0;; ++n) {
            if (!Value(path + "[" + std::to_string(n) + "]", false)) return false;
            Space();
            if (Peek(',')) {
                Step();
                continue;
            }
            if (!Peek(']')) return false;
            Step();
            return true;
        }
    }

    // A string from its opening quote; `out` receives it with escapes kept
    // as written (keys with escapes are not worth decoding here).
    bool String(std::string* out)
    {
        Step();
        while (_i < _text.size() && _text[_i] != '"') {
            // The backslash and the character after it are consumed together, so an escaped quote
            // does not end the string. A text that stops right after a backslash fails.
            if (_text[_i] == '\\') {
                if (out) out->push_back(_text[_i]);
                Step();
                if (_i >= _text.size()) return false;
            }
            if (out) out->push_back(_text[_i]);
            Step();
        }
        if (_i >= _text.size()) return false;
        Step();
        return true;
    }

    void Space()
    {
        while (_i < _text.size() && std::string_view(" \t\r\n").find(_text[_i]) != std::string_view::npos) Step();
    }
    bool Peek(char c) const { return _i < _text.size() && _text[_i] == c; }
    // Reads the current character without a bounds check: callers make sure that _i is inside the
    // text first.
    void Step()
    {
        // Columns count characters, not the bytes of UTF-8 continuations.
        if (_text[_i] == '\n') {
            ++_pos.line;
            _pos.column = 1;
        } else if ((static_cast<unsigned char>(_text[_i]) & 0xC0U) != 0x80U) {
            ++_pos.column;
        }
        ++_i;
    }
    TextPosition Here() const { return _pos; }

    std::string_view _text;
    std::unordered_map<std::string, TextPosition>& _at;
    std::size_t _i = 0;
    TextPosition _pos;
};

}  // namespace

JsonPositions::JsonPositions(std::string_view text) { Walker(text, _at).Value("", false); }

TextPosition JsonPositions::Of(std::string path) const
{
    for (;;) {
        const auto found = _at.find(path);
        if (found != _at.end()) return found->second;
        if (path.empty()) return {};
        // Drops the last member or index: "a.b[2].c" is tried as "a.b[2]", "a.b", "a" and at last
        // "", which the constructor records even for an empty text.
        const std::size_t cut = path.find_last_of(".[");
        path.resize(cut == std::string::npos ? 0 : cut);
    }
}

TextPosition JsonPositions::At(std::string_view text, std::size_t offset)
{
    TextPosition pos;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            ++pos.column;
        }
    }
    return pos;
}

}  // namespace Engine
