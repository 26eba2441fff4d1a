# The secrets that the library shares with the rest of the product. A build for a real installation overrides them.
set(ZAVPRN_EXCHANGE_KEY "9c1be70481d2160fb593ea1d" CACHE STRING
  "Key text of the job exchange file: 12 non-zero bytes in hexadecimal")
set(ZAVPRN_SETTINGS_KEY "e21387c90ba61cf09405d89f" CACHE STRING
  "Key text of the settings store and the product-information file: 12 non-zero bytes in hexadecimal")
set(ZAVPRN_EXTRA_FILES_ACCESS "6F0C2D8A-51B7-4E39-9A64-D3C81E7B20F5" CACHE STRING
  "Access text with which extra files are combined or attached by the post-processing library")
set(ZAVPRN_HTML_ACCESS "B84E19C3-07DA-4C52-8F1B-6A95E0D437AC" CACHE STRING
  "Access text with which the HTML route calls the post-processing library")
set(ZAVPRN_OFFICE_SUITE_ACCESS "2D97F5E0-C4A1-4B86-B370-18EC5F62A9D4" CACHE STRING
  "Access text with which the office-suite route calls the post-processing library")

foreach(key EXCHANGE SETTINGS)
  set(hex "${ZAVPRN_${key}_KEY}")
  string(LENGTH "${hex}" length)
  string(REGEX REPLACE "(..)" "\\\\x\\1" ${key}_KEY_LITERAL "${hex}")
  if(NOT length EQUAL 24 OR NOT hex MATCHES "^[0-9A-Fa-f]+$" OR ${key}_KEY_LITERAL MATCHES "x00")
    message(FATAL_ERROR "ZAVPRN_${key}_KEY must be 12 non-zero bytes, written as 24 hexadecimal digits")
  endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/product_keys.h.in generated/product_keys.h @ONLY)
add_library(product_keys INTERFACE)
target_include_directories(product_keys INTERFACE ${PROJECT_BINARY_DIR}/generated)
