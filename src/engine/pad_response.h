#pragma once

#include <QString>

namespace oq {

struct NoteSlot;

// How hard a wave pad is hit decides how loud it plays. Off, a pad plays at its volume whatever
// the velocity, as pads always did. On, the level rises from `floorDb` at velocity 1 to full
// level at 127: in a straight line of amplitude at curve 0, already loud at light touches below
// 0 (soft), full only for hard hits above 0 (hard).
struct VelocityResponse {
    static constexpr int kCurveLimit = 100;   // the curve runs -100 (softest) .. 100 (hardest)
    static constexpr int kLowestFloor = -60;  // dB
    static constexpr int kDefaultFloor = -40;

    bool on = false;
    int curve = 0;
    int floorDb = kDefaultFloor;

    bool operator==(const VelocityResponse&) const = default;
};

// The level, 0..1 of the pad's own, that a note of `velocity` (1..127) plays at; 1 when off.
float velocityLevel(const VelocityResponse& response, int velocity) noexcept;

// A pad's choke group: starting a pad of a group stops the other pads of that group.
constexpr int kChokeGroups = 8;  // groups 1..8; 0 = none

// Both live in the slot's reserved fields, which the format's readers ignore and which always
// held "0" (or "" in Reserved1). The velocity response is in Reserved2, which the note picker's
// Default keeps as it keeps the pad's volume; the choke group in Reserved3, which both resets
// clear. "0" and every text that is not one of ours read as off and none, so a file without them
// opens as before and is written back byte for byte until a player changes them.
VelocityResponse velocityOf(const NoteSlot& slot);
int chokeGroupOf(const NoteSlot& slot);
// The texts stored for them: "0" when off or none.
QString velocityText(const VelocityResponse& response);
QString chokeGroupText(int group);

}  // namespace oq
