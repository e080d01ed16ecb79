# Installs the build into a scratch prefix and checks the desktop integration files:
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(installed bin/DravonEditor share/applications/dravoneditor.desktop
                  share/icons/hicolor/256x256/apps/dravoneditor.png)
    if(NOT EXISTS "${PREFIX}/${installed}")
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()
file(READ "${PREFIX}/share/applications/dravoneditor.desktop" entry)
if(NOT entry MATCHES "Exec=DravonEditor" OR NOT entry MATCHES "Icon=dravoneditor")
    message(FATAL_ERROR "the desktop entry does not start the editor with its icon")
endif()
file(REMOVE_RECURSE "${PREFIX}")
