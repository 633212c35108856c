find_package(GTest REQUIRED)
include(GoogleTest)

# One test program per folder of tests: every .cpp in DIR (not below it).
# nalvo_add_test_dir(NAME DIR LIBS lib... [ENV var=value...])
function(nalvo_add_test_dir name dir)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE NALVO_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  # Test code is compiled far more than it runs: the libraries it calls keep their optimisation.
  target_compile_options(${name} PRIVATE -O0)
  if(NALVO_TESTS_PER_PROGRAM)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
  else()
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
  endif()
endfunction()
