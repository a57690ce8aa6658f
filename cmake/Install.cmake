# Installation layout (cmake --install build [--prefix P]):
#   bin/                      orvik-config, orvik, orvik-cloud, orvik-central-sim
#   lib/                      libunicodeDll.so
#   share/orvik/images|icons  the rendered artwork (assets/CMakeLists.txt)
#   share/orvik/data          the catalogues (server/CMakeLists.txt)
#   share/orvik/irdb          the IR code database, when the build made one
#   share/orvik/demo          the demonstration project for orvik-cloud
#   share/applications        the desktop entry
#   share/icons/hicolor/256x256/apps/orvik.png  the application icon (assets/)
#   share/man/man1            orvik, orvik-cloud, orvik-central-sim (from their --help)
#   share/bash-completion/completions/orvik
# The programs look for their data beside the executable first, then in
# ../share/orvik (orvikDataDir).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Manuais.cmake)

if(ORVIK_BUILD_GUI)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/orvik-config.desktop DESTINATION share/applications)
endif()

# The IR code database: from the build folder (bin/irdb) when it is generated or
# copied there, else from a source folder of data files, whichever exists.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/irdb DESTINATION share/orvik OPTIONAL)
foreach(src assets/irdb ir/irdb)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${src})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/${src}/ DESTINATION share/orvik/irdb)
  endif()
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/server/demo/projeto_demo.json DESTINATION share/orvik/demo)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/docs)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.png")
endif()
