#!/bin/sh
# Installs the packages of packages.txt that are missing, and any that are named as arguments.
set -eu
wanted="$(grep -v '^#' "$(dirname "$0")/../packages.txt") $*"

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Lirrow needs your system's equivalents of these packages:"
    printf '  %s\n' $wanted
    exit 0
fi

missing=""
for package in $wanted; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=""
[ "$(id -u)" = 0 ] || as_root=sudo
$as_root apt-get update -qq
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
