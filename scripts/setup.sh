#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need.
# Idempotent and quiet: packages already present are not touched.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache clang clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libopenal-dev libsndfile1-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libimgui-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  libstb-dev libtinygltf-dev libglm-dev libfmt-dev libcli11-dev
  libsqlite3-dev libfreetype-dev fonts-dejavu-core libgl1-mesa-dri libgl-dev
  xvfb xauth xdotool imagemagick libclang-rt-14-dev librsvg2-bin zlib1g-dev
  python3 python3-matplotlib
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The glTF validator the model test runs, pinned by the lock file.
validator="$(dirname "$0")/../tools/gltf_validate"
if command -v npm >/dev/null && [ ! -d "$validator/node_modules/gltf-validator" ]; then
  (cd "$validator" && npm ci --no-audit --no-fund --silent)
fi
