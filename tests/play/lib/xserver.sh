# Sourced by play tests that need a display: start_xserver starts a virtual X server on a display number
# that the server itself picks and holds (-displayfd), so that runs started at the same moment, by this
# test program or by anything else on the machine, never race for one number as `xvfb-run -a` does.
# It exports DISPLAY and stops the server when the shell exits (stop_xserver, from the caller's trap).

xserver_pid=

# start_xserver <work dir> [screen, default 1280x1024x24]
start_xserver() {
    local work=$1 screen=${2:-1280x1024x24} display=
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xserver_pid=$!
    for _ in $(seq 100); do
        display=$(cat "$work/display" 2>/dev/null || true)
        [[ -n $display ]] && break
        kill -0 "$xserver_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $display ]]; then
        echo "the virtual X server did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=:$display
}

stop_xserver() {
    if [[ -n $xserver_pid ]]; then
        kill "$xserver_pid" 2>/dev/null || true
        wait "$xserver_pid" 2>/dev/null || true
        xserver_pid=
    fi
}
