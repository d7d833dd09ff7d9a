# Sourced by the web scripts: Debian's Emscripten as Qt's build for the browser expects it.
# Qt looks for an emsdk folder ($EMSDK); one made of links to Debian's Emscripten, in the cache,
# stands in for it. Emscripten's calls run Debian's own Python and find Debian's node modules.
cache=${TRITONIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tritonia}
export EMSDK=$cache/emsdk-debian
export EMSCRIPTEN=/usr/share/emscripten
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -e "$EMSDK/upstream/emscripten/emcc" ]; then
  mkdir -p "$EMSDK/upstream/emscripten"
  printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" >"$EMSDK/.emscripten"
  ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
  ln -sfn /usr/bin/em++ "$EMSDK/upstream/emscripten/em++"
  ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
fi
