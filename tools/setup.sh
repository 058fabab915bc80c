# What ./play and ./check share: installing the packages of packages.txt, and building. Sourced, with $root set.

# The lines of packages.txt whose packages are not installed.
missing_packages() {
  local package why
  grep -vE '^\s*(#|$)' "$root/packages.txt" | while read -r package why; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -cx installed)" = 0 ]; then
      printf '  %-22s %s\n' "$package" "${why#\# }"
    fi
  done
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you; packages.txt lists what the build needs." >&2
    return
  fi
  local missing as_root=()
  missing=$(missing_packages)
  [ -n "$missing" ] || return 0

  printf 'Pyrelune needs these Debian packages, which are not installed yet:\n%s\n' "$missing"
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here: install them as root with apt-get, then run this again." >&2
      exit 1
    fi
    echo "Installing them takes root rights, so sudo may ask for your password."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  awk '{ print $1 }' <<<"$missing" |
    xargs "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends
}

# build PRESET FOLDER [TARGET...]. A folder that is already set up keeps its preset.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  if [ ! -f "$folder/build.ninja" ]; then
    echo "Building Pyrelune. The first time takes a few minutes: the art and the music are made from their sources too."
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  fi
  cmake --build "$folder" ${1:+--target} "$@"
}
