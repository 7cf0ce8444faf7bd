# Precompiled headers of the libraries: the heavy third-party and standard headers, compiled once by a target
# of their own and reused by each library built with the same options. The header target and the library
# sources carry no definition that names a path of the build tree (the compiler cache hashes every definition
# of a source built with a precompiled header), so the precompiled header and every object built with it come
# out the same in each clone, and the compiler cache shares them between clones like any other object.
set(VEXBOLT_PCH_HEADERS <algorithm> <chrono> <functional> <map> <memory> <optional> <set> <string>
                        <unordered_map> <variant> <vector> <nlohmann/json.hpp> <fmt/format.h>)

# Makes NAME, a target that only precompiles VEXBOLT_PCH_HEADERS with the options the libraries given after it
# add. The targets that reuse it must compile with the same options: g++ refuses a precompiled header built
# otherwise, and -Winvalid-pch makes that a warning (an error in the presets).
function(vexbolt_precompiled_headers name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled for its precompiled header only.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE vexbolt_options fmt::fmt nlohmann_json::nlohmann_json ${ARGN})
  target_precompile_headers(${name} PRIVATE ${VEXBOLT_PCH_HEADERS})
endfunction()

# TARGET compiles with the precompiled headers of FROM when VEXBOLT_PCH is on.
function(vexbolt_reuse_precompiled_headers target from)
  if(VEXBOLT_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
