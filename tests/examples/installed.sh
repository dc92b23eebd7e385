#!/bin/sh
# usage: installed.sh CMAKE BUILD CLIENT.c
# Installs BUILD into a new prefix, builds the client against it once through pkg-config and once through
# find_package(TalvorenX), and runs both on a company that the installed command sets up.
# CC, CFLAGS and LDFLAGS are the build's, so that a client of a sanitized library has the same runtime.
set -eu
cmake=$1 build=$2 client=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
prefix="$folder/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name talvoren.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046,SC2086 # the flags are lists of words
"${CC:-cc}" ${CFLAGS-} -o "$folder/by_pkg_config" "$client" $(pkg-config --cflags --libs talvoren) ${LDFLAGS-}

mkdir "$folder/project"
cat >"$folder/project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(client C)
find_package(TalvorenX REQUIRED)
add_executable(by_package "$client")
target_link_libraries(by_package PRIVATE TalvorenX::talvoren)
EOF
"$cmake" -S "$folder/project" -B "$folder/project/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
"$cmake" --build "$folder/project/build" >/dev/null

export TALVOREN_HOME="$folder/home" TALVOREN_PASSWORD=open-sesame
"$prefix/bin/talvoren" init --company DEMO --user ADMIN --year 2026 --sample >/dev/null
greets() {
    said=$("$@" ADMIN)
    [ "$said" = "DEMO 2026" ] || { echo "$*: $said"; exit 1; }
}
greets env LD_LIBRARY_PATH="$(pkg-config --variable=libdir talvoren)" "$folder/by_pkg_config"
greets "$folder/project/build/by_package"
