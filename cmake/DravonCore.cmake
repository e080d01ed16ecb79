# DravonCore: all program code and the JUCE modules, compiled once. The app, the tests, the
# benchmarks and the simulated amplifier link it and nothing else of JUCE.

juce_add_module("${CMAKE_SOURCE_DIR}/link/zav_link")

# A private build may narrow this list (-DDRAVON_CORE_DIRS="model/catalogue;protocol") to compile
# only part of the program while other parts are being written.
set(DRAVON_CORE_DIRS model protocol ui controls editors panels tuner app CACHE STRING
    "Folders whose sources make up DravonCore")
set(DRAVON_CORE_SOURCES)
foreach(dir IN LISTS DRAVON_CORE_DIRS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
        "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND DRAVON_CORE_SOURCES ${dir_sources})
endforeach()
# The application entry point belongs to the executable only.
list(FILTER DRAVON_CORE_SOURCES EXCLUDE REGEX "/app/Main\\.cpp$")

add_library(DravonCore STATIC ${DRAVON_CORE_SOURCES})

option(DRAVON_UNITY "Compile the program's sources in batches (unity build)" ON)
if(DRAVON_UNITY)
    set_target_properties(DravonCore PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endif()

target_link_libraries(DravonCore
    PRIVATE
        zav_link
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_audio_basics
        juce::juce_audio_devices
        juce::juce_audio_formats
        # JUCE's optimisation flags (-O3 in Release) for the program code only: the programs that
        # link DravonCore choose their own (the test code takes -O1, see tests/).
        juce::juce_recommended_config_flags
    PUBLIC
        PkgConfig::DRAVON_PLATFORM
        PkgConfig::DRAVON_LIBUSB
        Threads::Threads
        ${CMAKE_DL_LIBS}
        rt)

if(TARGET DravonResources)
    target_link_libraries(DravonCore PUBLIC DravonResources)
endif()

target_include_directories(DravonCore
    PUBLIC
        "${CMAKE_SOURCE_DIR}"
        "${DRAVON_RAPIDJSON_INCLUDE}"
        "${DRAVON_X11_INCLUDE}")

target_compile_definitions(DravonCore
    PUBLIC
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_STANDALONE_APPLICATION=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_USE_DARK_SPLASH_SCREEN=1
        JUCE_REPORT_APP_USAGE=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=1
        JUCE_USE_OGGVORBIS=1
        JUCE_USE_MP3AUDIOFORMAT=0
        JUCE_ALSA=1
        JUCE_JACK=0
        # The program never runs a modal loop (choosers and menus are asynchronous); modal loops
        # are compiled in so that tests can pump the message loop for a given time.
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_APPLICATION_NAME_STRING="DravonEditor"
        JUCE_APPLICATION_VERSION_STRING="${PROJECT_VERSION}")

# Hand the JUCE modules' include paths and definitions on to whoever links DravonCore, without
# handing on their sources (which would compile JUCE a second time).
target_include_directories(DravonCore INTERFACE
    $<TARGET_PROPERTY:DravonCore,INCLUDE_DIRECTORIES>)
target_compile_definitions(DravonCore INTERFACE
    $<TARGET_PROPERTY:DravonCore,COMPILE_DEFINITIONS>)

# The JUCE headers are most of every file's compile time: they are precompiled once for the
# program (and once for the test code, see tests/), which about halves a clean build. JUCE's own
# module sources set their switches before including those headers, so they are compiled
# without the precompiled header.
option(DRAVON_PCH "Precompile the JUCE headers" ON)
set(DRAVON_PCH_HEADERS
    <juce_gui_basics/juce_gui_basics.h>
    <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_devices/juce_audio_devices.h>
    <zav_link/zav_link.h>)
if(DRAVON_PCH)
    target_precompile_headers(DravonCore PRIVATE ${DRAVON_PCH_HEADERS})
    foreach(module IN ITEMS juce_core juce_events juce_data_structures juce_graphics juce_gui_basics
                            juce_audio_basics juce_audio_devices juce_audio_formats)
        set_source_files_properties("${JUCE_MODULES_DIR}/${module}/${module}.cpp"
            TARGET_DIRECTORY DravonCore PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
    set_source_files_properties("${CMAKE_SOURCE_DIR}/link/zav_link/zav_link.cpp"
        TARGET_DIRECTORY DravonCore PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endif()
foreach(module IN ITEMS juce_core juce_events juce_data_structures juce_graphics juce_gui_basics
                        juce_audio_basics juce_audio_devices juce_audio_formats)
    set_source_files_properties("${JUCE_MODULES_DIR}/${module}/${module}.cpp"
        TARGET_DIRECTORY DravonCore PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
# rapidjson's encodings header #undefs TRANS, and with it JUCE's translation macro: the two files
# that read JSON stay out of the batches so the files after them keep TRANS.
set_source_files_properties("${CMAKE_SOURCE_DIR}/link/zav_link/zav_link.cpp"
    "${CMAKE_SOURCE_DIR}/model/catalogue/ModelerConfig.cpp"
    "${CMAKE_SOURCE_DIR}/model/catalogue/ModelerConfigLoader.cpp"
    TARGET_DIRECTORY DravonCore PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# The X input pump and the display check include the X headers, whose macros (None, Bool,
# Status...) must reach no other file: they are compiled on their own, without the precompiled
# header (which has the framework's headers without them).
set_source_files_properties("${CMAKE_SOURCE_DIR}/app/XInputPump.cpp" "${CMAKE_SOURCE_DIR}/app/XDisplayCheck.cpp"
    TARGET_DIRECTORY DravonCore PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
