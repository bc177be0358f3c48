# Faster builds with what the machine has: ccache in front of the compilers and lld as the linker, each
# only when installed (tools/setup-debian.sh installs both). Neither changes what is built.
#   -DQB_USE_CCACHE=OFF / -DQB_USE_LLD=OFF turn them off; CCACHE_DISABLE=1 in the environment makes
#   ccache compile everything anew (for a fair measure of the build).

option(QB_USE_CCACHE "Compile through ccache when it is installed" ON)
option(QB_USE_LLD "Link with lld when it is installed" ON)

if(QB_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT "$ENV{CCACHE_DISABLE}")
  find_program(QB_CCACHE_PROGRAM ccache)
  if(QB_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QB_CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER "${QB_CCACHE_PROGRAM}")
    message(STATUS "compiling through ${QB_CCACHE_PROGRAM}")
  endif()
endif()

if(QB_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" QB_LINKER_LLD)
  if(QB_LINKER_LLD)
    add_link_options("-fuse-ld=lld")
    message(STATUS "linking with lld")
  endif()
endif()

# The test programs share one precompiled header of GoogleTest, GoogleMock and nlohmann_json (about two
# seconds of every test file's compile) when the build does not go through ccache: ccache cannot reuse
# the objects of files compiled against a precompiled header, and with a warm cache it is faster
# without one.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(qb_test_pch_default OFF)
else()
  set(qb_test_pch_default ON)
endif()
option(QB_TEST_PCH "Compile the test programs with a precompiled header" ${qb_test_pch_default})
