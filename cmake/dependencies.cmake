set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

set(ZAVPRN_MINIZIP_DIR ${PROJECT_BINARY_DIR}/minizip CACHE PATH "The sources of minizip; scripts/setup fetches them")
add_library(minizip STATIC ${ZAVPRN_MINIZIP_DIR}/unzip.c ${ZAVPRN_MINIZIP_DIR}/ioapi.c ${ZAVPRN_MINIZIP_DIR}/iowin32.c)
target_include_directories(minizip SYSTEM PUBLIC ${ZAVPRN_MINIZIP_DIR})
target_link_libraries(minizip PUBLIC ZLIB::ZLIB)
