# The library, its header, and what pkg-config and find_package(TalvorenX) need; the Python module and the documents.
# All of it can be moved as a whole.
include(CMakePackageConfigHelpers)

set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/TalvorenX")
install(TARGETS talvoren_shared EXPORT TalvorenX INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/include/talvoren.h" TYPE INCLUDE)
install(EXPORT TalvorenX FILE TalvorenXConfig.cmake NAMESPACE TalvorenX:: DESTINATION "${package_folder}")
write_basic_package_version_file(TalvorenXConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/TalvorenXConfigVersion.cmake" DESTINATION "${package_folder}")

file(RELATIVE_PATH header_folder "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
set(pc_libdir "\${pcfiledir}/..")
set(pc_includedir "\${pcfiledir}/${header_folder}")
# A client finds the library where it was built against it, with no LD_LIBRARY_PATH; the prefix is then fixed for it.
set(pc_runpath "-Wl,-rpath,\${libdir} ")
configure_file("${PROJECT_SOURCE_DIR}/cmake/talvoren.pc.in" talvoren.pc @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/talvoren.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# pkg-config prefers it to talvoren.pc in the same search path. A program built with it runs from the build tree.
set(pc_libdir "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
set(pc_includedir "${PROJECT_SOURCE_DIR}/include")
set(pc_runpath "-Wl,-rpath,\${libdir} ")
configure_file("${PROJECT_SOURCE_DIR}/cmake/talvoren.pc.in"
    "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/pkgconfig/talvoren-uninstalled.pc" @ONLY)

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    install(CODE "
        set(python \"${Python3_EXECUTABLE}\")
        set(module \"${PROJECT_SOURCE_DIR}/examples/python/talvoren.py\")
        set(staging \"${CMAKE_CURRENT_BINARY_DIR}/python\")
        set(library \"${CMAKE_INSTALL_LIBDIR}/$<TARGET_SONAME_FILE_NAME:talvoren_shared>\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/install_python.cmake\")")
endif()

install(FILES "${PROJECT_SOURCE_DIR}/README.md" TYPE DOC)
# The examples' copy of the module stays out: beside an installed example it would be found before the installed one,
# and it looks for the library in the checkout.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs" "${PROJECT_SOURCE_DIR}/examples" TYPE DOC PATTERN __pycache__ EXCLUDE
    PATTERN talvoren.py EXCLUDE)
