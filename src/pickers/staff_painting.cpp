/*
 * Paints the note picker's grand staff and the two sprite shapes in canvas pixels. Staff lines are
 * placed by the staff position of the white notes they pass through, so they share
 * TranslateIntoNotePosition with the note head. paintGrandStaff hands its painter back as it got
 * it; the sprite painters draw from their own origin for the caller to translate.
 */
#include "pickers/staff_painting.h"

#include "pickers/staff_geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <vector>

namespace oq {

namespace {

const QColor kPaper(0xf3, 0xee, 0xdf);
const QColor kInk(0x1c, 0x1a, 0x17);
// Ledger lines outside the staves use this lighter colour; only the middle-C line between them is
// drawn in ink.
const QColor kLedgerInk(0x9a, 0x93, 0x84);

constexpr int kStaffLeft = 34;
constexpr int kStaffRight = 170;
constexpr int kLineSpacing = 2 * staff::kStep;
// A line through the note heads centred on y: a head covers the rows y - 8 to y + 6.
constexpr double kLineOffset = -0.5;

// The white notes the staff lines pass through, top to bottom.
constexpr int kTrebleLines[] = {77, 74, 71, 67, 64};
// Worked through TranslateIntoNotePosition: 77 is octave 6, pitch class 5, so 450 − 42·6 − 18 =
// 180; treble lines fall at 180 to 228, bass lines at 252 to 300, middle C at 240.
constexpr int kBassLines[] = {57, 53, 50, 47, 43};

double lineY(double position) {
    // With a 1-pixel antialiased pen, a line on a half-pixel y fills one whole row instead of two
    // half-shaded ones.
    return position + kLineOffset;
}

// A smooth curve through the points (Catmull-Rom), for the hand-drawn clefs and the brace.
QPainterPath smoothCurve(std::initializer_list<QPointF> list) {
    const std::vector<QPointF> points(list);
    QPainterPath path(points.front());
    // Each span from point i to i + 1 becomes a cubic whose control points follow the chord
    // through its neighbours, a sixth of the way; at the ends the missing neighbour is the end
    // point itself.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF before = points[i == 0 ? 0 : i - 1];
        const QPointF after = points[i + 2 < points.size() ? i + 2 : i + 1];
        path.cubicTo(points[i] + (points[i + 1] - before) / 6,
                     points[i + 1] - (after - points[i]) / 6, points[i + 1]);
    }
    return path;
}

void paintLines(QPainter& painter) {
    painter.setPen(QPen(kInk, 1));
    const double trebleTop = lineY(TranslateIntoNotePosition(kTrebleLines[0]));
    const double bassBottom = lineY(TranslateIntoNotePosition(kBassLines[4]));
    for (int note : kTrebleLines) {
        const double y = lineY(TranslateIntoNotePosition(note));
        painter.drawLine(QPointF(kStaffLeft, y), QPointF(kStaffRight, y));
    }
    for (int note : kBassLines) {
        const double y = lineY(TranslateIntoNotePosition(note));
        painter.drawLine(QPointF(kStaffLeft, y), QPointF(kStaffRight, y));
    }
    painter.drawLine(QPointF(kStaffLeft + 0.5, trebleTop), QPointF(kStaffLeft + 0.5, bassBottom));
}

// Short lines in the note head's column, on the staff's spacing above, between and below.
void paintLedgerLines(QPainter& painter) {
    const double left = staff::kNoteHeadX - 5;
    const double right = staff::kNoteHeadX + staff::kNoteHeadSize.width() + 5;
    const int trebleTop = static_cast<int>(TranslateIntoNotePosition(kTrebleLines[0]));
    const int bassBottom = static_cast<int>(TranslateIntoNotePosition(kBassLines[4]));
    const int middleC = static_cast<int>(TranslateIntoNotePosition(60));
    painter.setPen(QPen(kLedgerInk, 1));
    auto ledger = [&](int position) {
        painter.drawLine(QPointF(left, lineY(position)), QPointF(right, lineY(position)));
    };
    // With lines at 180 and 300, the grey ledgers fall at 168, 156, ... 12 above and 312, ... 444
    // below, within the highest and lowest staff positions.
    for (int y = trebleTop - kLineSpacing; y >= staff::kHighestPosition; y -= kLineSpacing)
        ledger(y);
    for (int y = bassBottom + kLineSpacing; y <= staff::kLowestPosition; y += kLineSpacing)
        ledger(y);
    painter.setPen(QPen(kInk, 1));
    ledger(middleC);
}

void paintTrebleClef(QPainter& painter) {
    painter.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        smoothCurve({{56, 219}, {51, 222}, {46, 216}, {49, 208}, {57, 205}, {64, 211}, {63, 222},
                     {54, 229}, {44, 224}, {41, 212}, {47, 198}, {56, 186}, {60, 172}, {58, 161},
                     {53, 163}, {51, 177}, {53, 200}, {56, 225}, {56, 238}, {51, 244}, {45, 240}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(47, 238.5), 3.2, 3.2);
}

void paintBassClef(QPainter& painter) {
    // The bass clef hangs on the F line at 264 − 0.5 = 263.5; its two dots at ±6 sit in the spaces
    // either side, half the line spacing away.
    const double fLine = lineY(TranslateIntoNotePosition(53));
    painter.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothCurve({{43, fLine + 1},
                                  {45, fLine - 8},
                                  {54, fLine - 11},
                                  {62, fLine - 5},
                                  {63, fLine + 7},
                                  {56, fLine + 22},
                                  {42, fLine + 34}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(45, fLine + 1), 3.6, 3.6);
    painter.drawEllipse(QPointF(69, fLine - 6), 1.8, 1.8);
    painter.drawEllipse(QPointF(69, fLine + 6), 1.8, 1.8);
}

void paintBrace(QPainter& painter) {
    const double top = lineY(TranslateIntoNotePosition(kTrebleLines[0]));
    const double bottom = lineY(TranslateIntoNotePosition(kBassLines[4]));
    const double middle = (top + bottom) / 2;
    QPainterPath outer = smoothCurve({{29, top},
                                      {23, top + 14},
                                      {24, middle - 22},
                                      {17, middle},
                                      {24, middle + 22},
                                      {23, bottom - 14},
                                      {29, bottom}});
    // The inner curve runs back from bottom to top, narrower than the outer, so the joined path
    // outlines one closed shape: 3 pixels thick at top + 14, 2 at the middle point.
    const QPainterPath inner = smoothCurve({{29, bottom},
                                            {26, bottom - 14},
                                            {27, middle + 22},
                                            {19, middle},
                                            {27, middle - 22},
                                            {26, top + 14},
                                            {29, top}});
    outer.connectPath(inner);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(kInk);
    painter.drawPath(outer);
}

}  // namespace

void paintGrandStaff(QPainter& painter) {
    // Save and restore keep the antialiasing hint, pen and brush from carrying over to the sprites
    // the canvas paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, staff::kCanvasWidth, staff::kCanvasHeight), kPaper);
    paintLedgerLines(painter);
    paintLines(painter);
    paintTrebleClef(painter);
    paintBassClef(painter);
    paintBrace(painter);
    painter.restore();
}

void paintNoteHead(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = staff::kNoteHeadSize;
    // Drawn about the sprite's centre, (8, 7.5), tilted 22 degrees anticlockwise; the tilted
    // ellipse spans about 14.7 by 11.5 pixels, inside the 16 by 15 sprite.
    painter.translate(size.width() / 2, size.height() / 2);
    painter.rotate(-22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(0, 0), 7.6, 5.4);
    painter.restore();
}

void paintSharpSign(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Two thin upright strokes, the right one 2 pixels higher, crossed by two thick bars rising to
    // the right, all inside the 13 by 37 sprite.
    painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(4.5, 4), QPointF(4.5, 35));
    painter.drawLine(QPointF(8.5, 2), QPointF(8.5, 33));
    painter.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(1, 15.5), QPointF(12, 11.5));
    painter.drawLine(QPointF(1, 25.5), QPointF(12, 21.5));
    painter.restore();
}

}  // namespace oq
