set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The rules must give the same integers on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside its own std::string and std::vector.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache serve precompiled headers, and any checkout of the project.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# Every source file in a folder and below it.
function(sources_in variable folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# In a unity build the sources of one folder are compiled as one, which saves parsing their headers anew.
# Names in anonymous namespaces must therefore differ within a folder.
function(group_by_folder target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder FILENAME group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/ext/vector_float2.hpp>
    <glm/ext/vector_float3.hpp> <glm/ext/vector_int2.hpp> <glm/geometric.hpp>)
