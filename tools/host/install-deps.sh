#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian machine:
# with apt-get when running as root, otherwise it names what is missing.
# With the argument "fuzz": also clang and its libFuzzer runtime; with
# "install" (make install): without the test framework; with "package"
# (make package): the same and lintian, which the package test runs;
# with "format" (make format, make format-check): clang-format; with
# "shared" (make test-shared): the GlusterFS server and client.
set -u
need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
if [ "${1:-}" = format ]; then
  have_cmd clang-format || need+=(clang-format)
fi
if [ "${1:-}" = fuzz ]; then
  have_cmd clang++ || need+=(clang)
  compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" \
    >/dev/null || need+=(libclang-rt-14-dev)
fi
if [ "${1:-}" = package ]; then
  have_cmd lintian || need+=(lintian)
fi
if [ "${1:-}" = shared ]; then
  have_cmd glusterd || need+=(glusterfs-server)
  have_cmd mount.glusterfs || [ -x /sbin/mount.glusterfs ] || need+=(glusterfs-client)
fi
have_cmd cmake || need+=(cmake)
have_cmd g++ || need+=(g++)
have_cmd zip || need+=(zip)
have_cmd unzip || need+=(unzip)
have_cmd setpriv || need+=(util-linux)
have_cmd unshare || need+=(util-linux)
have_cmd pkg-config || need+=(pkg-config)
[ -f /usr/include/zip.h ] || need+=(libzip-dev)
[ -f /usr/include/archive.h ] || need+=(libarchive-dev)  # LZMA, XZ, Zstandard, PPMd members
have_cmd bsdtar || need+=(libarchive-tools)        # the archive corpus test compares with it
have_cmd 7z || need+=(p7zip-full)                  # ... and packs its odd methods with it
[ -f /usr/include/zlib.h ] || need+=(zlib1g-dev)
have_cmd scdoc || need+=(scdoc)                    # the manual pages
have_cmd man || need+=(man-db)                     # their test renders them
have_cmd dpkg-shlibdeps || need+=(dpkg-dev)        # make package
have_cmd gzip || need+=(gzip)                      # the installed manual pages
# objcopy: installed programs lose .comment; readelf: the install tests.
{ have_cmd objcopy && have_cmd readelf; } || need+=(binutils)
if [ "${1:-}" != install ] && [ "${1:-}" != package ]; then
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  # The nightly units' test verifies them (systemd-analyze).
  have_cmd systemd-analyze || need+=(systemd)
fi
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && have_cmd apt-get; then
  echo "Installing: ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Several builds may install at once: wait for dpkg's lock instead of failing.
  wait_lock=(-o DPkg::Lock::Timeout=600)
  apt-get "${wait_lock[@]}" install -y -q "${need[@]}" >/dev/null 2>&1 || {
    apt-get "${wait_lock[@]}" update -q >/dev/null 2>&1
    apt-get "${wait_lock[@]}" install -y -q "${need[@]}" >/dev/null
  } || { echo "apt-get could not install: ${need[*]}" >&2; exit 1; }
else
  echo "Please install these Debian packages first: ${need[*]}" >&2
  exit 1
fi
