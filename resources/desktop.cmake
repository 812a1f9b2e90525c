# Desktop integration: the menu entry and the AppStream description.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/net.zindle.drawpoker.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/net.zindle.drawpoker.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
