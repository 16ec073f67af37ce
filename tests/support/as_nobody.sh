#!/bin/sh
# Runs a test program as nobody, for the tests that need folder permissions to hold (root writes
# into read-only folders). Skipped (77) when not started as root, who alone can switch.
[ "$(id -u)" -eq 0 ] || exit 77
exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -u XDG_RUNTIME_DIR HOME=/tmp "$@"
