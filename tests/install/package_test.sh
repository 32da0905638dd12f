#!/usr/bin/env bash
# make package: a .deb of this machine's architecture and the suite's
# version, declaring the runtime libraries, holding exactly the expected
# files below /usr; unpacked into a scratch folder, its reppost runs.
set -eu
source_dir=$1 check=$2 version=$3
build=$check/build
scratch=$(mktemp -d "$check/package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$build"/*.deb
make -s -C "$source_dir" package INSTALL_BUILD="$build" JOBS=4 >/dev/null
arch=$(dpkg --print-architecture)
deb=$build/brvsuite_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$build"/*.deb 2>&1)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ -n "$maintainer" ] || fail "no maintainer"

listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
expected=$(sort "$source_dir/tests/install/installed-files.txt")
[ "$listed" = "$expected" ] ||
  fail "package files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$listed"))"

dpkg-deb -x "$deb" "$scratch/root"
shown=$("$scratch/root/usr/bin/reppost" --version)
[ "$shown" = "reppost (brvsuite) $version" ] || fail "unpacked reppost --version: $shown"
echo "$(basename "$deb"): $(wc -l <<<"$listed") files, Depends: $depends"
