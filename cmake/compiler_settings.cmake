# What every target of this project is compiled with.
add_library(compiler_settings INTERFACE)
target_compile_definitions(compiler_settings INTERFACE UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
if(MSVC)
  target_compile_options(compiler_settings INTERFACE /W4 /WX /utf-8)
else()
  target_compile_options(compiler_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
  # GCC 12 raises these falsely inside inlined std::wstring and std::optional code.
  target_compile_options(compiler_settings INTERFACE
    -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

set(COMMON_HEADERS
  <windows.h> <algorithm> <array> <atomic> <functional> <map> <memory> <mutex> <optional> <span> <stdexcept>
  <string> <string_view> <vector>)
