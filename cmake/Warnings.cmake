# Project-wide compile options: warnings (errors when VEXBOLT_WERROR) and sanitizers.
add_library(vexbolt_options INTERFACE)
target_compile_options(vexbolt_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                 -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference
                                                 -Wimplicit-fallthrough)
if(VEXBOLT_WERROR)
  target_compile_options(vexbolt_options INTERFACE -Werror)
endif()
if(VEXBOLT_UNITY_SOURCES)
  # To the compiler a batch's sources are included files, and their file-local types would be types of headers.
  target_compile_options(vexbolt_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
if(VEXBOLT_SANITIZE)
  target_compile_options(vexbolt_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(vexbolt_options INTERFACE -fsanitize=address,undefined)
  # Line tables and function names only (after the build type's -g, so this level wins): sanitizer stack
  # traces keep their functions and file:line, while compiles take less memory and time and links less data.
  target_compile_options(vexbolt_options INTERFACE -g1)
  # The sanitizer records of every inline function stay in each object that uses it (about 1 GB of data in
  # the game tests), all of it pointers: a position-dependent executable carries no relocations for them, so
  # it links in half the time and a test process starts without touching them.
  target_link_options(vexbolt_options INTERFACE -no-pie)
endif()

# Adds the project's include root and options to a target.
function(vexbolt_target target)
  target_link_libraries(${target} PRIVATE vexbolt_options)
endfunction()
