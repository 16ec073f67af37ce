/*
 * Reads integers and Booleans from text with one shared digit scanner. The lenient reading skips
 * leading blanks and saturates; the strict ones trim, require the whole text and reject
 * out-of-range values.
 */
#include "base/text_values.h"

#include <climits>

namespace oq {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Reads sign and digits from position i; returns the number of digits read.
int readSignedDigits(QStringView text, qsizetype& i, long long& value) {
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int digits = 0;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Accumulating stops past INT_MAX + 1 but every digit is still counted. Long runs cannot
        // overflow long long, stay large enough to saturate or be rejected, and "-2147483648"
        // reaches INT_MIN exactly.
        if (magnitude <= static_cast<long long>(INT_MAX) + 1)
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        ++i;
        ++digits;
    }
    value = negative ? -magnitude : magnitude;
    return digits;
}

int saturate(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int lenientNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    long long value = 0;
    // A sign without digits, as in "-x", also gives 0.
    if (readSignedDigits(text, i, value) == 0) return 0;
    return saturate(value);
}

std::optional<int> strictWholeNumber(QStringView text) {
    const QStringView trimmed = text.trimmed();
    qsizetype i = 0;
    long long value = 0;
    // " 42 " passes; "4 2" stops after the 4 short of the end, and "+" has no digits.
    if (readSignedDigits(trimmed, i, value) == 0 || i != trimmed.size()) return std::nullopt;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<bool> strictBoolean(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

}  // namespace oq
