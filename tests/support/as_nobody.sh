#!/bin/sh
# Runs a test program as nobody, for the tests that need folder permissions to hold (root writes
# into read-only folders). Skipped (77) when not started as root, who alone can switch.
#   as_nobody.sh DATA_FOLDER PROGRAM [ARGUMENTS...]
# nobody may not enter root's home (mode 700): the program (its libraries linked in) and the data
# it reads (named by OQ_SOURCE_DATA_DIR) run from a copy in /tmp.
[ "$(id -u)" -eq 0 ] || exit 77
data=$1 program=$2
shift 2
copy=$(mktemp -d /tmp/oq-as-nobody.XXXXXX) || exit 1
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/" && cp -R "$data" "$copy/data" && chmod -R a+rX "$copy" && cd "$copy" || exit 1
setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_RUNTIME_DIR HOME=/tmp \
    OQ_SOURCE_DATA_DIR="$copy/data" "$copy/${program##*/}" "$@" || status=$?
# 126: /tmp is mounted noexec, and no other folder is sure to let nobody run a program.
[ "${status:-0}" -ne 126 ] || { echo "Not run: nobody may not run programs in /tmp"; exit 77; }
exit "${status:-0}"
