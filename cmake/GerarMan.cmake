# Writes a manual page from a program's --help text, so that the two never
# disagree: cmake -DPROGRAMA=... -DNOME=... -DRESUMO=... -DVERSAO=... -DSAIDA=... -P GerarMan.cmake
# The text goes in as it stands (no filling), with roff's special characters escaped.
execute_process(COMMAND ${PROGRAMA} --help OUTPUT_VARIABLE ajuda RESULT_VARIABLE rc
                ENCODING UTF-8)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} --help answered ${rc}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/TextoMan.cmake)
orvik_texto_para_roff("${ajuda}" corpo)
string(TOUPPER "${NOME}" titulo)
file(WRITE ${SAIDA}
  ".\\\" Generated from \"${NOME} --help\" at build time; do not edit.\n"
  ".TH ${titulo} 1 \"\" \"${NOME} ${VERSAO}\" \"Orvik\"\n"
  ".SH NOME\n"
  "${NOME} \\- ${RESUMO}\n"
  ".SH DESCRIÇÃO\n"
  ".nf\n"
  "${corpo}"
  ".fi\n")
