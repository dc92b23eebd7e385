# Run by `cmake --install`, with python, module, staging and library set: installs the module into the folder under the
# prefix where that interpreter looks for modules, or else where its scheme would put them, and writes into the module
# the way from there to the library. Each install stages its copy in a folder of its own: two installs of one build
# at once would otherwise truncate the copy that the other one is installing.
set(finder [[
import site, sys, sysconfig
prefix = sys.argv[1].rstrip("/") + "/"
searched = [folder for folder in sys.path + [site.getusersitepackages()]
            if folder.startswith(prefix + "lib") and folder.endswith("-packages")]
print(searched[0] if searched else sysconfig.get_path("purelib", "posix_prefix", {"base": prefix, "platbase": prefix}))
]])
execute_process(COMMAND "${python}" -c "${finder}" "${CMAKE_INSTALL_PREFIX}"
    OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(NORMAL_PATH folder)

file(RELATIVE_PATH from_folder "${folder}" "${CMAKE_INSTALL_PREFIX}/${library}")
file(READ "${module}" text)
set(line_in_checkout [[_LIBRARY = "../../build/lib/libtalvoren.so.0"]])
string(FIND "${text}" "${line_in_checkout}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "${module} does not say where the library is as '${line_in_checkout}'")
endif()
string(REPLACE "${line_in_checkout}" "_LIBRARY = \"${from_folder}\"" text "${text}")
string(RANDOM LENGTH 16 tag)
set(staged "${staging}/${tag}")
file(WRITE "${staged}/talvoren.py" "${text}")
file(INSTALL "${staged}/talvoren.py" DESTINATION "${folder}")
file(REMOVE_RECURSE "${staged}")
set(talvoren_python_folder "${folder}")
