#!/bin/sh
# Runs a web-engine test program under a virtual X server (the engine's
# render process does not run on the offscreen platform). Software
# rendering without GLX: no GPU in the test machines, and no GL driver that
# is unloaded at exit behind the leak checker's back.
QT_QPA_PLATFORM=xcb
QT_XCB_GL_INTEGRATION=none
QT_QUICK_BACKEND=software
QTWEBENGINE_DISABLE_SANDBOX=1
QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
export QT_QPA_PLATFORM QT_XCB_GL_INTEGRATION QT_QUICK_BACKEND QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
