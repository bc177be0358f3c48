# Warnings on everywhere in our own code; third-party headers come in as SYSTEM includes.
function(qb_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  # GCC 12 reports a false -Wrestrict inside std::string at -O2 and above (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(QB_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
    # In optimized builds GCC 12 takes the tests' screen look-ups (a dynamic_cast checked by an ASSERT
    # it cannot see through) for null dereferences; in tests it stays a warning.
    if(target MATCHES "^test_" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=null-dereference)
    endif()
  endif()
endfunction()

# Collects the sources of one folder of src/ (globbed so that new classes need no CMake edit).
function(qb_glob_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${files} PARENT_SCOPE)
endfunction()
