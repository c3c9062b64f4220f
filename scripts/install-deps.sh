#!/bin/sh
# Installs the Debian packages that are missing: through apt-get when run as
# root, otherwise it names them and fails.
#   install-deps.sh          what building and running need (packages.txt)
#   install-deps.sh --test   those and what the tests add (packages-test.txt);
#                            then makes the English locale the tests use,
#                            where it is missing
set -eu
here=$(dirname "$0")
testing=0
[ "${1:-}" = --test ] && testing=1
wanted=$(grep -v '^#' "$here/packages.txt")
[ $testing = 0 ] || wanted="$wanted $(grep -v '^#' "$here/packages-test.txt")"
missing=""
for pkg in $wanted; do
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

[ $testing = 1 ] || exit 0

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
