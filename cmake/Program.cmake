# suite_program(NAME prog EXT ext LIBS libs... [CORE_LIBS libs...])
# Lays out one program folder:
#   core/*.cpp        -> library <prog>_core (pure: std, common and CORE_LIBS,
#                        other cores such as the rating shell's)
#   core/tests/*.cpp  -> test <prog>_core_tests
#   app/*.cpp         -> library <prog>_app (screens and commands)
#   tests/*.cpp       -> test <prog>_tests (screen walks, --report and
#                        --scores against the built program)
#   tests/e2e/*.cpp   -> test <prog>_e2e_tests (the program walked in a
#                        pseudo-terminal)
#   main.cpp          -> executable <prog> in build/bin
#   prog.1.scd        -> manual page prog.1.gz (when scdoc is there), and a
#                        test that it names every switch of --help
# EXT is the extension of the program's data files, for shell completion.
# Every program is also listed in the global property SUITE_PROGRAMS, for
# the walks that take all of them.
function(suite_program)
  cmake_parse_arguments(P "" "NAME;EXT" "LIBS;CORE_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB core_src CONFIGURE_DEPENDS ${dir}/core/*.cpp)
  file(GLOB core_tests CONFIGURE_DEPENDS ${dir}/core/tests/*.cpp)
  file(GLOB app_src CONFIGURE_DEPENDS ${dir}/app/*.cpp)
  file(GLOB app_tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  file(GLOB e2e_tests CONFIGURE_DEPENDS ${dir}/tests/e2e/*.cpp)
  set(app_deps ${P_LIBS})
  if(core_src)
    add_library(${P_NAME}_core STATIC ${core_src})
    target_include_directories(${P_NAME}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${P_NAME}_core PUBLIC common ${P_CORE_LIBS})
    list(APPEND app_deps ${P_NAME}_core)
    if(core_tests)
      suite_test(NAME ${P_NAME}_core_tests SOURCES ${core_tests} LIBS ${P_NAME}_core)
    endif()
  endif()
  if(app_src)
    add_library(${P_NAME}_app STATIC ${app_src})
    target_include_directories(${P_NAME}_app PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${P_NAME}_app PUBLIC ${app_deps})
    set(app_deps ${P_NAME}_app)
  endif()
  if(EXISTS ${dir}/main.cpp)
    add_executable(${P_NAME} ${dir}/main.cpp)
    target_link_libraries(${P_NAME} PRIVATE ${app_deps})
    install(TARGETS ${P_NAME} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${P_NAME})
    suite_program_files(${P_NAME} "${P_EXT}" ${dir})
  endif()
  # The tests that start the built program find it through the harness.
  if(app_tests)
    suite_test(NAME ${P_NAME}_tests SOURCES ${app_tests} LIBS ${app_deps} pty_harness)
    if(TARGET ${P_NAME} AND TARGET ${P_NAME}_tests)
      add_dependencies(${P_NAME}_tests ${P_NAME})
    endif()
  endif()
  if(e2e_tests AND SUITE_TESTS)
    set(e2e_libs pty_harness)
    if(TARGET ${P_NAME}_core)
      list(APPEND e2e_libs ${P_NAME}_core)
    endif()
    suite_test(NAME ${P_NAME}_e2e_tests SOURCES ${e2e_tests} LIBS ${e2e_libs})
    if(TARGET ${P_NAME})
      add_dependencies(${P_NAME}_e2e_tests ${P_NAME})
    endif()
  endif()
endfunction()

# The manual page and the shell completions of one program.
function(suite_program_files name ext dir)
  set(page ${dir}/${name}.1.scd)
  if(EXISTS ${page})
    if(SCDOC)
      set(man ${CMAKE_BINARY_DIR}/man/${name}.1.gz)
      add_custom_command(OUTPUT ${man}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                         COMMAND sh -c "\"$0\" < \"$1\" | gzip -9n > \"$2\"" ${SCDOC} ${page} ${man}
                         DEPENDS ${page} COMMENT "Manual page ${name}.1" VERBATIM)
      add_custom_target(${name}_man ALL DEPENDS ${man})
      install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    if(SUITE_TESTS)
      add_test(NAME ${name}_manual_names_every_switch
               COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DPAGE=${page}
                       -P ${PROJECT_SOURCE_DIR}/cmake/CheckManPage.cmake)
    endif()
  endif()
  if(ext)
    set(out ${CMAKE_BINARY_DIR}/completions)
    add_custom_command(OUTPUT ${out}/bash/${name} ${out}/zsh/_${name}
                       COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DEXT=${ext}
                               -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/completion.bash.in -DOUT=${out}/bash/${name}
                               -P ${PROJECT_SOURCE_DIR}/cmake/MakeCompletion.cmake
                       COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DEXT=${ext}
                               -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/completion.zsh.in -DOUT=${out}/zsh/_${name}
                               -P ${PROJECT_SOURCE_DIR}/cmake/MakeCompletion.cmake
                       DEPENDS ${name} ${PROJECT_SOURCE_DIR}/packaging/completion.bash.in
                               ${PROJECT_SOURCE_DIR}/packaging/completion.zsh.in
                       COMMENT "Shell completions for ${name}")
    add_custom_target(${name}_completions ALL DEPENDS ${out}/bash/${name} ${out}/zsh/_${name})
    install(FILES ${out}/bash/${name} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
    install(FILES ${out}/zsh/_${name} DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
  endif()
endfunction()
