#pragma once

#include "base/stored.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace oq {

// Setup-file values and stored settings are text. These are the two ways the
// program reads numbers and Booleans back out of it.

// The forgiving reading used almost everywhere: leading blanks, an optional sign and the decimal
// digits that follow; whatever comes after is ignored and no digits at all give 0.
// " 60" is 60, "-5000" is -5000, "12abc" is 12, "abc" is 0. Results saturate at the int range.
int lenientNumber(QStringView text);

// The exact reading used where a wrong value must be an error rather than a silent 0:
// an optional sign and digits with nothing else but surrounding blanks.
std::optional<int> strictWholeNumber(QStringView text);

// "True" or "False" (any letter case, surrounding blanks allowed); anything else is an error.
std::optional<bool> strictBoolean(QStringView text);

inline QString booleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
inline QString numberText(int value) {
    return QString::number(value);
}

// How a stored value is written and shown: the text it was read from, else its own text.
inline QString storedText(const Stored<int>& stored) {
    return stored.text() ? *stored.text() : numberText(stored.value());
}
inline QString storedText(const Stored<bool>& stored) {
    return stored.text() ? *stored.text() : booleanText(stored.value());
}

}  // namespace oq
