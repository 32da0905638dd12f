#!/usr/bin/env bash
# make package: a .deb of this machine's architecture and the suite's
# version, declaring the runtime libraries, holding exactly the expected
# files below /usr; lintian finds no error or warning in it; every program
# in it is built with fortify functions, bind-now and relro and has no
# .comment section; its copyright file carries LICENSE and its changelog
# the package's version; unpacked into a scratch folder, its reppost runs.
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

# Info tags (hints) aside; the hardening is checked below as well.
tags=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian:"$'\n'"$tags"

dpkg-deb -x "$deb" "$scratch/root"
for program in $(grep -E '^(bin|libexec)/' "$source_dir/tests/install/installed-files.txt"); do
  file=$scratch/root/usr/$program
  readelf --dyn-syms --wide "$file" | grep -q '__[a-z0-9_]*_chk@' ||
    fail "$program calls no fortified function"
  readelf --dynamic "$file" | grep -qE '\(BIND_NOW\)|\(FLAGS_1\).*\bNOW\b' ||
    fail "$program is not linked with bind-now"
  readelf --program-headers --wide "$file" | grep -q GNU_RELRO || fail "$program has no relro"
  if readelf --section-headers --wide "$file" | grep -q '\.comment'; then
    fail "$program keeps its .comment section"
  fi
done
doc=$scratch/root/usr/share/doc/brvsuite
while IFS= read -r line; do
  grep -qxF " ${line:-.}" "$doc/copyright" || fail "copyright lacks LICENSE's line: $line"
done <"$source_dir/LICENSE"
head -n 1 <(zcat "$doc/changelog.gz") | grep -qF "brvsuite ($version)" ||
  fail "changelog is not of version $version: $(zcat "$doc/changelog.gz" | head -n 1)"
shown=$("$scratch/root/usr/bin/reppost" --version)
[ "$shown" = "reppost (brvsuite) $version" ] || fail "unpacked reppost --version: $shown"
echo "$(basename "$deb"): $(wc -l <<<"$listed") files, Depends: $depends"
