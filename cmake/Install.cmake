# `cmake --install build/release` gives a game that finds its files from wherever it is put.
set(data share/yumbo)
install(TARGETS yumbo yumbo-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/levels assets/settings assets/texts assets/tutorials DESTINATION ${data}/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content DESTINATION ${data})
install(FILES assets/yumbo.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME yumbo.svg)
