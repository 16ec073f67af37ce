/*
 * Converts setup-file text. Writing is UTF-8. Reading tries UTF-8 first and falls back to
 * Windows-1252 for bytes that are not valid UTF-8. Windows-1252 is handled through one 32-entry
 * table for 0x80..0x9F, and every other byte is its own code point; encoding searches the same
 * table in reverse.
 */
#include "base/ansi_text.h"

#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace oq {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned codes map to
// themselves, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A byte in 0x80..0x9F indexes the table at byte - 0x80.
        text[i] = QChar(byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

}  // namespace

std::optional<QByteArray> encodeWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    // Each UTF-16 unit becomes one byte, so half of a surrogate pair matches neither range nor
    // table and fails.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes[i] = char(unit);
            continue;
        }
        const auto* high = std::find(std::begin(kCp1252High), std::end(kCp1252High), unit);
        if (high == std::end(kCp1252High)) return std::nullopt;
        // The table position gives the byte back: the entry at index 3 is byte 0x83.
        bytes[i] = char(0x80 + (high - std::begin(kCp1252High)));
    }
    return bytes;
}

QByteArray encodeAnsiText(const QString& text) {
    return text.toUtf8();
}

QString decodeAnsiText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // One invalid sequence anywhere sends the whole text to Windows-1252, so a file is never read
    // as a mix of both.
    if (!utf8.hasError()) return text;
    return decodeWindows1252(bytes);
}

}  // namespace oq
