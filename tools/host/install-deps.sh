#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian machine:
# with apt-get when running as root, otherwise it names what is missing.
# With the argument "fuzz": also clang and its libFuzzer runtime; with
# "install" (make install, make package): without the test framework;
# with "format" (make format, make format-check): clang-format; with "shared"
# (make test-shared): the GlusterFS server and client.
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
[ -f /usr/include/zlib.h ] || need+=(zlib1g-dev)
have_cmd scdoc || need+=(scdoc)                    # the manual pages
have_cmd man || need+=(man-db)                     # their test renders them
have_cmd dpkg-shlibdeps || need+=(dpkg-dev)        # make package
[ "${1:-}" = install ] || [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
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
