#pragma once

#include "engine/pad_response.h"

#include <QString>

#include <array>

namespace oq {

class GmNames;
class InputDispatcher;
class ProgramEvents;
class WaveChannels;
struct Context;

// The positions of one pad's controls as the slot table has them.
struct PadView {
    int modePosition = 0;
    int loopPosition = 0;
    int volume = 0;
    int pan = 0;
    int frequency = 0;
    VelocityResponse velocity;
    int chokeGroup = 0;
};

// The sixteen pads of the main window: their mode, loop, volume, pan and frequency controls and
// the on-screen keyboard below them. The window forwards its controls' changes here; the slot
// table and the pad's channel are changed together so a change is heard on the next trigger.
// Notes outside the pads are ignored.
class PadControls {
  public:
    PadControls(Context& context, WaveChannels& channels, InputDispatcher& dispatcher,
                const GmNames& names, ProgramEvents& events);

    static constexpr int kVolumeFloor = -5000;  // the sliders' lower bound after start-up
    static constexpr int kPanLimit = 10000;
    static constexpr int kFrequencyCeiling = 100000;
    // The tool tip of the loop switch at a position; "" outside 0..3.
    static QString loopOptionToolTip(int position);
    // "Wave Sound " and the slot's full wave path, or "Wave Sound - no file selected".
    QString CompileWaveInfo(int note) const;

    // User changes of a pad's controls. Each writes the slot and the pad's channel, and marks the
    // arrangement changed only when a stored field really changed.
    void modeSelectorChanged(int note, int position);
    void loopOptionChanged(int note, int position);
    void volumeChanged(int note, int value);     // kept within kVolumeFloor..0
    void panChanged(int note, int value);        // kept within -kPanLimit..kPanLimit
    void frequencyChanged(int note, int value);  // kept within 0..kFrequencyCeiling
    // Heard from the pad's next start on; a group outside 1..kChokeGroups is none.
    void velocityChanged(int note, const VelocityResponse& response);
    void chokeGroupChanged(int note, int group);

    // What the controls show for a pad after the table was replaced.
    PadView viewOf(int note) const;

    // The on-screen keyboard.
    void keyPressed(int note);
    void keyReleased(int note);
    void keyHovered(int note);  // the slot's Description goes to the status bar
    void keyClicked(int note);  // selects the slot for the note picker
    int HeldKeyCount() const { return heldKeyCount_; }

  private:
    // Presses beyond this many without a release overwrite the last entry instead of counting.
    static constexpr int kHeldKeyLimit = 750;

    template <typename Field>
    bool setField(Field& field, const Field& value);
    void applyLevels(int note);

    Context& context_;
    WaveChannels& channels_;
    InputDispatcher& dispatcher_;
    const GmNames& names_;
    ProgramEvents& events_;
    std::array<int, 1025> heldKeys_{};
    int heldKeyCount_ = 0;
};

}  // namespace oq
