# The library, its header, and what pkg-config and find_package(TalvorenX) need. All of it can be moved as a whole.
include(CMakePackageConfigHelpers)

set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/TalvorenX")
install(TARGETS talvoren_shared EXPORT TalvorenX INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/include/talvoren.h" TYPE INCLUDE)
install(EXPORT TalvorenX FILE TalvorenXConfig.cmake NAMESPACE TalvorenX:: DESTINATION "${package_folder}")
write_basic_package_version_file(TalvorenXConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/TalvorenXConfigVersion.cmake" DESTINATION "${package_folder}")

file(RELATIVE_PATH header_folder "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/talvoren.pc.in" talvoren.pc @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/talvoren.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
