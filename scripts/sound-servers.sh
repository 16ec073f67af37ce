# Sourced by the test scripts: starts a private JACK server (dummy driver) and a private
# PulseAudio daemon (null sink and source) for the tests that go through real sound servers,
# and stops them again by the process ids started here. Nothing else on the machine is touched.
#
#   start_sound_servers [PURPOSE]
#                         exports JACK_DEFAULT_SERVER, PULSE_SERVER, OQ_JACK_AVAILABLE, OQ_PULSE_AVAILABLE,
#                         OQ_JACK_PID (tests stop and continue the server to hold its cycle up) and
#                         OQ_SERVER_LOGS (the folder of jackd.log, pulseaudio.log and the PipeWire
#                         session's logs, which a test that finds no server on CI prints). Fails,
#                         saying why, when jackd is installed but its server cannot start. PURPOSE
#                         ("test" unless given) tells apart the scripts that may run side by side in
#                         one checkout.
#                         Beside them a PipeWire session of its own (a private D-Bus session bus,
#                         pipewire, wireplumber and pipewire-pulse, in a runtime folder of its own,
#                         so the two servers above are not touched): exports OQ_PIPEWIRE_AVAILABLE,
#                         OQ_PIPEWIRE_PULSE_SERVER (what PULSE_SERVER would be for it) and
#                         OQ_PIPEWIRE_RUNTIME_DIR (PIPEWIRE_RUNTIME_DIR for `pw-jack` clients). Where
#                         PipeWire cannot start it says so; on CI (CI=true) that fails.
#   stop_sound_servers

OQ_SERVER_PIDS=()
OQ_SERVER_DIR=""

# The null sink's latency as the server reports it, in microseconds.
oq_sink_latency_usec() {
    pactl list sinks | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1
}

# JACK keeps a table of eight servers in /dev/shm. A server that is killed (a test run cut
# short, a session ended) keeps its row there for good when no later server has its name, and
# after eight of those no server starts at all ("Too many servers already active"). While no
# JACK server runs on this machine nothing reads that table, so it and the segments it lists
# are removed and the next server starts a new one.
oq_clear_stale_jack_servers() {
    pgrep -x 'jackd|jackdbus' >/dev/null && return 0
    # Client names hold spaces ("jack_sem.0_<server>_Orvelle Quindara").
    local left=(\( -name 'jack-shm-registry' -o -name 'jack-[0-9]*' -o -name 'jack_sem.*'
        -o -name 'jack_db-*' -o -name 'jack_*_[0-9]*_[0-9]*' \))
    [ -z "$(find /dev/shm -maxdepth 1 "${left[@]}" 2>/dev/null)" ] && return 0
    echo "No JACK server runs: removing what earlier ones left in /dev/shm:"
    find /dev/shm -maxdepth 1 "${left[@]}" -print -exec rm -rf {} + 2>/dev/null || true
}

# The JACK name of this checkout's test server: the same in every run (a hash of the checkout's
# path), so that a run that was killed leaves one row in JACK's table, which the next run takes
# over, rather than a row for good.
oq_jack_server_name() {
    local checkout
    checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
    echo "oq-$1-$(printf '%s' "$checkout" | md5sum | cut -c1-8)"
}

