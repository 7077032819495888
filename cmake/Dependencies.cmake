find_package(PkgConfig REQUIRED)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet-float64 openal freetype2 yaml-0.1 fmt stb)
find_package(GTest REQUIRED)
