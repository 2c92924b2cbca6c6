#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the screenshots in data/screenshots (README and metainfo) from the real
# application: the home screen in the light theme, a quiz in the dark theme and
# the progress screen, each at the window's 1024 x 720, on a virtual display
# and with a private data folder seeded for the shot, and the home screen
# mirrored in the right-to-left pseudo-language (--language ar-XB).
# The imported sets' pictures follow: the courses screen with sets, the import
# dialog with questions not taken, and a question with its explanation, in both
# themes at 1024 x 720 and 480 x 560; then the review's views
# (scripts/review_screenshots.py) at 1024 x 720 and 480 x 560.
# Usage: scripts/screenshots.sh [APP [SCENE...]]   (default: ./build/src/brevia,
# built if missing; SCENE: sets, import or explanation, to take only those again)
#        BREVIA_SCREENSHOTS_ACCESSIBILITY=FOLDER scripts/screenshots.sh [APP]
#        instead takes every screen in high contrast (light and dark) and at 200 %
#        text (light and dark), at 1024 x 720 and 480 x 560, into FOLDER.
#        BREVIA_SCREENSHOTS_LANGUAGES=FOLDER scripts/screenshots.sh [APP]
#        instead takes every screen and dialog in the pseudo-locales en-XA and
#        ar-XB (scripts/pseudo_translations.py), at both sizes, into FOLDER.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${BREVIA_SCREENSHOTS_INNER:-}" ]; then
    # imagemagick's import takes the pictures; nothing else needs it.
    bash scripts/setup.sh imagemagick
    app=${1:-./build/src/brevia}
    [ -x "$app" ] || bash scripts/build.sh
    export BREVIA_APP
    BREVIA_APP=$(realpath "$app")
    export BREVIA_SCREENSHOTS_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x720x24" dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true; rm -rf "$work"' EXIT
# An application started before the accessibility bus answers never joins it.
for _ in $(seq 1 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.2
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
if [ -n "${BREVIA_SCREENSHOTS_ACCESSIBILITY:-}" ]; then
    BREVIA_SCREENSHOTS_WORK=$work /usr/bin/python3 scripts/screenshots.py "$BREVIA_SCREENSHOTS_ACCESSIBILITY" accessibility
    exit
fi
if [ -n "${BREVIA_SCREENSHOTS_LANGUAGES:-}" ]; then
    BREVIA_SCREENSHOTS_WORK=$work /usr/bin/python3 scripts/screenshots.py "$BREVIA_SCREENSHOTS_LANGUAGES" languages
    exit
fi
mkdir -p data/screenshots
BREVIA_SCREENSHOTS_WORK=$work /usr/bin/python3 scripts/screenshots.py data/screenshots "${@:2}"
[ $# -gt 1 ] && exit

# The review's views need a quiz played first and a later day (faketime): each in
# both themes and both sizes, of which these four are the README's.
review=$work/review
XDG_DATA_HOME=$work/review-data /usr/bin/python3 scripts/review_screenshots.py "$review"
cp "$review/review-result-light-wide.png" data/screenshots/review-result-light.png
cp "$review/review-due-dark-wide.png" data/screenshots/review-due-dark.png
cp "$review/review-quiz-dark-narrow.png" data/screenshots/review-quiz-dark-narrow.png
cp "$review/review-progress-light-narrow.png" data/screenshots/review-progress-light-narrow.png
