# What ./play and ./check share: getting a Debian 12 machine ready, and building. They source it.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

packages=(
  # Building.
  g++ cmake ninja-build pkgconf ccache mold clang-format
  # Libraries.
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libstb-dev librecast-dev libsqlite3-dev
  libcurl4-openssl-dev libcli11-dev libfmt-dev libglm-dev libspdlog-dev libyaml-cpp-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev
  # Rendering the music and the effects.
  abcmidi fluidsynth timgm6mb-soundfont sox
  # Running.
  fonts-lato libgl1 libgl1-mesa-dri ca-certificates
)

fail() {
  echo "$*" >&2
  exit 1
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian; the build needs the equivalents of: ${packages[*]}" >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(printf '%s\n' "${packages[@]}" |
    grep -vxFf <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "There is no sudo. As root, run: apt-get update && apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  # One unreachable source fails the update, yet the others may have all that we need.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# One job for each core, as far as memory goes: a compiler can take a gigabyte.
job_count() {
  local cores gigabytes limit
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ {print int($2 / 2^20)}' /proc/meminfo)
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 30 < gigabytes)); then gigabytes=$((limit >> 30)); fi
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build_preset PRESET FOLDER TARGET...
build_preset() {
  local preset=$1 folder=$root/$2
  shift 2
  # CMake's cache holds full paths, so a folder that was moved or copied is configured anew.
  if [[ ! -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
    (cd "$root" && cmake --preset "$preset" --fresh --log-level=WARNING >/dev/null)
  fi
  cmake --build "$folder" --parallel "$(job_count)" --target "$@" >&2
}

# build TARGET...
build() {
  install_packages
  build_preset default build "$@"
}
