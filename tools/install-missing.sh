# shellcheck shell=bash
# Sourced by ./run and .ci/run: each caller names the Debian packages of what it finds missing with
# `need`, then `install_needed` installs them (apt-get update, then install), with sudo when not run
# as root. Nothing is called when nothing is missing, so a prepared machine starts at once.

needed_packages=()

need() { needed_packages+=("$@"); }

install_needed() {
  [ ${#needed_packages[@]} -gt 0 ] || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "missing ${needed_packages[*]}: install them, or run this as root or with sudo available" >&2
      exit 1
    }
    sudo=(sudo)
  fi
  echo "Installing ${needed_packages[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${needed_packages[@]}"
  needed_packages=()
}
