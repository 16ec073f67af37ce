/*
 * Draws the program icon with QPainter alone, so one routine serves the window icon, the About box
 * and exported files at any size. paintProgramIcon fits a square tile centred in the given
 * rectangle and scales every length from its side. ProgramIconEngine wraps it for QIcon, dimming
 * the disabled mode and rendering pixmaps on a transparent background.
 */
#include "about/program_icon.h"

#include "components/widgets/dark_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <cmath>

namespace oq {

namespace {

// Which pads of the 4 x 4 grid are lit, row by row from the top: 1 MIDI, 2 wave.
constexpr int kLitPads[4][4] = {{1, 0, 2, 0}, {0, 2, 0, 1}, {2, 0, 1, 0}, {0, 1, 0, 2}};

// Joins 65 points, i from 0 to 64, with straight lines into seven full cycles. Their height
// shrinks from the band's full half-height at the left to about 15 percent of it at the right.
QPainterPath waveform(const QRectF& band) {
    QPainterPath path;
    constexpr int kPoints = 64;
    for (int i = 0; i <= kPoints; ++i) {
        const double t = static_cast<double>(i) / kPoints;
        // A decaying tone: what a struck pad sounds like.
        const double amplitude = std::exp(-3.0 * t) * 0.9 + 0.1;
        const double y =
            band.center().y() - band.height() / 2 * amplitude * std::sin(t * 7 * 2 * M_PI);
        const QPointF point(band.left() + t * band.width(), y);
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    return path;
}

}  // namespace

void paintProgramIcon(QPainter& painter, const QRectF& rect) {
    // Saving and restoring leaves the caller's pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shorter side is used, so a non-square rectangle gets a centred square icon rather than a
    // stretched one.
    const double side = std::min(rect.width(), rect.height());
    const QRectF tile(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);

    QLinearGradient background(tile.topLeft(), tile.bottomLeft());
    background.setColorAt(0, QColor(0x3a, 0x3c, 0x44));
    background.setColorAt(1, QColor(0x15, 0x16, 0x1a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(tile, side * 0.18, side * 0.18);

    const double margin = side * 0.12;
    const double gap = side * 0.04;
    // Four pads and three gaps fill what the margins leave. At side 256, a margin of 30.72 and a
    // gap of 10.24 give pads of (256 - 61.44 - 30.72) / 4 = 40.96.
    const double pad = (side - 2 * margin - 3 * gap) / 4;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRectF cell(tile.left() + margin + column * (pad + gap),
                              tile.top() + margin + row * (pad + gap), pad, pad);
            const int lit = kLitPads[row][column];
            painter.setBrush(lit == 1   ? midiAccent()
                             : lit == 2 ? waveAccent()
                                        : QColor(0x55, 0x58, 0x60));
            painter.drawRoundedRect(cell, pad * 0.2, pad * 0.2);
        }
    }

    // The band runs from 0.28 to 0.72 of the side, the bottom of the top row to the top of the
    // bottom row, so the wave crosses the middle two rows.
    const QRectF band(tile.left() + margin * 0.6, tile.center().y() - side * 0.22,
                      side - margin * 1.2, side * 0.44);
    const QPainterPath wave = waveform(band);
    painter.setBrush(Qt::NoBrush);
    // The wave is drawn twice: a wide, mostly opaque dark stroke, then a white one half as wide on
    // top. The minimum widths keep both visible at 16 pixels, where 0.07 * 16 would give only
    // 1.12.
    painter.setPen(QPen(QColor(0x10, 0x10, 0x12, 220), std::max(1.5, side * 0.07), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave);
    painter.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), std::max(1.0, side * 0.035), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave);
    painter.restore();
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State) {
    // A disabled icon is the same drawing at 40 percent opacity; the state makes no difference.
    if (mode == QIcon::Disabled) painter->setOpacity(0.4);
    paintProgramIcon(*painter, rect);
}

// Called with the size in device pixels; QIcon sets the pixel ratio on the result.
QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // A new QPixmap's contents are undefined, so it is cleared first; otherwise they would show
    // around the tile's rounded corners.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

}  // namespace oq
