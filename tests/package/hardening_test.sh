#!/bin/sh
# The programs the Debian package installs carry the hardening the build gives
# them: position independence, stack protectors, fortified calls, read-only
# relocations bound at start, as hardening-check and lintian see them.
#   hardening_test.sh DEB_DIR
# Debian's C start files carry no control-flow protection marking, so no
# program linked here gets one, whatever its own code is compiled with: that
# check is left out.
set -eu
if ! command -v hardening-check >/dev/null 2>&1; then
  echo "skipped: hardening-check is not installed (it comes with devscripts)"
  exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "$1"/*.deb; do
  dpkg-deb -x "$deb" "$root"
done
status=0
found=0
for program in "$root"/usr/bin/*; do
  found=1
  hardening-check --nocfprotection "$program" || status=1
done
[ $found = 1 ] || { echo "no program in usr/bin of the package"; exit 1; }
# lintian tells the same by its hardening tags, which must not come.
if command -v lintian >/dev/null 2>&1; then
  tags=$(lintian --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro "$1"/*.deb 2>/dev/null)
  if [ -n "$tags" ]; then
    echo "$tags"
    status=1
  fi
fi
exit $status
