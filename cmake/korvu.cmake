# korvu_library(NAME DEPS dep...)
# One static library per folder, built from every .cpp in the folder except
# the tests; every name_test.cpp beside it goes into one test binary,
# NAME_test, registered with CTest.
function(korvu_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources)
  set(test_sources)
  foreach(src ${all_sources})
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${src})
    else()
      list(APPEND lib_sources ${src})
    endif()
  endforeach()
  if(lib_sources)
    add_library(korvu_${name} STATIC ${lib_sources})
    target_include_directories(korvu_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(korvu_${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose code has not been written yet.
    add_library(korvu_${name} INTERFACE)
    target_include_directories(korvu_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(korvu_${name} INTERFACE ${ARG_DEPS})
  endif()
  if(test_sources)
    add_executable(${name}_test ${test_sources})
    target_link_libraries(${name}_test PRIVATE korvu_${name} korvu_testing ${ARG_TEST_DEPS}
                          GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                          ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name}_test COMMAND ${name}_test)
    set_tests_properties(${name}_test PROPERTIES ENVIRONMENT
                         "TZ=UTC;KORVU_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endif()
endfunction()

# korvu_program(NAME SOURCE DEPS dep...): one executable in build/bin.
function(korvu_program name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  # The C++ run-time linked in: most of a dynamic start is the loader
  # binding it, and programs pass control to each other all day.
  target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
endfunction()
