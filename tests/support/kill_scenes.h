#pragma once

#include "engine/note_slots.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The kill tests: a child process (support/kill_child) saves, records or edits until the test
// kills it with SIGKILL, and the test looks at what it left.
inline constexpr int kKillRate = 44100;

// The two tables the child saves in turn over the same file.
NoteSlotTable killSaveTable(bool newer);
// Starts the child with `arguments`, waits for it to say it is busy, lets it work for
// `milliseconds` and kills it. False when it never got busy or ended by itself.
bool runAndKill(const QStringList& arguments, int milliseconds);
// The frames the recording child had handed to the device when it died.
std::int64_t framesFed(const QString& counterFile);
