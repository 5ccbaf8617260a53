#include "services/FormatNumber.h"

#include "tests/common/QStringPrinter.h"

#include <gtest/gtest.h>

namespace chomper {
namespace {

TEST(FormatNumber, GroupsThousandsAndShowsAtLeastOneDigit)
{
    const struct {
        int64_t value;
        const char* expect;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {10000, "10,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {2147483647, "2,147,483,647"},
        {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatNumber(c.value, "###,###,###,##0"), QString(c.expect));
    }
    EXPECT_EQ(FormatNumber(5, "000"), "005");
    EXPECT_EQ(FormatNumber(12345, "##0"), "12345");
}

}  // namespace
}  // namespace chomper
