# Fails when a C++ source of the repository is not in the style of
# .clang-format, naming the first lines clang-format would change. The
# generated series_coefficients.h and ayanamsa_table.cpp stay as their
# scripts write them. Run as: cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P
foreach(folder IN ITEMS src tests tools bench)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "/node_modules/|/build/")
list(FILTER sources EXCLUDE REGEX "/src/ephemeris/series_coefficients\\.h$|/src/foundations/ayanamsa_table\\.cpp$")
list(LENGTH sources count)
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
  string(SUBSTRING "${complaints}" 0 4000 shown)
  message(FATAL_ERROR "${shown}\nNot in the code style; run clang-format -i on the files named above")
endif()
message(STATUS "${count} sources in the code style")
