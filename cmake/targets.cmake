# Adds every folder below ROOT that has a CMakeLists.txt.
function(talvoren_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${root}/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# The files that match PATTERN below the calling folder, without those of folders that have a CMakeLists.txt of their own.
function(talvoren_own_files result pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${pattern}")
    file(GLOB_RECURSE lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# talvoren_library(NAME [USES targets its headers need] [PRIVATE targets only its sources need])
# The static library talvoren::NAME, from every source below the calling folder.
function(talvoren_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    talvoren_own_files(sources *.cpp)
    add_library(talvoren_${name} STATIC ${sources})
    add_library(talvoren::${name} ALIAS talvoren_${name})
    target_include_directories(talvoren_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(talvoren_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# talvoren_tests(NAME targets... [FUZZ targets...])
# The program NAME_tests from every *_test.cpp below the calling folder, and a fuzzer for each *_fuzz.cpp, which links
# the targets after FUZZ where they are given: a reader low in the house then builds without the floors above it.
# The tests run in that folder, so they find their data files by relative paths. Those of a suite whose name ends in
# Soak are long: they have the label soak, which `make soak` runs and `make test` leaves out.
function(talvoren_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FUZZ")
    set(linked ${arg_UNPARSED_ARGUMENTS})
    talvoren_own_files(tests *_test.cpp)
    if(TALVOREN_TESTS AND tests)
        # The process's environment comes with every program (tests/support/process).
        add_executable(${name}_tests ${tests} $<TARGET_OBJECTS:talvoren_test_process>)
        target_link_libraries(${name}_tests PRIVATE ${linked} talvoren::test_support GTest::gmock_main)
        set(discovery TEST_PREFIX "${name}." WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
            DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
        gtest_discover_tests(${name}_tests ${discovery} TEST_FILTER "-*Soak.*")
        gtest_discover_tests(${name}_tests ${discovery} TEST_FILTER "*Soak.*" PROPERTIES LABELS soak)
    endif()

    talvoren_own_files(fuzzers *_fuzz.cpp)
    if(TALVOREN_FUZZERS AND fuzzers)
        # Helpers that only the tests build (fault injection, test servers) are no fuzzer's business.
        if(arg_FUZZ)
            set(linked ${arg_FUZZ})
        endif()
        set(built)
        foreach(target IN LISTS linked)
            # A generator expression names a target that may be made after this folder.
            if(TARGET ${target} OR target MATCHES "^\\$<")
                list(APPEND built ${target})
            endif()
        endforeach()
        foreach(source IN LISTS fuzzers)
            cmake_path(GET source STEM fuzzer)
            add_executable(${fuzzer} "${source}")
            target_link_libraries(${fuzzer} PRIVATE ${built} talvoren::test_support)
            target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
            add_dependencies(fuzzers ${fuzzer})
        endforeach()
    endif()
endfunction()

# talvoren_soak(NAME FILTER SHARDS)
# The tests of NAME_tests that match FILTER once more, at their full length (TALVOREN_SOAK), in SHARDS parts that may
# run side by side. Only the soak preset (`ctest -C soak -L soak`) runs them.
function(talvoren_soak name filter shards)
    if(NOT TALVOREN_TESTS)
        return()
    endif()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.soak.${shard} CONFIGURATIONS soak
            COMMAND ${name}_tests "--gtest_filter=${filter}" WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
        set_tests_properties(${name}.soak.${shard} PROPERTIES LABELS soak TIMEOUT 3600
            ENVIRONMENT "TALVOREN_SOAK=1;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# talvoren_benchmark(NAME targets...): the program NAME_bench from NAME_bench.cpp, whose main fails on a missed bound.
function(talvoren_benchmark name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} talvoren::test_support talvoren_bench_main)
endfunction()

# talvoren_shared_library(NAME targets...)
# The C interface as a shared library, round targets that define exportedLibrary().
function(talvoren_shared_library name)
    set(exports "${PROJECT_SOURCE_DIR}/src/platform/capi/exports.map")
    add_library(${name} SHARED $<TARGET_OBJECTS:talvoren_capi>)
    target_link_libraries(${name} PRIVATE ${ARGN} ${CMAKE_DL_LIBS})
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}")
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX LINK_DEPENDS "${exports}")
    # Clang leaves the sanitizers' runtime to the program.
    if(NOT TALVOREN_FUZZERS)
        target_link_options(${name} PRIVATE "LINKER:--no-undefined")
    endif()
endfunction()

# talvoren_python_runtime(VARIABLE): the command that runs Python so that it can load the library of this build.
# Python is built without the sanitizers, so their runtime is loaded ahead of it. It leaks by design.
function(talvoren_python_runtime variable)
    set(environment "")
    if(TALVOREN_SANITIZE MATCHES "address")
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libasan.so
            OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND environment "LD_PRELOAD=${runtime}:libstdc++.so.6" ASAN_OPTIONS=detect_leaks=0)
    endif()
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(${variable} env ${environment} "${Python3_EXECUTABLE}" -B PARENT_SCOPE)
endfunction()

# talvoren_python_command(VARIABLE SHARED_LIBRARY): the same, with the binding of the checkout and that library.
function(talvoren_python_command variable library)
    talvoren_python_runtime(runtime)
    set(${variable} env "TALVOREN_LIBRARY=$<TARGET_FILE:${library}>" "PYTHONPATH=${PROJECT_SOURCE_DIR}/examples/python"
        ${runtime} PARENT_SCOPE)
endfunction()

# talvoren_archive_for_command(VARIABLE TARGET ARCHIVE): the shared library TARGET, or for a program with the property
# TALVOREN_ARCHIVES (the command) its static ARCHIVE (a file or a target), which the loader need not open and relocate
# at every start.
function(talvoren_archive_for_command variable target archive)
    set(${variable} "$<IF:$<BOOL:$<TARGET_PROPERTY:TALVOREN_ARCHIVES>>,${archive},${target}>" PARENT_SCOPE)
endfunction()

# talvoren_soname(VARIABLE LIBRARY): the name by which the dynamic loader finds the shared library LIBRARY (a file or an
# imported target), for a library that the code opens only when a call needs it (platform/base/system_library.hpp).
function(talvoren_soname variable library)
    if(TARGET ${library})
        get_target_property(library ${library} LOCATION)
    endif()
    execute_process(COMMAND "${CMAKE_READELF}" -d "${library}" OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    if(NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
        message(FATAL_ERROR "${library} has no soname")
    endif()
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
