# Shared helpers for the folder libraries, tests and benchmarks.

# orvik_library(name DEPS ...): one static library from every source of the
# current folder (not its subfolders).
function(orvik_library name)
  cmake_parse_arguments(A "EXCLUDE_MAIN" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(A_EXCLUDE_MAIN)
    list(FILTER srcs EXCLUDE REGEX ".*/main\\.cpp$")
  endif()
  set(cpp ${srcs})
  list(FILTER cpp INCLUDE REGEX ".*\\.cpp$")
  if(NOT cpp)
    # A folder whose code has not landed yet still gives a (empty) library.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// empty\n")
    list(APPEND srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# orvik_gtest(name LABEL unit|integration|gui|e2e [TIMEOUT s] [MAIN QT|GUI]
#             SOURCES ... DEPS ... [ENVIRONMENT VAR=value ...])
# Without MAIN the test uses gtest_main. MAIN QT gives it a main() with a
# QCoreApplication (tests/common/main_qt.cpp), MAIN GUI one with an offscreen
# QApplication (tests/common/main_gui.cpp); both keep discovery on loopback.
# ENVIRONMENT adds to the test's environment.
function(orvik_gtest name)
  cmake_parse_arguments(A "" "LABEL;TIMEOUT;MAIN" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  if(NOT A_MAIN)
    set(main_src)
    set(main_lib GTest::gtest_main)
  elseif(A_MAIN STREQUAL "QT")
    set(main_src ${CMAKE_SOURCE_DIR}/tests/common/main_qt.cpp)
    set(main_lib Qt6::Core)
  elseif(A_MAIN STREQUAL "GUI")
    set(main_src ${CMAKE_SOURCE_DIR}/tests/common/main_gui.cpp)
    set(main_lib Qt6::Widgets)
  else()
    message(FATAL_ERROR "orvik_gtest(${name}): MAIN is QT or GUI, not '${A_MAIN}'")
  endif()
  add_executable(${name} ${A_SOURCES} ${main_src})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock ${main_lib})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(env QT_QPA_PLATFORM=offscreen ORVIK_DISCOVERY_ADDRESS=127.255.255.255
      ORVIK_BUILD_DIR=${CMAKE_BINARY_DIR} ORVIK_SOURCE_DIR=${CMAKE_SOURCE_DIR} ${A_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${A_LABEL}" TIMEOUT ${A_TIMEOUT}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    ENVIRONMENT "${env}")
endfunction()

# orvik_bench(name SOURCES ... DEPS ...)
function(orvik_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
