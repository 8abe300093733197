# add_converter(<name>)
# A converter's folder: the library <name>_core of its sources (the folder's and mapping/'s *.cpp but
# main.cpp and the tests), the program mapping_<name> of main.cpp (installed into bin/), and the test
# program <name>_tests of every *_test.cpp (the folder, mapping/, tests/), which finds the program in
# QX_<NAME>_BIN, and every other converter's program under its own name (two runs of two converters in
# one folder), and its benchmark generator in QX_GEN_BIN.
set(QX_CONVERTER_NAMES padron duvaru finretorno finentrada finsalida)
function(add_converter name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/mapping/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "(_test|/main)\\.cpp$")
  add_library(${name}_core STATIC ${srcs})
  target_include_directories(${name}_core PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC converters_mapping converters_entry converters_syntax)
  target_compile_options(${name}_core PRIVATE ${QX_LTO_COMPILE})
  add_executable(mapping_${name} ${dir}/main.cpp)
  target_link_libraries(mapping_${name} PRIVATE ${name}_core ${QX_PROGRAM_LIBS})
  target_compile_options(mapping_${name} PRIVATE ${QX_LTO_COMPILE})
  if(QX_PROGRAM_LTO)
    target_link_options(mapping_${name} PRIVATE -flto=auto)
  endif()
  # The programs alone are installed: they link the libraries statically, oneTBB from the system.
  install(TARGETS mapping_${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/mapping/*_test.cpp ${dir}/tests/*_test.cpp)
  qx_keep_threads_test_sources(tests)
  if(QX_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    # TBB: the random-source tests set the road's parallelism.
    target_link_libraries(${name}_tests PRIVATE ${name}_core converters_testing_checks GTest::gtest GTest::gtest_main
      TBB::tbb)
    target_compile_options(${name}_tests PRIVATE ${QX_TEST_COMPILE})
    qx_test_sources(${name}_tests)
    target_link_options(${name}_tests PRIVATE ${QX_PLAIN_LINK})
    # The generators' field-name checks run at compile time: more steps than clang allows by default.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${name}_tests PRIVATE -fconstexpr-steps=50000000)
    endif()
    target_compile_definitions(${name}_tests PRIVATE QX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # The address-space sweep converts the benchmark generator's small units.
    target_compile_definitions(${name}_tests PRIVATE QX_GEN_BIN="$<TARGET_FILE:gen_${name}>")
    add_dependencies(${name}_tests gen_${name})
    foreach(program ${QX_CONVERTER_NAMES})
      string(TOUPPER ${program} upper)
      target_compile_definitions(${name}_tests PRIVATE QX_${upper}_BIN="$<TARGET_FILE:mapping_${program}>")
      add_dependencies(${name}_tests mapping_${program})
    endforeach()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
    qx_label_threads_tests(${name}_tests)
  endif()
endfunction()
