/*
 * Installs a handler that does nothing as alsa-lib's error handler, so its error messages go
 * nowhere, for the whole process.
 */
#include "components/audio/devices/alsa_silence.h"

#include <alsa/asoundlib.h>

namespace oq {

namespace {

void silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsaLibErrors() {
    snd_lib_error_set_handler(silent);
}

}  // namespace oq
