/*
 * Opens JACK clients with libjack's error and info printing switched off, and tests for a running
 * server by opening such a client and closing it at once.
 */
#include "components/servers/jack_probe.h"

namespace oq {

namespace {

void silent(const char*) {}

}  // namespace

jack_client_t* openJackClientQuietly(const char* clientName) {
    // libjack's message functions are process-wide: borrow them for the opening only.
    void (*const savedError)(const char*) = jack_error_callback;
    void (*const savedInfo)(const char*) = jack_info_callback;
    jack_set_error_function(silent);
    jack_set_info_function(silent);

    jack_status_t status{};
    // JackNoStartServer makes the open fail instead of launching a server; status is not examined.
    jack_client_t* client = jack_client_open(clientName, JackNoStartServer, &status);

    jack_set_error_function(savedError);
    jack_set_info_function(savedInfo);
    return client;
}

bool jackServerRunning() {
    jack_client_t* client = openJackClientQuietly("Orvelle Quindara probe");
    if (client != nullptr) jack_client_close(client);
    return client != nullptr;
}

}  // namespace oq
