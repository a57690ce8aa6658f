# Manual pages generated from the programs' own --help (so they never
# disagree), the bash completion (which reads the same help), and their tests.
find_program(ORVIK_GZIP gzip REQUIRED)
set(orvik_man_dir ${CMAKE_BINARY_DIR}/share/man/man1)
set(orvik_man_gz)
foreach(par "orvik|configuração das centrais pela linha de comando"
            "orvik-cloud|o serviço de nuvem do Orvik (SOAP sobre HTTP/HTTPS, SQLite)"
            "orvik-central-sim|uma central simulada para demonstrações e testes")
  string(REPLACE "|" ";" par "${par}")
  list(GET par 0 prog)
  list(GET par 1 resumo)
  add_custom_command(
    OUTPUT ${orvik_man_dir}/${prog}.1 ${orvik_man_dir}/${prog}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${orvik_man_dir}
    COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:${prog}> -DNOME=${prog} "-DRESUMO=${resumo}"
            -DVERSAO=${PROJECT_VERSION} -DSAIDA=${orvik_man_dir}/${prog}.1 -P ${CMAKE_SOURCE_DIR}/cmake/GerarMan.cmake
    COMMAND ${ORVIK_GZIP} -9nc ${orvik_man_dir}/${prog}.1 > ${orvik_man_dir}/${prog}.1.gz
    DEPENDS ${prog} ${CMAKE_SOURCE_DIR}/cmake/GerarMan.cmake ${CMAKE_SOURCE_DIR}/cmake/TextoMan.cmake
    COMMENT "Manual page of ${prog} from its --help"
    VERBATIM)
  list(APPEND orvik_man_gz ${orvik_man_dir}/${prog}.1.gz)
  if(ORVIK_BUILD_TESTS)
    add_test(NAME test_man_${prog}
             COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:${prog}> -DMAN=${orvik_man_dir}/${prog}.1
                     -P ${CMAKE_SOURCE_DIR}/cmake/ConferirMan.cmake)
    set_tests_properties(test_man_${prog} PROPERTIES LABELS unit WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
endforeach()
if(ORVIK_BUILD_TESTS)
  add_test(NAME test_completar_bash
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/test_completar.sh
                   ${CMAKE_SOURCE_DIR}/packaging/orvik.bash-completion $<TARGET_FILE:orvik>)
  set_tests_properties(test_completar_bash PROPERTIES LABELS unit)
endif()
add_custom_target(orvik_manuais ALL DEPENDS ${orvik_man_gz})
install(FILES ${orvik_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/orvik.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME orvik)
