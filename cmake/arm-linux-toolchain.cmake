# Cross-building bantoro for ARM Linux: the console's soft-float EABI (arm-linux-gnueabi) or a
# hard-float board (arm-linux-gnueabihf). Two values, given with -D or in the environment:
#   BANTORO_CROSS_PREFIX  the compilers' prefix, a name on PATH or a full path up to "g++":
#                         arm-linux-gnueabi- (Debian's cross compilers, the default) or, for a
#                         console SDK, e.g. /opt/sdk/bin/arm-open2x-linux-
#   BANTORO_SYSROOT       the folder holding the target's SDL 1.2, SDL_image 1.2 and libpng:
#                         a console SDK's, or the static ones of tools/build_console_libraries.sh
#                         (tools/make_sysroot.sh makes one of Debian's shared ones)
#   BANTORO_TEST_SYSROOT  optional, a further folder searched for GoogleTest, when the game's
#                         libraries come alone in BANTORO_SYSROOT (console.sh: Debian's sysroot)
#   BANTORO_COMPILER_SYSROOT=ON  also hand the folder to the compiler as --sysroot, for an SDK
#                         whose compiler finds its own C library only that way. Debian's cross
#                         compilers keep their C library in /usr/<triplet> and lose it when
#                         given --sysroot, so the default is off.
# The libraries are found through pkg-config inside the sysroot only, never on the host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

# Values from the environment are kept in the cache, so that a later reconfigure of the same
# build folder needs no environment.
foreach(name BANTORO_CROSS_PREFIX BANTORO_SYSROOT BANTORO_TEST_SYSROOT BANTORO_COMPILER_SYSROOT)
  if(NOT DEFINED ${name} AND DEFINED ENV{${name}})
    set(${name} "$ENV{${name}}" CACHE STRING "cross-build setting, from the environment")
  endif()
endforeach()
if(NOT BANTORO_CROSS_PREFIX)
  set(BANTORO_CROSS_PREFIX arm-linux-gnueabi-)
endif()
if(NOT BANTORO_SYSROOT)
  message(FATAL_ERROR "BANTORO_SYSROOT is not set: the folder with the target's SDL libraries")
endif()
get_filename_component(BANTORO_SYSROOT "${BANTORO_SYSROOT}" ABSOLUTE)
if(BANTORO_TEST_SYSROOT)
  get_filename_component(BANTORO_TEST_SYSROOT "${BANTORO_TEST_SYSROOT}" ABSOLUTE)
endif()
# try_compile re-reads this file in a fresh project: carry the values over.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  BANTORO_CROSS_PREFIX BANTORO_SYSROOT BANTORO_TEST_SYSROOT BANTORO_COMPILER_SYSROOT)

set(CMAKE_C_COMPILER ${BANTORO_CROSS_PREFIX}gcc)
# GCC notes on every std::vector of 64-bit values that their passing changed in GCC 7.1; all of
# the game is built by one compiler, so the note says nothing here.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
set(CMAKE_CXX_COMPILER ${BANTORO_CROSS_PREFIX}g++)

# The target's name as Debian's multiarch folders spell it (arm-linux-gnueabi).
get_filename_component(prefix_name "${BANTORO_CROSS_PREFIX}" NAME)
string(REGEX REPLACE "-$" "" BANTORO_TRIPLET "${prefix_name}")

if(BANTORO_COMPILER_SYSROOT)
  set(CMAKE_SYSROOT "${BANTORO_SYSROOT}")
endif()
set(CMAKE_FIND_ROOT_PATH "${BANTORO_SYSROOT}" "/usr/${BANTORO_TRIPLET}" ${BANTORO_TEST_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files alone and prefixes their paths with the sysroot.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${BANTORO_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
  "${BANTORO_SYSROOT}/usr/lib/${BANTORO_TRIPLET}/pkgconfig:${BANTORO_SYSROOT}/usr/lib/pkgconfig:${BANTORO_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# SDL's own libraries (sound, X11, the image codecs) are resolved at link time from the sysroot,
# with the private folders some of them name as their run path (PulseAudio's, for one): without
# --sysroot the linker cannot follow those itself.
set(rpath_link "")
set(private_dirs "")
foreach(dir lib/${BANTORO_TRIPLET} usr/lib/${BANTORO_TRIPLET} lib usr/lib)
  if(IS_DIRECTORY "${BANTORO_SYSROOT}/${dir}")
    string(APPEND rpath_link " -Wl,-rpath-link,${BANTORO_SYSROOT}/${dir}")
    file(GLOB private_libs "${BANTORO_SYSROOT}/${dir}/*/lib*.so")
    foreach(lib ${private_libs})
      get_filename_component(private_dir "${lib}" DIRECTORY)
      list(APPEND private_dirs "${private_dir}")
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES private_dirs)
foreach(dir ${private_dirs})
  string(APPEND rpath_link " -Wl,-rpath-link,${dir}")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${rpath_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${rpath_link}")
