# ccache, where it is installed, for every C and C++ compile: a rebuild of what has not changed
# comes from the cache. A launcher the user chose stays as it is, except that ccache itself is
# told what it needs to cache compiles that use the precompiled header (see
# precompiled_headers.cmake): it cannot see the header's macros or time macros, and the header is
# made during the build, newer than the cache's entries for it.
# Off with -DKROMVI_CCACHE=OFF; CCACHE_DISABLE=1 in the environment turns it off for one build.

option(KROMVI_CCACHE "Compile through ccache when it is installed" ON)
find_program(KROMVI_CCACHE_PROGRAM ccache)
mark_as_advanced(KROMVI_CCACHE_PROGRAM)

set(kromvi_ccache_sloppiness
  "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime")
foreach(lang C CXX)
  if(NOT KROMVI_CCACHE OR NOT KROMVI_CCACHE_PROGRAM)
    break()
  endif()
  set(launcher "${CMAKE_${lang}_COMPILER_LAUNCHER}")
  if(NOT launcher)
    set(CMAKE_${lang}_COMPILER_LAUNCHER env ${kromvi_ccache_sloppiness} ${KROMVI_CCACHE_PROGRAM})
  else()
    list(GET launcher 0 first)
    get_filename_component(first "${first}" NAME)
    if(first STREQUAL "ccache")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env ${kromvi_ccache_sloppiness} ${launcher})
    endif()
  endif()
endforeach()
