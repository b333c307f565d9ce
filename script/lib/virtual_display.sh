# Sourced by the scripts that run a program on a display of their own.
#
#   trap end_started_processes EXIT
#   start_virtual_display                  Xvfb, 1024 x 768 at 24 bits, on a free display; exports DISPLAY
#   start_in_background openbox            any program, ended with the script
#   window=$(wait_for_window Velmora)      the visible window of that title, within ten seconds

started_pids=()

end_started_processes() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}

start_in_background() {
    "$@" >/dev/null 2>&1 &
    started_pids+=($!)
}

start_virtual_display() {
    local displayfd number
    # Xvfb picks a free display itself and writes its number to this pipe.
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
    started_pids+=($!)
    if ! read -r -t 10 number <&"$displayfd"; then
        echo "The virtual X server did not start." >&2
        return 1
    fi
    exec {displayfd}<&-
    export DISPLAY=":$number"
}

wait_for_window() {
    local window attempt
    for attempt in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.1
    done
    echo "No window titled $1 appeared." >&2
    return 1
}
