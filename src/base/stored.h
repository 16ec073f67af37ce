#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace oq {

// A value kept in a setup file, and the text it was read from when that text is not how the
// program writes the value (" 60", "007" or "abc" for a number, "true" for a flag), so that the
// file is written back byte for byte as it was read. `exact` says whether the text passed the
// field's exact reading (a whole number and nothing else, "True" or "False", one of an enum's
// own texts); a value the program sets is exact and has no text of its own.
template <typename T>
class Stored {
  public:
    Stored() = default;
    Stored(T value) : value_(value) {}  // NOLINT(google-explicit-constructor): set by the program

    // A value read from `text`: the field's reading of it, and whether that reading was exact.
    static Stored read(T value, bool exact, QString text) {
        Stored stored(value);
        stored.exact_ = exact;
        stored.text_ = std::move(text);
        return stored;
    }
    // A value the program writes in a spelling of its own (the note picker's leading blank).
    static Stored spelled(T value, QString text) { return read(value, true, std::move(text)); }

    const T& value() const { return value_; }
    bool exact() const { return exact_; }
    // The text to write back instead of the value's own, if any.
    const std::optional<QString>& text() const { return text_; }

    bool operator==(const Stored&) const = default;

  private:
    T value_{};
    bool exact_ = true;
    std::optional<QString> text_;
};

}  // namespace oq