# Starts the JACK server and waits until it answers, or says once, plainly, why it cannot start.
oq_start_jack_server() {
    local name=$1 log="$OQ_SERVER_DIR/jackd.log" tries=0
    if [ "$(jack_wait -s "$name" -c 2>/dev/null)" = running ]; then
        {
            echo "JACK server '$name' runs already (process id $(pgrep -d ' ' -f "^jackd -n $name ")):"
            echo "another run from this checkout, or one whose script was killed. Let it end, or"
            echo "stop it with kill, and run this again."
        } >&2
        return 1
    fi
    oq_clear_stale_jack_servers
    # 128 ports are plenty for the tests and keep the server's shared memory near 40 MB (over
    # 100 MB with the default), should /dev/shm be small.
    # Real-time where the system allows it, as a musician's server runs: otherwise a busy
    # machine holds up the server's cycles, and every time the tests measure, by tens of ms.
    local realtime=--no-realtime
    if chrt -f 10 true 2>/dev/null; then realtime=--realtime; fi
    jackd -n "$name" -p 128 -S "$realtime" -d dummy -r 48000 -p 256 >"$log" 2>&1 &
    local pid=$!
    # A server that cannot start ends at once; one that can answers within a few seconds.
    until [ "$(jack_wait -s "$name" -c 2>/dev/null)" = running ] && kill -0 "$pid" 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null || [ $tries -ge 100 ]; then
            { kill "$pid" 2>/dev/null; wait "$pid"; } 2>/dev/null || true
            {
                echo "JACK server '$name' did not start."
                if grep -q "Too many servers already active" "$log"; then
                    echo "JACK's table of eight servers in /dev/shm is full. Servers that were"
                    echo "killed keep their rows there, and while other JACK servers run (process"
                    echo "ids $(pgrep -d ' ' -x 'jackd|jackdbus')) the table cannot be cleared."
                    echo "Fix: stop those servers, or let them end, and run this again: with no"
                    echo "JACK server running, the stale rows are removed first."
                else
                    cat "$log"
                fi
            } >&2
            return 1
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    OQ_SERVER_PIDS+=("$pid")
    export JACK_DEFAULT_SERVER="$name" OQ_JACK_AVAILABLE=1 OQ_JACK_PID="$pid"
    echo "JACK server '$name' running (dummy driver, 48 kHz, 256 frames)"
}

start_sound_servers() {
    local purpose=${1:-test}
    OQ_SERVER_DIR=$(mktemp -d /tmp/oq-servers.XXXXXX)
    export XDG_RUNTIME_DIR="$OQ_SERVER_DIR/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export OQ_SERVER_LOGS="$OQ_SERVER_DIR"
    # No client may start a server by itself, now or later.
    export JACK_NO_START_SERVER=1

    if command -v jackd >/dev/null; then
        oq_start_jack_server "$(oq_jack_server_name "$purpose")" || return 1
    fi

    if command -v pulseaudio >/dev/null; then
        local socket="$OQ_SERVER_DIR/pulse.socket"
        cat >"$OQ_SERVER_DIR/server.pa" <<PA
load-module module-null-sink sink_name=oq_null_sink
load-module module-null-source source_name=oq_null_source
load-module module-native-protocol-unix auth-anonymous=1 socket=$socket
set-default-sink oq_null_sink
PA
        # PulseAudio schedules its device threads real-time only within the rtprio limit, which
        # is 0 unless raised; where the system allows, it is raised for the server alone, so a
        # busy machine does not starve the null sink into gaps.
        (
            ulimit -r 9 2>/dev/null || true
            HOME="$OQ_SERVER_DIR" exec pulseaudio -n -F "$OQ_SERVER_DIR/server.pa" --daemonize=no \
                --exit-idle-time=-1 --use-pid-file=no --realtime=yes --high-priority=yes
        ) >"$OQ_SERVER_DIR/pulseaudio.log" 2>&1 &
        OQ_SERVER_PIDS+=($!)
        export PULSE_SERVER="unix:$socket"
        local tries=0
        until pactl info >/dev/null 2>&1 || [ $tries -ge 50 ]; do sleep 0.2; tries=$((tries + 1)); done
        if pactl info >/dev/null 2>&1; then
            # A stream that always plays, at a low latency, keeps the null sink from stalling when
            # another connects: the sink renders as far ahead as its streams allow (2 s with
            # pacat's default), and a new stream is heard only after that.
            pacat --raw --latency-msec=10 -d oq_null_sink /dev/zero >/dev/null 2>&1 &
            OQ_SERVER_PIDS+=($!)
            # What the sink rendered ahead before that stream came plays out first.
            tries=0
            until [ "$(oq_sink_latency_usec)" -lt 100000 ] 2>/dev/null || [ $tries -ge 25 ]; do
                sleep 0.2; tries=$((tries + 1))
            done
            export OQ_PULSE_AVAILABLE=1
            echo "PulseAudio running on $PULSE_SERVER (null sink and source)"
        else
            echo "PulseAudio did not start:"; cat "$OQ_SERVER_DIR/pulseaudio.log"
            unset PULSE_SERVER
        fi
    fi

    if ! oq_start_pipewire; then
        unset OQ_PIPEWIRE_AVAILABLE OQ_PIPEWIRE_PULSE_SERVER OQ_PIPEWIRE_RUNTIME_DIR
        if [ "${CI:-}" = true ]; then
            echo "CI runs the PipeWire tests, and PipeWire cannot start here." >&2
            return 1
        fi
        echo "The PipeWire tests will be skipped."
    fi
}

