/*
 * Checks how text becomes numbers and Booleans. A lenient reader takes the leading decimal integer
 * and gives 0 when there is none. Strict readers give a value only when the whole trimmed text is
 * one.
 */
#include "base/text_values.h"

#include <QList>

TEST(TextValues, LenientNumberTakesTheLeadingDecimalNumber) {
    QList<int> read;
    for (QStringView text : {u" 60", u"-5000", u"+7", u"12abc", u"12.9", u"\t 3 4", u"abc", u"",
                             u"-", u"- 5", u"99999999999999999999", u"-99999999999999999999"})
        read << lenientNumber(text);
    // A sign must touch its digits ("- 5" reads as 0), "12.9" stops at the dot, and 20-digit
    // values clamp to the int range instead of wrapping.
    EXPECT_EQ(read, QList<int>({60, -5000, 7, 12, 12, 3, 0, 0, 0, 0, 2147483647, -2147483647 - 1}));
}

TEST(TextValues, StrictConversionsRefuseAnythingButTheWholeValue) {
    EXPECT_EQ(strictWholeNumber(u"-2000"), -2000);
    EXPECT_EQ(strictWholeNumber(u" 44100 "), 44100);
    // Too large for an int is refused here, not clamped as the lenient reader does.
    for (QStringView text : {u"abc", u"", u"12abc", u"1.5", u"99999999999"})
        EXPECT_FALSE(strictWholeNumber(text)) << text.toString();
    EXPECT_EQ(strictBoolean(u"True"), true);
    EXPECT_EQ(strictBoolean(u"false"), false);
    // Only the words "True" and "false" are shown passing; "1" and "Yes" are refused.
    for (QStringView text : {u"1", u"Yes", u""})
        EXPECT_FALSE(strictBoolean(text)) << text.toString();
}
