# Build habits shared by every target of the project.
#
# Floating point: no -ffast-math, no -march=native, and no fused multiply-add
# (-ffp-contract=off): the computations depend on the last digits of
# extended-precision arithmetic.

add_compile_options(-Wall -Wextra -ffp-contract=off)

# Warnings as errors: scripts/test.sh, and so CI, builds with them.
if(NATAL_WERROR OR "$ENV{NATAL_WERROR}")
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

if(NATAL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Shared libraries stay mapped after dlclose, so that a leak report at exit
  # can name the frames of a library the host has unloaded (and of the
  # libraries only it uses) instead of "<unknown module>".
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-z,nodelete")
endif()

if(NATAL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(NATAL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "NATAL_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(natal_fuzzers)
endif()

# natal_include_view(VAR name [FILES layer/file.h...])
# A folder of the build tree, returned in VAR, in which "name/..." is the source
# folder src/name, or, with FILES, only those headers of src/. On a layer's
# include path it makes visible that layer's headers and nothing else of src/.
function(natal_include_view var name)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  if(ARG_FILES)
    foreach(header IN LISTS ARG_FILES)
      get_filename_component(folder ${view}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${view}/${header} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
  endif()
  set(${var} ${view} PARENT_SCOPE)
endfunction()

# natal_library(NAME layer [DEPS targets...] [PUBLIC_DEPS targets...])
# One static library per layer, built from every .cpp file of its folder.
# Headers are included as "layer/file.h". A layer's include path holds its own
# folder and, through its dependencies, the folders of the layers it is built
# on: an include of a layer above or beside it does not compile.
function(natal_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PUBLIC_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(natal_${ARG_NAME} STATIC ${sources})
  natal_include_view(view ${ARG_NAME})
  target_include_directories(natal_${ARG_NAME} PUBLIC ${view})
  target_link_libraries(natal_${ARG_NAME} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
endfunction()

# natal_add_test(NAME name SOURCES files... [LIBS targets...] [LABELS labels...] [SERIAL])
# A GoogleTest program; every test in it is registered with CTest.
# Label "unit" marks tests that also run under the address and undefined-behaviour
# sanitizers; "tsan" marks tests that also run under the thread sanitizer; "e2e"
# marks tests that start the real host or a browser. SERIAL runs each test of
# the program alone (timing under load must not depend on what else runs).
function(natal_add_test)
  cmake_parse_arguments(ARG "SERIAL" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${ARG_NAME} PRIVATE
    NATAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Discovered tests keep a single label, so several are joined into one
  # ("unit_tsan"); ctest -L takes a regular expression, so -L unit and -L tsan
  # both select it.
  list(JOIN ARG_LABELS "_" label)
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  # NO_PRETTY_VALUES: a parameterised case is registered under the name its
  # suite gives it (tests/param_names.h), not with its printed parameter
  # appended, which for a struct is a dump of its bytes and its addresses.
  gtest_discover_tests(${ARG_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    NO_PRETTY_VALUES
    PROPERTIES LABELS "${label}" RUN_SERIAL ${serial}
    DISCOVERY_TIMEOUT 60)
  if("tsan" IN_LIST ARG_LABELS)
    if(NOT TARGET natal_tsan_tests)
      add_custom_target(natal_tsan_tests)
    endif()
    add_dependencies(natal_tsan_tests ${ARG_NAME})
  endif()
endfunction()

# natal_add_fuzzer(NAME name SOURCES files... [LIBS targets...])
# A libFuzzer target, built only with NATAL_FUZZ (target natal_fuzzers builds them
# all). scripts/test.sh runs every fuzz_NAME program for a bounded time over its
# committed seed corpus tests/corpus/NAME.
function(natal_add_fuzzer)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT NATAL_FUZZ)
    return()
  endif()
  add_executable(fuzz_${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(fuzz_${ARG_NAME} PRIVATE ${ARG_LIBS})
  target_link_options(fuzz_${ARG_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
  add_dependencies(natal_fuzzers fuzz_${ARG_NAME})
endfunction()

# natal_add_folder_fuzzers(LIBS targets...)
# One fuzz target for every fuzz_NAME.cpp of the calling folder, named NAME.
function(natal_add_folder_fuzzers)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_*.cpp)
  foreach(src IN LISTS fuzz_sources)
    get_filename_component(name ${src} NAME_WE)
    string(REGEX REPLACE "^fuzz_" "" name ${name})
    natal_add_fuzzer(NAME ${name} SOURCES ${src} LIBS ${ARG_LIBS})
  endforeach()
endfunction()

# natal_add_benchmark(NAME name SOURCES files... [LIBS targets...])
function(natal_add_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
