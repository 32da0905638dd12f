#!/usr/bin/env bash
# make install DESTDIR=... PREFIX=...: exactly the expected files below the
# prefix, programs stripped; make uninstall leaves no file behind.
set -eu
source_dir=$1 check=$2
build=$check/build
dest=$(mktemp -d "$check/destdir-XXXXXX")
trap 'rm -rf "$dest"' EXIT
prefix=/opt/brvsuite
fail() { echo "FAIL: $*" >&2; exit 1; }

make -s -C "$source_dir" install INSTALL_BUILD="$build" DESTDIR="$dest" PREFIX=$prefix \
  JOBS=4 >/dev/null
actual=$(cd "$dest" && find . -type f -o -type l | sed "s|^\./${prefix#/}/||" | sort)
expected=$(sort "$source_dir/tests/install/installed-files.txt")
[ "$actual" = "$expected" ] ||
  fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
for program in $(grep -E '^(bin|libexec)/' "$source_dir/tests/install/installed-files.txt"); do
  sections=$(readelf -S --wide "$dest$prefix/$program")
  if grep -qE '\.debug_|\.symtab' <<<"$sections"; then fail "$program is not stripped"; fi
done
"$dest$prefix/bin/reppost" --version | grep -q '^reppost ' || fail "installed reppost does not run"
# The sample description beside the README lays out with the installed brvhost.
"$dest$prefix/bin/brvhost" --check "$dest$prefix/share/doc/brvsuite/sample-host.txt" ||
  fail "the installed sample description does not check"
# The pages are installed compressed, and man reads them so.
for page in $(grep -E '^share/man/' "$source_dir/tests/install/installed-files.txt"); do
  shown=$(MANPAGER=cat MANWIDTH=80 man -l "$dest$prefix/$page" 2>&1) || fail "man -l $page"
  grep -q '^NAME' <<<"$shown" || fail "$page shows no NAME section"
done

make -s -C "$source_dir" uninstall INSTALL_BUILD="$build" >/dev/null
left=$(find "$dest" -type f -o -type l)
[ -z "$left" ] || fail "make uninstall left:"$'\n'"$left"
echo "installed and uninstalled $(wc -l <<<"$expected") files"
