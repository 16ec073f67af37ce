#include "pickers/staff_geometry.h"

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// How far above its octave's C each pitch class sits; a black key shares its lower neighbour's.
constexpr int kPitchOffsets[12] = {0, 0, 6, 6, 12, 18, 18, 24, 24, 30, 30, 36};
// The pitch class of each white key counted from C.
constexpr int kWhiteKeys[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kOctaveHeight = 42;
constexpr int kOctaves = 11;

}  // namespace

float TranslateIntoNotePosition(int note) {
    const int octave = note >= 0 ? note / 12 : -1;
    const int base =
        octave >= 0 && octave < kOctaves ? staff::kLowestPosition - kOctaveHeight * octave : 0;
    const int pitchClass = ((note % 12) + 12) % 12;
    return static_cast<float>(base - kPitchOffsets[pitchClass]);
}

std::optional<int> DecodeNote(float y) {
    for (int position = staff::kHighestPosition; position <= staff::kLowestPosition;
         position += staff::kStep) {
        if (y != static_cast<float>(position)) continue;
        const int step = (staff::kLowestPosition - position) / staff::kStep;
        return 12 * (step / 7) + kWhiteKeys[step % 7];
    }
    return std::nullopt;
}

bool SharpNote(int note) {
    switch (((note % 12) + 12) % 12) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10:
            return true;
        default:
            return false;
    }
}

float snapToStaff(double y) {
    // From the whole pixel, so that a fractional position on a scaled screen still lands on a
    // staff step.
    int snapped = static_cast<int>(std::nearbyint(y));
    const int rest = snapped % staff::kStep;  // negative above the canvas: kept as it is
    if (rest >= 1 && rest <= 3) snapped -= rest;
    if (rest >= 4) snapped += staff::kStep - rest;
    return static_cast<float>(std::min(snapped, staff::kLowestPosition));
}

QPointF spriteTarget(QSizeF size, double homeX, double centreY) {
    const double xLimit = staff::kCanvasWidth - size.width();
    const double yLimit = staff::kCanvasHeight - size.height();
    const double y = std::clamp(centreY - size.height() / 2, 0.0, yLimit);
    return {std::min(homeX, xLimit), y};
}

QPoint drawnPixel(QPointF position) {
    // The default rounding mode rounds halves to even.
    return {static_cast<int>(std::nearbyint(position.x())),
            static_cast<int>(std::nearbyint(position.y()))};
}

}  // namespace oq
