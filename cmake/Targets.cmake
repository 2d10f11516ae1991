# Nearly every source includes these, and parsing them is half of the time that a build would otherwise take.
set(PELDRAM_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional>
    <span> <stdexcept> <string> <tuple> <unordered_map> <variant> <vector>
    <glm/ext/quaternion_float.hpp> <glm/mat4x4.hpp>)

# peldram_library(<folder> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# Makes the library peldram_<last part of folder> from every source below the folder.
function(peldram_library folder)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(peldram_${name} STATIC ${sources})
    target_include_directories(peldram_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(peldram_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(peldram_${name} PRIVATE ${PELDRAM_COMMON_HEADERS})
    if(PELDRAM_FUZZ)
        target_compile_options(peldram_${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()
