/*
 * Checks how notes map to staff positions and back, how a mouse y snaps onto them, where sprites
 * are drawn in their columns, and that a StaffSprite move ends on its first tick.
 */
#include "pickers/staff_geometry.h"
#include "pickers/staff_sprite.h"

namespace oq {
namespace {

TEST(StaffGeometry, EveryWhiteKeyDecodesFromItsPositionAndBlackKeysShareTheOneBelow) {
    // Higher notes sit at smaller y: 450 for note 0, 6 for note 127.
    for (auto [note, y] : {std::pair{0, 450}, {60, 240}, {127, 6}})
        EXPECT_EQ(TranslateIntoNotePosition(note), y) << note;
    for (int note = 0; note <= 127; ++note) {
        const float y = TranslateIntoNotePosition(note);
        // A sharp shares the y of the note below, so only white keys must decode back to
        // themselves.
        if (SharpNote(note)) {
            EXPECT_EQ(y, TranslateIntoNotePosition(note - 1)) << note;
        } else {
            EXPECT_EQ(DecodeNote(y), note) << note;
        }
    }
    // Positions between steps, such as 241, or past either end decode to no note.
    for (float y : {0.0f, 241.0f, 456.0f}) EXPECT_EQ(DecodeNote(y), std::nullopt) << y;
}

TEST(StaffGeometry, MouseSnapsToTheNearestStepAndClampsAtTheBottom) {
    struct Case {
        double mouse;
        float snapped;
        std::optional<int> note;
    };
    // 243 still snaps up to 240 (note 60) and 244 down to 246 (note 59); 470 clamps to 450, while
    // 0 to 3 snap to 0 and -4 stays, none decoding to a note.
    const Case cases[] = {{239, 240, 60}, {243, 240, 60}, {244, 246, 59}, {470, 450, 0},
                          {0, 0, {}},     {1, 0, {}},     {3, 0, {}},     {-4, -4, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(snapToStaff(c.mouse), c.snapped) << c.mouse;
        EXPECT_EQ(DecodeNote(snapToStaff(c.mouse)), c.note) << c.mouse;
    }
}

TEST(StaffGeometry, SpritesStandInTheirColumnsWithHalvesRoundedToEvenInsideTheCanvas) {
    EXPECT_EQ(drawnPixel(spriteTarget(staff::kNoteHeadSize, staff::kNoteHeadX, 24)),
              QPoint(122, 16));
    EXPECT_EQ(drawnPixel(spriteTarget(staff::kSharpSize, staff::kSharpX, 30)), QPoint(105, 12));
    EXPECT_EQ(spriteTarget(staff::kNoteHeadSize, staff::kNoteHeadX, 0).y(), 0);
    EXPECT_EQ(spriteTarget(staff::kSharpSize, staff::kSharpX, 480).y(), 482 - 37);
    EXPECT_EQ(spriteTarget(staff::kNoteHeadSize, 170, 240).x(), 177 - 16);
}

TEST(StaffGeometry, AMoveCompletesOnTheFirstTickAndHidingParksAtTheOrigin) {
    StaffSprite sharp(staff::kSharpSize, staff::kSharpX);
    QSignalSpy moved(&sharp, &StaffSprite::moved);
    // The move is only scheduled here; the sprite reports moving until the moved signal fires.
    sharp.place(240);
    EXPECT_TRUE(sharp.isMoving());
    ASSERT_TRUE(moved.wait(1000));
    EXPECT_FALSE(sharp.isMoving());
    EXPECT_EQ(sharp.position(), QPointF(105, 221.5));
    sharp.hide();
    ASSERT_TRUE(moved.wait(1000));
    EXPECT_EQ(sharp.position(), QPointF(0, 0));
    EXPECT_TRUE(sharp.isHidden());
}

}  // namespace
}  // namespace oq
