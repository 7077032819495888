find_package(PkgConfig REQUIRED)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet-float64 openal freetype2 yaml-0.1 fmt stb glm libcurl nlohmann_json)
find_package(GTest REQUIRED)

# Fonts come from the system's packages, found here rather than copied into the repo.
function(find_font variable file)
    find_file(${variable} ${file} PATHS /usr/share/fonts
        PATH_SUFFIXES truetype/play truetype/material-design-icons-iconfont opentype/inter truetype/inter
        NO_DEFAULT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "The font ${file} is missing: run ./check, which installs it.")
    endif()
endfunction()

find_font(GATEWAKE_FONT_REGULAR Play-Regular.ttf)
find_font(GATEWAKE_FONT_BOLD Play-Bold.ttf)
find_font(GATEWAKE_FONT_FALLBACK Inter-Regular.otf)
find_font(GATEWAKE_FONT_ICONS MaterialIcons-Regular.ttf)
