# The editor itself: a thin entry point over DravonCore.

add_executable(DravonEditor "${CMAKE_SOURCE_DIR}/app/Main.cpp")
target_link_libraries(DravonEditor PRIVATE DravonCore juce::juce_recommended_config_flags)
if(TARGET DravonDeviceSim)
    target_link_libraries(DravonEditor PRIVATE DravonDeviceSim)
endif()
set_target_properties(DravonEditor PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

include(GNUInstallDirs)
install(TARGETS DravonEditor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Desktop integration: menu entry and icon (the icon is drawn by tools/art/make_art.py).
install(FILES "${CMAKE_SOURCE_DIR}/packaging/dravoneditor.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/dravoneditor.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
