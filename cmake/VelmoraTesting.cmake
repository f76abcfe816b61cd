include(GoogleTest)

# A test program's own files are compiled with light optimisation: the code
# under test lives in the libraries, built as the program ships, while the
# optimiser spent most of a test file's compile time on GoogleTest's macros.
# Floating point follows the same rules at every level (see the top-level
# compile options), so no result a test checks depends on it.
set(VELMORA_TEST_OPTIMISATION $<$<NOT:$<CONFIG:Debug>>:-O1>)

# velmora_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [PREFIX <text>])
# One GoogleTest program; every test case becomes a CTest test, run headless.
# PREFIX goes before each CTest name: two programs built from the same test
# source need it, or CTest takes their like-named tests for one.
function(velmora_add_test name)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${VELMORA_TEST_OPTIMISATION})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock velmora_test_main)
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${T_PREFIX}" PROPERTIES ${props})
endfunction()

# velmora_add_engine_test(<name> SOURCES <files...> LIBS <targets...>)
# A test of a tool's physics: plain GoogleTest with no Qt at all (checked), so
# an engine's tests build and run without Qt Widgets.
function(velmora_add_engine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${VELMORA_TEST_OPTIMISATION})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  velmora_assert_no_qt(${name})
  set(props "")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# velmora_add_subdirectories(): adds every direct subfolder that has a CMakeLists.txt,
# so that a new tool or test folder needs no edit elsewhere.
function(velmora_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
