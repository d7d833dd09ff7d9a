#!/usr/bin/env bash
# Builds Qt for the browser once: qtbase from Debian's own source package of the Qt the Linux
# game uses, built with Debian's Emscripten as a static, single-threaded WebAssembly release with
# only what the game needs, Debian's host tools (moc, uic, rcc) serving it, and with one change of
# ours (packaging/web/qt-nested-modal-loops.patch: a modal window opened inside another keeps
# its own loop). The result goes to a cache folder named after the Qt version and the options,
# outside the checkout; when that folder is complete it is reused. Once a build succeeds, the work
# folders and the other Qt for the browser folders in the cache are removed, except those another
# run is using (scripts/qt-cache.sh). Prints the folder's path on its last line. Needs the
# packages scripts/web.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh
source scripts/qt-cache.sh

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF -DFEATURE_icu=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  # the browser's platform draws through WebGL: OpenGL stays on
  -DFEATURE_opengl=ON
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  # Qt's code compiled for size (-Os): every answer of the game still comes within a frame
  # (bench/web.py).
  -DFEATURE_optimize_size=ON
  # What neither the game nor Qt's file dialogs and message boxes use, each checked against the
  # code: no rich text, Markdown or ODF anywhere (every label and message is plain text, the help
  # is plain text in a QTextEdit), none of these widgets or dialogs, no graphics view, effect,
  # movie or PDF. Style sheets stay (a label of the main window is coloured by one), as do
  # gestures (touch on phones) and MIME types (the file dialog names each file's type by them).
  -DFEATURE_texthtmlparser=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_tableview=OFF -DFEATURE_tablewidget=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF
  -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_movie=OFF -DFEATURE_pdf=OFF
)
# What the game and its tests link: Core, Gui, Widgets and Test with the libraries Qt carries for
# them, and the browser's platform, which draws through Qt's OpenGL module.
targets=(src/3rdparty/{freetype,harfbuzz-ng,libpng,pcre2,zlib} src/{corelib,gui,opengl,widgets}
  src/testlib src/plugins/platforms/wasm)
tag=$(printf '%s\n' "${options[@]}" "${targets[@]}" "$(emcc --version | head -n 1)" \
  "$(cat packaging/web/qt-nested-modal-loops.patch)" "$(cat cmake/subset-fonts.py)" |
  sha256sum | cut -c1-10)
cache=${TRITONIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tritonia}
prefix=$cache/qt-${qt_version%%+*}-wasm-static-$tag
qt_cache_take "Qt for WebAssembly" "$prefix" "$cache/.qt-web-build.lock"

work=$cache/qt-${qt_version%%+*}-wasm-build-$tag
rm -rf "$work" "$prefix"
mkdir -p "$work"
qt_fetch_source "$work" "$qt_version"
patch -d "$work/qtbase" -p1 --forward <packaging/web/qt-nested-modal-loops.patch >&2
# Qt's own fonts for the browser (its default font and the fallbacks of every edit box) keep the
# letters a player may type into a box: Windows-1251, the Latin, Greek and Cyrillic letters and
# the punctuation (cmake/subset-fonts.py), as the game's own carried fonts do.
fonts=$work/qtbase/src/3rdparty/wasm
/usr/bin/python3 cmake/subset-fonts.py "$work/fonts" --texts --fonts --typed "$fonts"/*.ttf >&2
cp "$work"/fonts/*.ttf "$fonts"/
cmake -S "$work/qtbase" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DEMSCRIPTEN_ROOT_PATH=/usr/share/emscripten \
  -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  "${options[@]}" >&2
qt_build_and_install "$work/build" "${targets[@]}"
rm -rf "$work"
touch "$prefix/.complete"
qt_cache_clean "$prefix" "$cache"/qt-*-wasm-static-* "$cache"/qt-*-wasm-build-*
echo "$prefix"
