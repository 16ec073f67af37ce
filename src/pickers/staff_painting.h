#pragma once

class QPainter;

namespace oq {

// The pictures of the note picker's staff, drawn in the canvas's own pixels: the grand staff
// (lines, the column of ledger lines, clefs and brace) and the two sprites, each in a box of its
// sprite's size with its top left corner at the origin.
void paintGrandStaff(QPainter& painter);
void paintNoteHead(QPainter& painter);
void paintSharpSign(QPainter& painter);

}  // namespace oq
