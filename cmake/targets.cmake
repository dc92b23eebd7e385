# Adds every folder below ROOT that has a CMakeLists.txt.
function(talvoren_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${root}/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# talvoren_library(NAME [USES targets its headers need] [PRIVATE targets only its sources need])
# The static library talvoren::NAME, from every source below the calling folder.
function(talvoren_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(talvoren_${name} STATIC ${sources})
    add_library(talvoren::${name} ALIAS talvoren_${name})
    target_include_directories(talvoren_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(talvoren_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# talvoren_tests(NAME targets...)
# The program NAME_tests from every *_test.cpp below the calling folder, and a fuzzer for each *_fuzz.cpp.
# The tests run in that folder, so they find their data files by relative paths.
function(talvoren_tests name)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS *_test.cpp)
    if(TALVOREN_TESTS AND tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${ARGN} talvoren::test_support GTest::gmock_main)
        gtest_discover_tests(${name}_tests
            TEST_PREFIX "${name}." WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
            DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()

    file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS *_fuzz.cpp)
    if(TALVOREN_FUZZERS)
        foreach(source IN LISTS fuzzers)
            cmake_path(GET source STEM fuzzer)
            add_executable(${fuzzer} "${source}")
            target_link_libraries(${fuzzer} PRIVATE ${ARGN} talvoren::test_support)
            target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
            add_dependencies(fuzzers ${fuzzer})
        endforeach()
    endif()
endfunction()

# talvoren_benchmark(NAME targets...): the program NAME_bench from NAME_bench.cpp.
function(talvoren_benchmark name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} talvoren::test_support benchmark::benchmark_main)
endfunction()
