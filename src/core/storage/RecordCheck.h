// The check every record passes as it is read: each number is held to the
// range its field allows before it is converted, so a damaged or edited
// record can neither wrap (2147483648 into an int) nor reach undefined
// behaviour (1e308 into an int), and a value outside its range (a negative
// balance, a level above the table) is clamped to the nearest valid value
// and logged with the record's path and the field.
//
// Every stored record type declares its ranges with a function found by
// argument lookup, next to the type (a record without numbers answers {}):
//     std::vector<Core::FieldRange> RecordRanges(const CatStoData&);
// A path names a field ("Num"), or every value of a map or list ("CatPool/*",
// "Dict/*/Num"). A number no range names is held to the 32-bit int range,
// which every numeric field can hold.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velkgame::Core {

struct FieldRange {
    std::string path;
    double min;
    double max;
};

// Common ranges.
inline constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr double FloatMax = std::numeric_limits<float>::max();
// Local ticks of 9999-12-31 23:59:59.9999999, the clock's last instant. A
// stamp's range ends here; a stamp more than Engine::MaxPlausibleAhead past
// the clock is clamped to the clock's now.
inline constexpr double TicksMax = 3155378975999999999.0;

inline FieldRange Count(std::string path) { return {std::move(path), 0, Int32Max}; }
inline FieldRange TickStamp(std::string path) { return {std::move(path), 0, TicksMax}; }

// Records nest a few levels; deeper text is damage, and is refused before
// anything walks it recursively (a stack overflow at start would brick the game).
inline constexpr int MaxRecordDepth = 64;

// The JSON of a record's text, or absent with `problem` when the text is not
// JSON or nests deeper than `maxDepth` levels. The depth is checked while the
// text is parsed, so no deeper value is ever built.
std::optional<nlohmann::json> ParseRecordText(std::string_view text, std::string& problem,
                                              int maxDepth = MaxRecordDepth);

// Clamps the numbers of `json` as `ranges` say (and every other number to
// the 32-bit range), logging each change with `where` (the record's path).
// Answers the number of values changed.
int ClampRecordNumbers(nlohmann::json& json, const std::vector<FieldRange>& ranges, std::string_view where);

template <class T>
concept HasRecordRanges = requires(const T& record)
{
    {
        RecordRanges(record)
        } -> std::convertible_to<std::vector<FieldRange>>;
};

// The ranges of record type T. A type without them would have its 64-bit
// fields held to the 32-bit range, so it does not compile.
template <class T>
std::vector<FieldRange> RangesOf()
{
    static_assert(HasRecordRanges<T>, "a stored record type declares RecordRanges next to it (RecordCheck.h)");
    return RecordRanges(T{});
}

}  // namespace Velkgame::Core
