# Runs the browser tests: installs the pinned playwright-core from the lock
# file when it is missing (npm ci; no browser is downloaded, Debian's chromium
# is used), then node's test runner on page.test.mjs.
if(NOT EXISTS ${SOURCE}/node_modules/playwright-core/package.json)
  execute_process(COMMAND ${NPM} ci --no-audit --no-fund --ignore-scripts
                  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE installed)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "npm ci failed (${installed})")
  endif()
endif()
file(MAKE_DIRECTORY ${ARTIFACTS})
set(ENV{NATAL_HTTPD} ${HTTPD})
set(ENV{NATAL_PAGE_LIBRARY} ${LIBRARY})
set(ENV{NATAL_DATA_DIR} ${DATA})
set(ENV{NATAL_CHROMIUM} ${CHROMIUM})
set(ENV{NATAL_ARTIFACTS} ${ARTIFACTS})
execute_process(COMMAND ${NODE} --test --test-reporter=spec page.test.mjs
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE passed)
if(NOT passed EQUAL 0)
  message(FATAL_ERROR "browser tests failed (${passed}); screenshots in ${ARTIFACTS}")
endif()
