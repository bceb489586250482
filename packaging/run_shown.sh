#!/usr/bin/env bash
# Starts each program given until its first window is shown, with the show probe loaded,
# and fails unless every one shows a captioned window with its icon, of the window class
# named after the program (as its desktop entry's StartupWMClass says), on the Qt platform
# PLATFORM, finds its faces, writes nothing else and ends with status 0.
# usage: run_shown.sh PLATFORM PROBE PROGRAM...
set -euo pipefail
platform=$1 probe=$2
shift 2
status=0
for program in "$@"; do
    # A sanitized program wants its sanitizer's runtime loaded first, ahead of the probe. Its
    # leak check unwinds in full, so that a suppression can name a library built without
    # frame pointers (Mesa's, which Qt's Wayland platform loads), and keeps quiet about the
    # suppressions it used, which would count as output.
    if ! report=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0:print_suppressions=0" \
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
        || ! grep -qx "platform: $platform" <<<"$report" \
        || [ "$(wc -l <<<"$report")" -ne 5 ]; then
        echo "$program showed its window otherwise than expected:"$'\n'"$report"
        status=1
    fi
done
exit $status
