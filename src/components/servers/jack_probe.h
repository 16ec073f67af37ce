#pragma once

#include <jack/jack.h>

namespace oq {

// True when a JACK server is running. Asks without starting one and without printing libjack's
// complaints, so a machine without JACK stays quiet.
bool jackServerRunning();

// A client of the running JACK server, or nullptr when none runs; quiet and never starts a
// server, like JackServerRunning.
jack_client_t* openJackClientQuietly(const char* clientName);

}  // namespace oq
