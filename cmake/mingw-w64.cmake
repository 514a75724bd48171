# Windows with MinGW-w64. The preset picks the processor through
# BRINDLE_MINGW_ARCH: x86_64 (the build tested under Wine) or i686 (the 32-bit
# release).
set(CMAKE_SYSTEM_NAME Windows)
# try_compile projects read this file too and need the choice passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRINDLE_MINGW_ARCH)
if(NOT BRINDLE_MINGW_ARCH MATCHES "^(x86_64|i686)$")
  message(FATAL_ERROR "BRINDLE_MINGW_ARCH must be x86_64 or i686")
endif()
set(triplet ${BRINDLE_MINGW_ARCH}-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR ${BRINDLE_MINGW_ARCH})
# The -posix compilers: the default -win32 thread model has no std::thread.
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
