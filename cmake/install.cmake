include(CMakePackageConfigHelpers)

install(TARGETS zavprnlib EXPORT zavprnlib RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(DIRECTORY include/zavprnlib DESTINATION include)

install(EXPORT zavprnlib NAMESPACE zavprnlib:: FILE zavprnlibConfig.cmake DESTINATION lib/cmake/zavprnlib)
write_basic_package_version_file(zavprnlibConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zavprnlibConfigVersion.cmake DESTINATION lib/cmake/zavprnlib)
