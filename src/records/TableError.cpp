/*
 * Formats table issues as text and joins them into the exception's message.
 */
#include "TableError.h"

namespace Velkgame::Records {
namespace {

std::string JoinLines(const std::vector<TableIssue>& issues)
{
    std::string text;
    for (const TableIssue& issue : issues) {
        // An issue's text is never empty, so only the first one goes without a line break before
        // it.
        if (!text.empty()) text += '\n';
        text += issue.ToString();
    }
    return text;
}

}  // namespace

std::string TableIssue::ToString() const
{
    std::string text = File;
    if (Line) text += ":" + std::to_string(*Line);
    // Tests presence, not value, so Id 0 is still printed; Position 3 without an Id gives "record
    // 3".
    if (Id) {
        text += ": Id " + std::to_string(*Id);
    } else if (Position) {
        text += ": record " + std::to_string(*Position);
    }
    if (!Field.empty()) text += ": " + Field;
    text += ": " + Message;
    return text;
}

// The base is initialised before _issues, so the message is built before the vector is moved from.
TableError::TableError(std::vector<TableIssue> issues)
    : std::runtime_error(JoinLines(issues)), _issues(std::move(issues))
{
}

}  // namespace Velkgame::Records
