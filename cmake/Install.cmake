# What `cmake --install` gives: the game with its assets, icon and desktop entry, and the licences of the fonts in it.

install(TARGETS fennick)
install(DIRECTORY assets DESTINATION ${FENNICK_DATA_DIR})
install(FILES packaging/fennick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/img/icons/fennick.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps)
install(DIRECTORY packaging/licenses DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fennick)
