#!/usr/bin/env bash
# Installs what the web build and its browser test need, and builds the compiled libraries the
# game links (Bullet, Recast/Detour, zlib) for WebAssembly from Debian's source packages, at pinned
# versions, with Debian's emscripten. Nothing comes from emscripten's own ports.
#
# The built libraries live outside the clone, in a folder keyed by the versions of emscripten and
# of each source package, so that later clones and CI runs reuse them:
#   ${VG_WEB_DEPS:-$HOME/.cache/vellgame-web}/<key>/{include,lib}
# It prints that folder last; scripts/web.sh hands it to the `web` preset as VG_WEB_DEPS_DIR.
# Header-only libraries (nlohmann-json, glm, CLI11, fmt, stb, tinygltf) are used as the -dev
# packages installed by scripts/setup.sh ship them; their implementations compile in our build.
set -euo pipefail

bullet_version=3.24+dfsg-2
recast_version=1.5.1+git20210215.e75adf8-1
zlib_version=1:1.2.13.dfsg-1

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
packages=(emscripten chromium dpkg-dev python3)
# Another node (with its own npm) may stand in for Debian's.
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-web: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
script_sum=$(sha256sum "$0" | cut -c1-12)
key="em${emscripten_version}-bullet${bullet_version}-recast${recast_version}-zlib${zlib_version}-${script_sum}"
key=${key//[^A-Za-z0-9._-]/_}
root=${VG_WEB_DEPS:-$HOME/.cache/vellgame-web}
prefix=$root/$key
if [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi

# Debian's emscripten wants Debian's node modules even where another node comes first on PATH.
export NODE_PATH=/usr/share/nodejs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sources from a scratch apt configuration with a deb-src entry, so that the machine's own lists
# stay as they are.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/parts/list.list" || true
fi
apt_opts=(-o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
# The scratch lists belong to whoever runs this; apt's download user could not write them.
apt_opts+=(-o "APT::Sandbox::User=$(id -un)")
echo "setup-web: fetching the sources of bullet $bullet_version, recastnavigation $recast_version, zlib $zlib_version" >&2
apt-get "${apt_opts[@]}" update -qq >/dev/null
(cd "$work" && apt-get "${apt_opts[@]}" source -qq --only-source \
  "bullet=$bullet_version" "recastnavigation=$recast_version" "zlib=$zlib_version" >/dev/null 2>&1)

jobs=${VG_WEB_JOBS:-$(nproc)}
stage=$work/prefix
build() {
  local name=$1 src=$2
  shift 2
  echo "setup-web: building $name for the web" >&2
  emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" "$@" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" --target install >>"$work/$name.log" 2>&1 ||
    { tail -50 "$work/$name.log" >&2; exit 1; }
}

# Bullet as Debian builds it (single precision), without demos, extras or the Python module.
build bullet "$work"/bullet-3.24* \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF \
  -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF
# Recast with 32-bit polygon references and the plain query filter, as Debian's.
build recast "$work"/recastnavigation-* \
  -DBUILD_SHARED_LIBS=OFF -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF -DRECASTNAVIGATION_DT_POLYREF64=OFF \
  -DRECASTNAVIGATION_DT_VIRTUAL_QUERYFILTER=OFF
# zlib, for the replays' compressed records: its C files alone (its CMake file wants the Windows
# resources Debian's source leaves out) but the gz file functions, which nothing here calls;
# headers in a folder of their own.
echo "setup-web: building zlib for the web" >&2
zlib_src=$(find "$work" -maxdepth 1 -type d -name 'zlib-*' | head -1)
mkdir -p "$work/build-zlib" "$stage/lib" "$stage/include/zlib"
(cd "$work/build-zlib" &&
  for c in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O3 -c "$zlib_src/$c.c" -o "$c.o" || exit 1
  done &&
  emar rcs "$stage/lib/libz.a" ./*.o) >"$work/zlib.log" 2>&1 || { cat "$work/zlib.log" >&2; exit 1; }
cp "$zlib_src/zlib.h" "$zlib_src/zconf.h" "$stage/include/zlib/"

mkdir -p "$root"
rm -rf "$prefix.tmp"
mv "$stage" "$prefix.tmp"
touch "$prefix.tmp/.done"
rm -rf "$prefix"
mv "$prefix.tmp" "$prefix"
echo "$prefix"
