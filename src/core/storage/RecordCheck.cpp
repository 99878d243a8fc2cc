#include "storage/RecordCheck.h"

#include <algorithm>

#include "Clock.h"
#include "log/ZLog.h"

namespace Velkgame::Core {
namespace {

constexpr std::string_view TAG = "[StorageManager]";
// A record with thousands of bad values would fill the log; the rest are counted.
constexpr int MaxLoggedChanges = 8;

constexpr double Int32Min = std::numeric_limits<std::int32_t>::min();

// Whether a range's path ("Dict/*/Num") names the value at `segments`.
bool Matches(std::string_view pattern, const std::vector<std::string>& segments)
{
    std::size_t at = 0;
    for (const std::string& segment : segments) {
        if (at > pattern.size()) return false;
        const std::size_t slash = std::min(pattern.find('/', at), pattern.size());
        const std::string_view part = pattern.substr(at, slash - at);
        if (part != "*" && part != segment) return false;
        at = slash + 1;
    }
    return at > pattern.size();
}

std::string Joined(const std::vector<std::string>& segments)
{
    std::string path;
    for (const std::string& segment : segments) path += (path.empty() ? "" : "/") + segment;
    return path;
}

struct Walk {
    const std::vector<FieldRange>& ranges;
    std::string_view where;
    int changes = 0;
    std::vector<std::string> segments;

    void Visit(nlohmann::json& value)
    {
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                segments.push_back(it.key());
                Visit(it.value());
                segments.pop_back();
            }
        } else if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index) {
                segments.push_back(std::to_string(index));
                Visit(value[index]);
                segments.pop_back();
            }
        } else if (value.is_number()) {
            const FieldRange* range = nullptr;
            for (const FieldRange& candidate : ranges) {
                if (Matches(candidate.path, segments)) range = &candidate;
            }
            if (range && range->max == TicksMax) {
                // A stamp far past the clock is damage or a clock error, not
                // time: it becomes now, so no day stays frozen until then.
                const auto now = static_cast<double>(Engine::Clock::RawNow());
                Clamp(value, range->min, now + static_cast<double>(Engine::MaxPlausibleAhead), now);
            } else {
                Clamp(value, range ? range->min : Int32Min, range ? range->max : Int32Max);
            }
        }
    }

    // A value above `max` becomes `above` (max unless told otherwise).
    void Clamp(nlohmann::json& value, double min, double max, std::optional<double> above = std::nullopt)
    {
        // Compared as doubles: the limits are far from where rounding could
        // move a value across them.
        double number = 0;
        if (value.is_number_unsigned()) {
            number = static_cast<double>(value.get<std::uint64_t>());
        } else if (value.is_number_integer()) {
            number = static_cast<double>(value.get<std::int64_t>());
        } else {
            number = value.get<double>();
        }
        if (number >= min && number <= max) return;
        const double limit = number < min ? min : above.value_or(max);
        const std::string was = value.dump();
        if (value.is_number_float()) {
            value = limit;
        } else {
            // A limit beyond the 64-bit range (a range meaning "any value")
            // cannot be converted; the value then is the range's end.
            constexpr double Int64End = 9223372036854775808.0;
            value = limit >= Int64End   ? std::numeric_limits<std::int64_t>::max()
                    : limit < -Int64End ? std::numeric_limits<std::int64_t>::min()
                                        : static_cast<std::int64_t>(limit);
        }
        if (++changes <= MaxLoggedChanges) {
            ZLog::E(TAG, "LoadFromLocalFile; " + std::string(where) + ": " + Joined(segments).substr(0, 120) + " = " +
                             was + " is out of range, clamped to " + value.dump());
        }
    }
};

}  // namespace

std::optional<nlohmann::json> ParseRecordText(std::string_view text, std::string& problem, int maxDepth)
{
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    // The parser itself is not recursive; a container opened at the limit is
    // discarded unbuilt and the whole text refused.
    const nlohmann::json::parser_callback_t limit = [&tooDeep, maxDepth](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) {
        problem = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (json.is_discarded()) {
        problem = "not JSON text";
        return std::nullopt;
    }
    return json;
}

int ClampRecordNumbers(nlohmann::json& json, const std::vector<FieldRange>& ranges, std::string_view where)
{
    Walk walk{ranges, where, 0, {}};
    walk.Visit(json);
    if (walk.changes > MaxLoggedChanges) {
        ZLog::E(TAG, "LoadFromLocalFile; " + std::string(where) + ": " +
                         std::to_string(walk.changes - MaxLoggedChanges) + " more values out of range, clamped");
    }
    return walk.changes;
}

}  // namespace Velkgame::Core
