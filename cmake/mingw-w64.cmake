# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain.
# The posix thread flavour is the one whose libstdc++ has std::thread and std::mutex.
# HALVEX_WIN_PREFIX names the folder the Windows builds of the libraries were installed into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
set(CMAKE_AR ${_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT HALVEX_WIN_PREFIX AND DEFINED ENV{HALVEX_WIN_PREFIX})
  set(HALVEX_WIN_PREFIX $ENV{HALVEX_WIN_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HALVEX_WIN_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${_triplet} ${HALVEX_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must see the Windows libraries only, never the build machine's.
if(HALVEX_WIN_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${HALVEX_WIN_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# MinGW-w64's own printf family: the one in Windows' C runtime knows no %zu.
set(CMAKE_C_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=1)
set(CMAKE_CXX_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=1)
