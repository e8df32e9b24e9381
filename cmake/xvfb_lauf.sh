#!/bin/sh
# Runs a web-engine test program under a virtual X server (the engine's
# render process does not run on the offscreen platform).
QT_QPA_PLATFORM=xcb
QTWEBENGINE_DISABLE_SANDBOX=1
QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
export QT_QPA_PLATFORM QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
