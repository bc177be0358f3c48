# Faster builds with what the machine has: ccache in front of the compilers and lld as the linker, each
# only when installed (tools/setup-debian.sh installs both). Neither changes what is built.
#   -DQB_USE_CCACHE=OFF / -DQB_USE_LLD=OFF turn them off; CCACHE_DISABLE=1 in the environment makes
#   ccache compile everything anew (for a fair measure of the build).

option(QB_USE_CCACHE "Compile through ccache when it is installed" ON)
option(QB_USE_LLD "Link with lld when it is installed" ON)

if(QB_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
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
