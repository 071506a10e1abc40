# Reads the #include lines of every source file under SOURCE_DIR (one folder
# per layer) and fails on an include that goes up or sideways:
#   cmake -DSOURCE_DIR=<src> -P check_includes.cmake
# A layer may include its own headers and those of the layers it is built on
# (the same dependencies as its CMake target). The web server sees nothing of
# the other layers but the framework's binary interface and the header-only
# picture-name test; only the platform layer sees the graphics and picture
# libraries, and only the web server sees libmicrohttpd and the loader.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<folder of the layers>")
endif()

set(layers rtl foundations ephemeris chart atlas platform drawing framework web host)
set(below_rtl)
set(below_foundations rtl)
set(below_ephemeris foundations rtl)
set(below_chart ephemeris foundations rtl)
set(below_atlas foundations rtl)
set(below_platform foundations rtl)
set(below_drawing chart ephemeris platform foundations rtl)
set(below_framework rtl)
set(below_web framework drawing atlas chart ephemeris platform foundations rtl)
set(below_host)
set(host_headers framework/extension_abi.h framework/picture_name.h)

# System headers that only one layer may include.
set(library_headers_platform cairo ft2build freetype fontconfig gif_lib jpeglib)
set(library_headers_host microhttpd dlfcn)

set(faults 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    set(number 0)
    # One list element a line: the characters that a CMake list would take
    # apart or join are put out of the way first.
    file(READ ${SOURCE_DIR}/${file} text)
    string(REGEX REPLACE "[];[\\]" "_" text "${text}")
    string(REPLACE "\n" ";" all_lines "${text}")
    foreach(line IN LISTS all_lines)
      math(EXPR number "${number} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(bracket ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      set(fault "")
      if(name MATCHES "^\\.\\./" OR name MATCHES "/\\.\\./")
        set(fault "a relative path out of its folder")
      elseif(name MATCHES "^([^/]+)/")
        set(top ${CMAKE_MATCH_1})
        if(top IN_LIST layers AND NOT top STREQUAL layer)
          if(layer STREQUAL "host")
            if(NOT name IN_LIST host_headers)
              list(JOIN host_headers " and " allowed)
              set(fault "the web server includes only ${allowed} of the other layers")
            endif()
          elseif(NOT top IN_LIST below_${layer})
            set(fault "${layer} is not built on ${top}")
          endif()
        endif()
      endif()
      if(NOT fault AND bracket STREQUAL "<")
        string(REGEX REPLACE "[/.].*" "" stem "${name}")
        foreach(owner IN ITEMS platform host)
          if(stem IN_LIST library_headers_${owner} AND NOT layer STREQUAL owner)
            set(fault "only ${owner} includes <${name}>")
          endif()
        endforeach()
      endif()
      if(fault)
        message("${file}:${number}: includes ${name}: ${fault}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layer order")
endif()
message("every include follows the layer order")
