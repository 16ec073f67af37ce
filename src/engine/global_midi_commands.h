#pragma once

#include "base/stored.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace oq {

class GmNames;
class ProgramEvents;
struct Context;
struct NoteSlot;

// The Settings menu's global MIDI transpose and velocity commands: each moves the outgoing note
// or velocity of all 128 slots by one step, and shows the pads' new figures for a moment.
class GlobalMidiCommands {
  public:
    struct Shown {             // what the window shows for one second after a command
        QStringList labels;    // 16 captions for pads 57..72
        bool green = false;    // false = yellow (transpose), true = green (velocity)
        bool infoBar = false;  // the transpose info bar is (re)shown
    };

    static constexpr int kTransposeLimit = 50;

    GlobalMidiCommands(Context& context, const GmNames& names, ProgramEvents& events)
        : context_(context), names_(names), events_(events) {}

    // nullopt: refused at the bound; nothing changes and nothing is shown.
    std::optional<Shown> transposeDown();
    std::optional<Shown> transposeUp();
    Shown velocityDown();
    Shown velocityUp();
    QString transposeInfoText() const;  // "MIDI Transpose = -3"

  private:
    void transposeAll(int step);
    void changeAllVelocities(int step);
    template <typename Field>
    bool setField(Field& field, const Field& value);  // true when the value changed
    QStringList padLabels(Stored<int> NoteSlot::*field) const;
    Shown show(Shown shown);

    Context& context_;
    const GmNames& names_;
    ProgramEvents& events_;
};

}  // namespace oq
