#!/bin/sh
# Installs the Debian packages listed in packages.txt that are missing: through
# apt-get when run as root, otherwise it names them and fails. Then makes the
# English locale the tests use, where it is missing.
set -eu
list="$(dirname "$0")/packages.txt"
missing=""
for pkg in $(grep -v '^#' "$list"); do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  case "$status" in
    *"ok installed"*) ;;
    *) missing="$missing $pkg" ;;
  esac
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them with: sudo apt-get install$missing" >&2
    exit 1
  fi
fi

# The tests run the programs under an English locale as a desktop sets it.
# The programs speak English without the locale too, so a user who cannot
# make it is only told.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf-\?8'; then
  if [ "$(id -u)" = 0 ]; then
    echo "Making the en_US.UTF-8 locale"
    localedef -i en_US -c -f UTF-8 -A /usr/share/locale/locale.alias en_US.UTF-8
  else
    echo "The en_US.UTF-8 locale is missing (the tests pass without it):" >&2
    echo "make it with: sudo localedef -i en_US -f UTF-8 en_US.UTF-8" >&2
  fi
fi
