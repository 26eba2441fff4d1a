include(CMakePackageConfigHelpers)

set(package_destination lib/cmake/zavprnlib)

install(TARGETS zavprnlib EXPORT zavprnlib RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(DIRECTORY include/zavprnlib DESTINATION include)

# A client builds with the compiler of the library, so the toolchain file goes with the package.
install(EXPORT zavprnlib NAMESPACE zavprnlib:: FILE zavprnlibTargets.cmake DESTINATION ${package_destination})
write_basic_package_version_file(zavprnlibConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/zavprnlibConfig.cmake cmake/mingw-w64.cmake ${PROJECT_BINARY_DIR}/zavprnlibConfigVersion.cmake
        DESTINATION ${package_destination})
