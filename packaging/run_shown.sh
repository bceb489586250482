#!/usr/bin/env bash
# Starts each program given until its first window is shown, with the show probe loaded,
# and fails unless every one shows a captioned window with its icon, of the window class
# named after the program (as its desktop entry's StartupWMClass says), and finds its faces.
# usage: run_shown.sh PROBE PROGRAM...
set -euo pipefail
probe=$1
shift
status=0
for program in "$@"; do
    # A sanitized program wants its sanitizer's runtime loaded first, ahead of the probe.
    if ! report=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        timeout 60 env LD_PRELOAD="$probe" "$program" 2>&1); then
        echo "$program did not start and end cleanly:"$'\n'"$report"
        status=1
        continue
    fi
    # Qt's offscreen platform says so whenever a window asks it for what it cannot do.
    report=$(grep -vx 'This plugin does not support \(propagateSizeHints\|raise\)()' <<<"$report" || true)
    if ! grep -q '^shown: .' <<<"$report" \
        || ! grep -qx "class: $(basename "$program")" <<<"$report" \
        || ! grep -qx 'icon: 16 256' <<<"$report" \
        || ! grep -qx 'fonts: MS Sans Serif;Tahoma;Liberation Serif' <<<"$report" \
        || [ "$(wc -l <<<"$report")" -ne 4 ]; then
        echo "$program showed its window otherwise than expected:"$'\n'"$report"
        status=1
    fi
done
exit $status
