#pragma once

namespace oq {

struct MenuBar;

// One part of the program with its own folder under src/: its logic classes, its dialogs or
// panel, and its entries in the menus. Each is built the same way, as
// `<Name>Subsystem(Program& program, QWidget& window)`: it takes what it needs from `program`,
// makes its dialogs and panel over `window`, and is owned by the shell, which destroys it
// before the window.
class Subsystem {
  public:
    virtual ~Subsystem() = default;

    // Adds the subsystem's entries to the menus, each connected to what it does. Called once,
    // after every subsystem is built, in the order they were built.
    virtual void addMenuEntries(MenuBar& menus) = 0;
};

}  // namespace oq
