#pragma once
// Numbers as the status caption and the high-score table show them.

#include <QString>
#include <cstdint>

namespace chomper {

// "###,###,###,##0": at least one digit, a comma every three digits.
// The pattern's '0's give the least number of digits shown, a ',' among them asks for thousands
// separators; a number wider than the pattern is shown whole.
QString FormatNumber(int64_t value, const QString& pattern);

}  // namespace chomper
