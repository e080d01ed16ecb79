# Every outside dependency comes from Debian: JUCE as module sources, the codecs and platform
# libraries through pkg-config (Debian's JUCE does not carry its own copies of them).

find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(DRAVON_PLATFORM REQUIRED IMPORTED_TARGET
    flac vorbis vorbisfile vorbisenc ogg libpng libjpeg zlib alsa freetype2 fontconfig)
pkg_check_modules(DRAVON_LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)

find_path(DRAVON_RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)

if(DRAVON_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(DRAVON_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

# X11 headers are needed to compile juce_gui_basics; the libraries are loaded at run time.
find_path(DRAVON_X11_INCLUDE X11/Xlib.h REQUIRED)
