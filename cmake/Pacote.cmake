# The Debian package (cd build && cpack -G DEB): the programs, the IR analysis
# library, the data, the desktop entry and icon, the manual pages and the bash
# completion under /usr, with the Debian dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuração das centrais de automação residencial Orvik")
# The summary is the first line of the package's description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "O programa do instalador: entra no serviço de nuvem, encontra as centrais na\n"
    "rede local, registra módulos, edita IR Blasters, controles, botões IR e\n"
    "cortinas e envia a configuração às centrais. Traz também a linha de comando\n"
    "(orvik), o serviço de nuvem próprio (orvik-cloud) e uma central simulada\n"
    "(orvik-central-sim).")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvik")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it: orvik-cloud's SQLite driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The IR analysis library ships in the package itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(ORVIK_BUILD_TESTS)
  add_test(NAME test_pacote_deb
           COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/test_pacote.sh ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND}
                   $<IF:$<BOOL:${ORVIK_BUILD_GUI}>,gui,sem-gui>)
  set_tests_properties(test_pacote_deb PROPERTIES LABELS integration TIMEOUT 300)
endif()
