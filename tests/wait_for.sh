# Sourced by the X session scripts.
# wait_for SECONDS COMMAND...: runs the command every 50 ms until it succeeds; fails when
# it has not succeeded within the time.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}
