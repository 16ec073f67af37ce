#pragma once

#include <QPoint>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace oq {

// The grand staff of the note picker in its own pixels: 177 wide and 482 high, y growing
// downwards. Each white-key note has a staff position, the centre of its note head: 6 pixels a
// staff step, 42 an octave, note 0 at 450, middle C at 240 and note 127 at 6. A black key sits on
// the white key a semitone below it and carries a sharp.
namespace staff {

inline constexpr int kCanvasWidth = 177;
inline constexpr int kCanvasHeight = 482;
inline constexpr int kStep = 6;
inline constexpr int kLowestPosition = 450;
inline constexpr int kHighestPosition = 6;
// Where the note head and the sharp sign stand horizontally.
inline constexpr double kNoteHeadX = 122;
inline constexpr double kSharpX = 105;
inline constexpr QSizeF kNoteHeadSize{16, 15};
inline constexpr QSizeF kSharpSize{13, 37};

}  // namespace staff

// The staff position of a note; octaves past the tenth fall back to a base of 0.
float TranslateIntoNotePosition(int note);
// The white-key note at a staff position; nothing unless y is exactly one of 6, 12, ... 450.
std::optional<int> DecodeNote(float y);
// Pitch classes 1, 3, 6, 8 and 10.
bool SharpNote(int note);
// A mouse position on the canvas brought to the nearest staff step at or below 450; positions
// above the canvas stay as they are.
float snapToStaff(double y);

// Where a sprite of `size` goes so that its centre comes to `centreY` at `homeX`, kept inside the
// canvas.
QPointF spriteTarget(QSizeF size, double homeX, double centreY);
// A sprite's position in whole pixels: halves go to the even neighbour.
QPoint drawnPixel(QPointF position);

}  // namespace oq
