// Help texts for every help id the screens open, and leaderboard names with
// two-element value ranges.
#include <string>

#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {
namespace {

// PowerGet, Rank, WithdrawLevel, WithdrawSpeical.
constexpr int HelpIds[] = {1, 2, 3, 4};

// The size test comes first because the comparison reads both elements. {5, 5} passes, {5, 4} is
// reported as reversed, and {5} gets the size finding alone.
template <typename Number>
void CheckRange(const std::string& file, int id, const char* field, const std::vector<Number>& range,
                std::vector<Records::TableIssue>& issues)
{
    if (range.size() != 2) {
        Report(issues, file, id, field, "needs two elements, lower and upper bound");
    } else if (range[1] < range[0]) {
        Report(issues, file, id, field, "upper bound below the lower one");
    }
}

}  // namespace

void CheckTexts(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    if (set.help.present) {
        // Looks for ids that have no row, which the row loop below cannot notice. The finding
        // carries the wanted id, and AddLines gives it no line when no record in the file has that
        // Id.
        for (int id : HelpIds) {
            if (!set.help.Find(id)) Report(issues, set.help.file, id, "Id", "missing help text");
        }
        for (const auto& row : set.help.rows) {
            if (row.Title.empty()) Report(issues, set.help.file, row.Id, "Title", "empty");
            if (row.Content.empty()) Report(issues, set.help.file, row.Id, "Content", "empty");
        }
    }
    // Independent of the help table: either one may be absent and the other is still checked.
    if (set.rankNames.present) {
        for (const auto& row : set.rankNames.rows) {
            if (row.Name.empty()) Report(issues, set.rankNames.file, row.Id, "Name", "empty");
            CheckRange(set.rankNames.file, row.Id, "Money", row.Money, issues);
            CheckRange(set.rankNames.file, row.Id, "Level", row.Level, issues);
        }
    }
}

}  // namespace Velkgame::Tables::TableCheck
