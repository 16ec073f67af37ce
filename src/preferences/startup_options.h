#pragma once

namespace oq {

struct Program;

// The seven start-up defaults the preferences dialog edits, in the order they are stored.
struct StartupValues {
    int channel = 0;  // 0..15, shown 1..16
    int bank = 0;
    int velocity = 127;
    int patch = 0;
    int mainVolume = 100;
    int metronomeNote = 37;
    int metronomeVelocity = 120;
    bool operator==(const StartupValues&) const = default;
};

// The preferences' rules: what the dialog shows when it opens, and what OK does with what it
// shows. Reset is a default-made StartupValues.
class StartupOptions {
  public:
    explicit StartupOptions(Program& program) : program_(program) {}

    // The current defaults; the metronome's velocity is read afresh from the store and given to
    // the metronome at once, also when the dialog is then cancelled.
    StartupValues load();
    // Asks first while the arrangement has unsaved work, made in a picker or anywhere else; Yes
    // (the player wants to save first) stores nothing and returns false. Otherwise the values
    // become the defaults and are stored, the main volume goes out and every slot is reset.
    bool accept(const StartupValues& values);

  private:
    Program& program_;
};

}  // namespace oq
