# Shared helpers for every folder's CMakeLists.txt.

set(KV_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND KV_WARNINGS -Wreserved-identifier)
endif()
# In a batch every source but the first is an included file, where gcc would warn of each type
# that uses a file's own (anonymous) namespace.
if(KV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KV_WARNINGS -Wno-subobject-linkage)
endif()
if(KV_WERROR)
  list(APPEND KV_WARNINGS -Werror)
endif()

# kv_sanitizer_options(TARGET): in the sanitizer folders, the run-time options compiled into a
# program (tests/support/sanitizer/SanitizerOptions.cpp), so they hold however it is started; an
# ENVIRONMENT property cannot carry them through the discovered tests of gtest_discover_tests.
function(kv_sanitizer_options target)
  if(KV_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer/SanitizerOptions.cpp)
  endif()
endfunction()

# kv_library(NAME SHARED|STATIC SOURCES ... [LIBS ...] [PUBLIC_LIBS ...] [ROOT dir])
# Public headers live in ROOT/include/kv/<layer>/ and are included as "kv/<layer>/X.h"; private
# headers (X_p.h) stay beside the sources in ROOT (default: the current source folder).
function(kv_library name kind)
  cmake_parse_arguments(A "" "ROOT" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  if(NOT A_ROOT)
    set(A_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  # The public headers are listed too, so moc finds the Q_OBJECT classes among them.
  file(GLOB headers CONFIGURE_DEPENDS ${A_ROOT}/include/kv/*/*.h)
  add_library(${name} ${kind} ${A_SOURCES} ${headers})
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  if(EXISTS ${A_ROOT}/include)
    target_include_directories(${name} PUBLIC ${A_ROOT}/include)
  endif()
  target_include_directories(${name} PRIVATE ${A_ROOT})
  target_link_libraries(${name} PRIVATE ${A_LIBS} PUBLIC ${A_PUBLIC_LIBS})
  string(TOUPPER ${name} up)
  string(REPLACE "-" "_" up ${up})
  target_compile_definitions(${name} PRIVATE ${up}_BUILD)
  if(kind STREQUAL "STATIC")
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  kv_pch(${name})
endfunction()

# kv_module(NAME SOURCES ... [LIBS ...]): a module library, the shared object NAME.so (no "lib"
# prefix) in the program folder, which the shell loads with dlopen. It links its own copy of the
# framework (static); everything in it is hidden except the entry points that one source file
# defines with KV_MODULE_ENTRY_POINTS() (kv/framework/ModuleEntry.h); the test NAME.exports checks
# that.
set(KV_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(kv_module name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  target_link_libraries(${name} PRIVATE framework ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  kv_pch(${name})
  # A symbol missing at link time fails the build, not the dlopen (sanitizer runtimes live in the
  # executable, so not in the sanitizer folders).
  if(NOT KV_SANITIZE)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    add_test(NAME ${name}.exports
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:${name}> -P ${KV_CMAKE_DIR}/ModuleExports.cmake)
  endif()
endfunction()

# kv_test(NAME [THREADS] SOURCES ... LIBS ... [INCLUDES dir ...] [LOCK resource] [SERVERS]
#         [MODULE name ...] [DEPENDS target ...]): a GoogleTest program, discovered when ctest runs (test
# programs create a QApplication, so discovery must not run at build time). LOCK: its tests never run
# beside another test holding the same resource.
# THREADS marks a program that starts threads or a server: the thread-sanitizer folder builds and runs
# only those (the others exist there outside "all" and kv_tests, so their folders need no guards).
# What the program starts or loads is built before it: SERVERS the reference servers (appserver,
# updateserver), MODULE the servers and these module libraries, DEPENDS any other targets.
# The target kv_tests builds every test program of the folder.
function(kv_test name)
  cmake_parse_arguments(A "THREADS;SERVERS" "TIMEOUT;LOCK" "SOURCES;LIBS;INCLUDES;MODULE;DEPENDS" ${ARGN})
  set(needs ${A_DEPENDS})
  if(A_SERVERS OR A_MODULE)
    list(PREPEND needs appserver updateserver ${A_MODULE})
  endif()
  if(KV_SANITIZE STREQUAL "thread" AND NOT A_THREADS)
    add_executable(${name} EXCLUDE_FROM_ALL ${A_SOURCES})
    target_include_directories(${name} PRIVATE ${A_INCLUDES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
    if(needs)
      add_dependencies(${name} ${needs})
    endif()
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  kv_sanitizer_options(${name})
  if(KV_SANITIZE STREQUAL "thread")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/tsan/CloneShim.cpp)
    target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
  endif()
  set_target_properties(${name} PROPERTIES KV_TEST_RUNS ON)
  add_dependencies(kv_tests ${name})
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  target_include_directories(${name} PRIVATE ${A_INCLUDES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  if(needs)
    add_dependencies(${name} ${needs})
  endif()
  # The test program's own code at -O1: it builds in about half the time of -O3, and what it tests
  # keeps the build's level.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  kv_pch(${name})
  # A test program's moc unit is mostly empty: loading the precompiled header would be most of its cost.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(lock)
  if(A_LOCK)
    set(lock RESOURCE_LOCK ${A_LOCK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen ${lock})
endfunction()
if(NOT TARGET kv_tests)
  add_custom_target(kv_tests)
endif()

# kv_test_run(NAME PROGRAM test-program ARGS ... [ENVIRONMENT VAR=value ...]): one more ctest run of a
# kv_test program with other arguments or environment, in the folders where that program runs.
function(kv_test_run name)
  cmake_parse_arguments(A "" "PROGRAM" "ARGS;ENVIRONMENT" ${ARGN})
  get_target_property(runs ${A_PROGRAM} KV_TEST_RUNS)
  if(NOT runs)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${A_PROGRAM} ${A_ARGS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 60
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${A_ENVIRONMENT}")
endfunction()

# kv_fuzzer(NAME LIBS ... [SECONDS n]): a libFuzzer target from fuzz/NAME.cpp of the calling library's
# folder; built only in the address-sanitizer folder with KV_FUZZ, where ctest runs it for a bounded
# time over its seed corpus fuzz/corpus/NAME/.
function(kv_fuzzer name)
  cmake_parse_arguments(A "" "SECONDS" "LIBS" ${ARGN})
  if(NOT KV_FUZZ)
    return()
  endif()
  if(NOT A_SECONDS)
    set(A_SECONDS ${KV_FUZZ_SECONDS})
  endif()
  set(seed ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  if(NOT EXISTS ${seed})
    message(FATAL_ERROR "${name}: no seed corpus in ${seed}")
  endif()
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}.cpp)
  # one source: compiled (and tidied) as itself, not as a batch of one
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_compile_options(${name} PRIVATE ${KV_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  kv_sanitizer_options(${name})
  set(work ${CMAKE_BINARY_DIR}/fuzz-work/${name})
  file(MAKE_DIRECTORY ${work})
  add_test(NAME fuzz.${name}
    COMMAND ${name} -max_total_time=${A_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${work} ${seed})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  add_dependencies(kv_fuzzers ${name})
endfunction()
set(KV_FUZZ_SECONDS 20 CACHE STRING "How long ctest runs each fuzz target")
if(KV_FUZZ AND NOT TARGET kv_fuzzers)
  add_custom_target(kv_fuzzers)
endif()

# kv_bench(NAME SOURCES ... LIBS ...): a Google Benchmark program that `./kv bench` runs.
function(kv_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT KV_BENCH)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  kv_pch(${name})
endfunction()

# kv_require_targets(TARGET ...): a configure error naming each target that does not exist, for a
# folder that cannot be built without them (never a silent skip).
function(kv_require_targets)
  set(missing)
  foreach(t IN LISTS ARGN)
    if(NOT TARGET ${t})
      list(APPEND missing ${t})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} needs the targets ${missing}, which do not exist")
  endif()
endfunction()

# kv_server_area(NAME SOURCES ... [LIBS ...] [PUBLIC_LIBS ...]): a business area of the application
# server (server/app/<area>): a static library on kvappcore whose static objects register methods and
# procedures, linked whole into every server through kvapp_areas (else the linker drops the objects
# nothing refers to).
function(kv_server_area name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  set(needed kvapp_areas kvappcore)
  foreach(lib IN LISTS A_LIBS A_PUBLIC_LIBS)
    if(lib MATCHES "^kv" OR lib MATCHES "::")
      list(APPEND needed ${lib})
    endif()
  endforeach()
  kv_require_targets(${needed})
  kv_library(${name} STATIC SOURCES ${A_SOURCES} LIBS ${A_LIBS} PUBLIC_LIBS kvappcore ${A_PUBLIC_LIBS})
  target_link_libraries(kvapp_areas INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()
