# The exported classes carry the C++ runtime's types across the DLL's edge, so a client must be built by a
# 64-bit MinGW-w64 GCC, as the library is: say so at configure time rather than fail later in a Windows header.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND MINGW AND CMAKE_SIZEOF_VOID_P EQUAL 8))
  string(CONCAT zavprnlib_NOT_FOUND_MESSAGE
         "zavprnlib needs a 64-bit MinGW-w64 GCC, not the C++ compiler '${CMAKE_CXX_COMPILER}'. "
         "Configure the client with --toolchain \"${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake\".")
  set(zavprnlib_FOUND FALSE)
  return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/zavprnlibTargets.cmake")
