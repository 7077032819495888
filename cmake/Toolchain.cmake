set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS -fno-omit-frame-pointer \
-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")

add_compile_options(
    -Wall -Wextra -Wpedantic -Wfloat-conversion -Wimplicit-fallthrough -Wnon-virtual-dtor -Werror
    -Wno-missing-field-initializers
    # A fused multiply-add rounds differently, and one seed must give one game on every machine.
    -ffp-contract=off
    # clang-19 reports libstdc++ 12's own deprecated helper inside std::stable_sort, which the game's sorts all use.
    -U__DEPRECATED)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    # Both settings are needed for files that use a precompiled header to be cached.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# A build for fuzzing, meant for the sanitizers' build type: every file is instrumented for libFuzzer's coverage, and
# the fuzz targets are built by name (cmake --build DIR --target save-reader-fuzz).
option(GATEWAKE_FUZZ "Instrument every file for libFuzzer" OFF)
if(GATEWAKE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The sanitizers' runtimes come from libclang-rt-19-dev and are linked into each program.
set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "-fsanitize=address,undefined,float-cast-overflow")
