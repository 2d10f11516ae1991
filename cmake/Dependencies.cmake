# Everything here comes from the packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(zstd REQUIRED IMPORTED_TARGET libzstd)

# The C++ build of Lua unwinds the stack on a script error; the C build would skip destructors. The pkg-config files
# of cjson and LuaSocket pull the C build in, so their libraries are named directly.
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.1-c++)
find_library(LUA_CJSON lua5.1-cjson REQUIRED)
find_library(LUA_SOCKET lua5.1-socket REQUIRED)