# The PipeWire session, the way a desktop runs it, with everything it keeps (its sockets, the
# state wireplumber stores, its configuration) in a folder of its own. Its null sink is auto_null.
oq_start_pipewire() {
    local dir="$OQ_SERVER_DIR/pipewire" tool tries=0 started=()
    for tool in dbus-daemon pipewire wireplumber pipewire-pulse pw-jack; do
        command -v "$tool" >/dev/null && continue
        echo "PipeWire cannot start: $tool is not installed (scripts/install-deps installs it)"
        return 1
    done
    mkdir -p "$dir/config" "$dir/state" && chmod 700 "$dir"
    local env=(env -u PULSE_SERVER XDG_RUNTIME_DIR="$dir" PIPEWIRE_RUNTIME_DIR="$dir"
        XDG_CONFIG_HOME="$dir/config" XDG_STATE_HOME="$dir/state"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus")
    # Each waits for the socket of the one before it; a process that ended stops the wait.
    local command socket
    for command in "dbus-daemon --session --address=unix:path=$dir/bus --nofork --nopidfile:bus" \
        "pipewire:pipewire-0" "wireplumber:" "pipewire-pulse:pulse/native"; do
        socket=${command##*:}
        command=${command%:*}
        "${env[@]}" $command >"$OQ_SERVER_DIR/${command%% *}.log" 2>&1 &
        started+=($!)
        OQ_SERVER_PIDS+=($!)
        until [ -z "$socket" ] || [ -S "$dir/$socket" ]; do
            if ! kill -0 "${started[@]}" 2>/dev/null || [ $tries -ge 100 ]; then
                echo "PipeWire did not start: ${command%% *} made no $dir/$socket. What it wrote:"
                tail -n 20 "$OQ_SERVER_DIR/${command%% *}.log"
                return 1
            fi
            sleep 0.1; tries=$((tries + 1))
        done
    done
    # wireplumber makes the null sink once it has looked for sound cards.
    tries=0
    until PULSE_SERVER="unix:$dir/pulse/native" pactl list short sinks 2>/dev/null |
        grep -q auto_null; do
        if ! kill -0 "${started[@]}" 2>/dev/null || [ $tries -ge 100 ]; then
            echo "PipeWire did not start: it made no sink auto_null. wireplumber wrote:"
            tail -n 20 "$OQ_SERVER_DIR/wireplumber.log"
            return 1
        fi
        sleep 0.1; tries=$((tries + 1))
    done
    export OQ_PIPEWIRE_AVAILABLE=1 OQ_PIPEWIRE_PULSE_SERVER="unix:$dir/pulse/native"
    export OQ_PIPEWIRE_RUNTIME_DIR="$dir"
    echo "PipeWire running in $dir (pulse server $OQ_PIPEWIRE_PULSE_SERVER, sink auto_null)"
}

stop_sound_servers() {
    local pid
    for pid in "${OQ_SERVER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${OQ_SERVER_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    OQ_SERVER_PIDS=()
    # A stale id could name some other process by now.
    unset OQ_JACK_PID OQ_SERVER_LOGS OQ_PIPEWIRE_AVAILABLE OQ_PIPEWIRE_PULSE_SERVER OQ_PIPEWIRE_RUNTIME_DIR
    [ -n "$OQ_SERVER_DIR" ] && rm -rf "$OQ_SERVER_DIR"
    OQ_SERVER_DIR=""
}
