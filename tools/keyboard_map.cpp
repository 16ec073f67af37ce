// Draws docs/keyboard-map.png: which computer keys play which pads, and the other keys the
// program answers. Drawn from the program's own key table, so the picture cannot drift from it.
#include "components/widgets/dark_theme.h"
#include "engine/computer_keys.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>

using namespace oq;

namespace {

constexpr std::array<const char*, 12> kPitchNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};
constexpr int kCap = 64;  // a key cap's side in pixels
constexpr int kGap = 8;

void drawCap(QPainter& painter, QPointF at, const QString& key, const QString& below,
             const QColor& colour) {
    const QRectF cap(at, QSizeF(kCap, kCap));
    painter.setPen(QPen(QColor(0x10, 0x10, 0x12), 2));
    painter.setBrush(colour);
    painter.drawRoundedRect(cap, 8, 8);
    painter.setPen(colour.lightness() > 128 ? Qt::black : Qt::white);
    QFont font = painter.font();
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(cap.adjusted(0, 4, 0, -kCap / 2), Qt::AlignCenter, key);
    font.setPixelSize(13);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(cap.adjusted(0, kCap / 2, 0, -4), Qt::AlignCenter, below);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    QImage image(2 * kGap + 11 * (kCap + kGap) + kCap / 2, 330, QImage::Format_RGB32);
    image.fill(QColor(0x23, 0x24, 0x29));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The home row's keys sit half a key to the right of the bottom row's, as on the keyboard;
    // the black keys of the piano are on the home row.
    const QString homeRow = QStringLiteral("ASDFGHJKL;");
    const QString bottomRow = QStringLiteral("ZXCVBNM,./");
    for (int row = 0; row < 2; ++row) {
        const QString keys = row == 0 ? homeRow : bottomRow;
        for (int i = 0; i < keys.size(); ++i) {
            const QChar key = keys[i];
            // The key codes are the Windows virtual-key numbers; punctuation has codes of its own.
            int code = key.unicode();
            if (key == u',') code = 188;
            if (key == u'.') code = 190;
            if (key == u'/') code = 191;
            if (key == u';') code = 186;
            const int note = ComputerKeyboard::padNoteForKey(code);
            const QPointF at(kGap + (row == 0 ? kCap / 2 + kGap / 2 : 0) + i * (kCap + kGap),
                             kGap + 40 + row * (kCap + kGap));
            if (note < 0) {
                drawCap(painter, at, QString(key), QString(), QColor(0x3a, 0x3c, 0x44));
                continue;
            }
            const bool black = QString::fromLatin1(kPitchNames[note % 12]).endsWith(u'#');
            drawCap(painter, at, QString(key),
                    QStringLiteral("%1%2  %3")
                        .arg(QLatin1String(kPitchNames[note % 12]))
                        .arg(note / 12 - 1)
                        .arg(note),
                    black ? midiAccent() : QColor(0xf0, 0xf0, 0xf0));
        }
    }

    painter.setPen(QColor(0xe0, 0xe0, 0xe0));
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(kGap, 8, image.width(), 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("The sixteen pads, notes 57 to 72 (pitch and MIDI note)"));
    font.setPixelSize(15);
    font.setBold(false);
    painter.setFont(font);
    const char* others[] = {
        "Esc  All Sounds Off        F5 / F6  transpose down / up        F7 / F8  velocity "
        "down / up",
        "F9  Soundcard Volumes        F12  metronome on / off        T  transpose info",
        "Keypad 8, 2, 4, 6  zoom and scroll the wave editor        Ctrl held  the pad keys "
        "rest (Ctrl+N is New)"};
    for (int i = 0; i < 3; ++i) {
        painter.drawText(QRectF(kGap, 40 + 2 * (kCap + kGap) + 16 + i * 26, image.width(), 24),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(others[i]));
    }
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
