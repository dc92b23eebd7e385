# Writes OUTPUT, a source that defines FUNCTION() as the files of ROOT that match PATTERN. Run with cmake -P.
file(GLOB_RECURSE paths RELATIVE "${ROOT}" "${ROOT}/${PATTERN}")

set(entries "")
foreach(path IN LISTS paths)
    file(READ "${ROOT}/${path}" text)
    string(REGEX REPLACE "\n[ \t]*--[^\n]*" "" meaning "\n${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " meaning "${meaning}")
    string(SHA256 digest "${meaning}")
    string(APPEND entries "    {\"${path}\", \"${digest}\", R\"embedded(${text})embedded\"sv},\n")
endforeach()

file(WRITE "${OUTPUT}" "#include \"suite/embedded_files.hpp\"

#pragma GCC diagnostic ignored \"-Woverlength-strings\"
using namespace std::string_view_literals;

static constexpr talvoren::EmbeddedFile files[] = {
${entries}};

std::span<const talvoren::EmbeddedFile> talvoren::${FUNCTION}() {
    return files;
}
")
