#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Without a display
# the program is served through Qt's VNC platform instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    port="${KLV480_VNC_PORT:-5900}"
    export QT_QPA_PLATFORM="vnc:size=1280x800:port=${port}"
    echo "No display found: the program is served over VNC."
    echo "Connect a VNC viewer to localhost:${port} (for example: vncviewer localhost:${port})."
fi
exec build/bin/klv480 "$@"
