#!/bin/sh
# usage: installed.sh CMAKE BUILD CLIENT.c FIRST_SESSION.py
# Installs BUILD into a new prefix and moves it, builds the client against it once through pkg-config and once through
# find_package(TalvorenX), and runs both, and the Python example with the installed module, on a company that the
# installed command sets up. Then builds the client through the build tree's own pkg-config file and runs it there.
# CC, CFLAGS and LDFLAGS are the build's, so that a client of a sanitized library has the same runtime; PYTHON runs the
# interpreter with it.
set -eu
cmake=$1 build=$2 client=$3 python_example=$4
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
installing=$("$cmake" --install "$build" --prefix "$folder/installed" 2>&1)
# The last thing it says is where the Python module went.
last=$(printf '%s\n' "$installing" | tail -n 1)
case $last in
"The Python module talvoren is in $folder/installed/lib/"*"-packages: add that folder to PYTHONPATH"*) ;;
*) echo "the install ends with: $last"; exit 1 ;;
esac
mv "$folder/installed" "$folder/prefix"
prefix="$folder/prefix"
test -f "$prefix/share/doc/TalvorenX/README.md"
test -f "$prefix/share/doc/TalvorenX/docs/reference.md"

PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name talvoren.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046,SC2086 # the flags are lists of words
"${CC:-cc}" ${CFLAGS-} -o "$folder/by_pkg_config" "$client" $(pkg-config --cflags --libs talvoren) ${LDFLAGS-}

mkdir "$folder/project"
cat >"$folder/project/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(client C)
find_package(TalvorenX REQUIRED)
add_executable(by_package "$client")
target_link_libraries(by_package PRIVATE TalvorenX::talvoren)
END
"$cmake" -S "$folder/project" -B "$folder/project/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
"$cmake" --build "$folder/project/build" >/dev/null

export TALVOREN_HOME="$folder/home" TALVOREN_PASSWORD=open-sesame
env -u LD_LIBRARY_PATH "$prefix/bin/talvoren" init --company DEMO --user ADMIN --year 2026 --sample >/dev/null
greets() {
    said=$("$@" ADMIN | head -n 1)
    [ "$said" = "DEMO 2026" ] || { echo "$*: $said"; exit 1; }
}
greets env -u LD_LIBRARY_PATH "$folder/by_pkg_config"
greets "$folder/project/build/by_package"

# Away from the checkout's module, which would be found first beside the example.
cp "$python_example" "$folder/"
module=$(find "$prefix" -path '*-packages/talvoren.py')
# shellcheck disable=SC2086 # PYTHON is a list of words
greets env -u TALVOREN_LIBRARY PYTHONPATH="$(dirname "$module")" ${PYTHON:-python3} "$folder/$(basename "$python_example")"

PKG_CONFIG_PATH=$(dirname "$(find "$build" -name talvoren-uninstalled.pc)")
# shellcheck disable=SC2046,SC2086
"${CC:-cc}" ${CFLAGS-} -o "$folder/in_build_tree" "$client" $(pkg-config --cflags --libs talvoren) ${LDFLAGS-}
greets env -u LD_LIBRARY_PATH "$folder/in_build_tree"
