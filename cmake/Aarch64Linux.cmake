# Cross-builds for 64-bit ARM Linux, the phones' processor, with clang against the arm64 sysroot
# that scripts/deps unpacks (build/sysroot-arm64, or $BIKERACE_ARM64_SYSROOT). Programs built
# here run under qemu-user: the build runs its content tools that way, ctest its tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(DEFINED ENV{BIKERACE_ARM64_SYSROOT})
  set(BIKERACE_ARM64_SYSROOT $ENV{BIKERACE_ARM64_SYSROOT})
else()
  get_filename_component(BIKERACE_ARM64_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64
                         ABSOLUTE)
endif()
if(NOT EXISTS ${BIKERACE_ARM64_SYSROOT}/usr/include/aarch64-linux-gnu)
  message(FATAL_ERROR "no arm64 sysroot at ${BIKERACE_ARM64_SYSROOT}: run scripts/deps")
endif()

set(CMAKE_SYSROOT ${BIKERACE_ARM64_SYSROOT})
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The GCC runtime in the sysroot's /usr, not through its /lib link: header paths then name
# files that exist as spelled, and Ninja's dependency checks find them.
set(CMAKE_C_COMPILER_EXTERNAL_TOOLCHAIN ${BIKERACE_ARM64_SYSROOT}/usr)
set(CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN ${BIKERACE_ARM64_SYSROOT}/usr)
# The host's binutils know only x86; lld and llvm-ar handle every target.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -fuse-ld=lld)
find_program(CMAKE_AR NAMES llvm-ar llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib llvm-ranlib-14 REQUIRED)

# Libraries, headers and packages from the sysroot only; programs from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BIKERACE_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${BIKERACE_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${BIKERACE_ARM64_SYSROOT}/usr/share/pkgconfig)

find_program(BIKERACE_QEMU NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BIKERACE_QEMU} -L ${BIKERACE_ARM64_SYSROOT})
