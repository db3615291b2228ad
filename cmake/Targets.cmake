# What every target of ours has in common.

find_package(PkgConfig REQUIRED)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Without this ccache cannot reuse a precompiled header.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# vx_package(<name> <pkg-config module>...) defines the target vx::<name>. It carries paths and libraries only, since
# other compiler flags would keep its users from sharing the precompiled header.
function(vx_package name)
  pkg_check_modules(${name} REQUIRED ${ARGN})
  add_library(vx::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(vx::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(vx::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

# vx_precompile(<target> <header>...) defines a target whose precompiled header others reuse.
function(vx_precompile target)
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <any> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

vx_precompile(precompiled)

# vx_library(<name> [FOLDERS <folder>...] [PUBLIC <library>...] [PRIVATE <library>...]) builds every source file below
# the folders named, or else below the current folder.
function(vx_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
  set(patterns *.cpp)
  if(arg_FOLDERS)
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# vx_links_alone(<library>) links a program with every object of the library, which proves that the library needs
# nothing beyond the libraries that it declares.
function(vx_links_alone name)
  file(CONFIGURE OUTPUT ${name}-alone.cpp CONTENT "int main() { return 0; }\n")
  add_executable(${name}-alone ${CMAKE_CURRENT_BINARY_DIR}/${name}-alone.cpp)
  target_link_libraries(${name}-alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  set_target_properties(${name}-alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# vx_sees(<target> <folder>...) lets the sources of the target include from those folders of src only, so that an include
# from a layer above fails to compile.
function(vx_sees target)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/${target}-sees)
  foreach(folder IN LISTS ARGN)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  set_property(TARGET ${target} PROPERTY INCLUDE_DIRECTORIES ${root})
endfunction()

# vx_subdirectories(<folder>) adds each of its subfolders that has a CMakeLists.txt.
function(vx_subdirectories folder)
  file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH subfolder)
    add_subdirectory(${subfolder})
  endforeach()
endfunction()
