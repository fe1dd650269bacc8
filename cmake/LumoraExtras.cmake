# Extra libraries and generated sources for the engine library.

# The font converter rasterises TrueType fonts with FreeType.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(lumora PRIVATE PkgConfig::LUMORA_FREETYPE)

# The default font (font identifier 0) is compiled into the engine: a build-time tool converts a TrueType
# font from the build machine with the engine's own converter and writes its image and glyph file as
# byte arrays. Text therefore draws even with an empty fonts folder.
set(LUMORA_DEFAULT_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    CACHE FILEPATH "TrueType font compiled into the engine as its default font")
set(LUMORA_DEFAULT_FONT_HEIGHT 48 CACHE STRING "Character height the default font is rendered at, in pixels")
if(NOT EXISTS ${LUMORA_DEFAULT_FONT_SOURCE})
    message(FATAL_ERROR "Default font ${LUMORA_DEFAULT_FONT_SOURCE} not found: install fonts-dejavu-core "
                        "or set LUMORA_DEFAULT_FONT_SOURCE to another TrueType font.")
endif()

add_subdirectory(${CMAKE_SOURCE_DIR}/tools/fontembed ${CMAKE_BINARY_DIR}/tools/fontembed)

# The command lives here, in the directory of the lumora target, so the generated file is known to it.
set(LUMORA_DEFAULT_FONT_DIR ${CMAKE_BINARY_DIR}/generated/defaultfont)
set(LUMORA_DEFAULT_FONT_CPP ${LUMORA_DEFAULT_FONT_DIR}/DefaultFontData.cpp)
add_custom_command(
    OUTPUT ${LUMORA_DEFAULT_FONT_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_DEFAULT_FONT_DIR}
    COMMAND $<TARGET_FILE:lumora_fontembed> ${LUMORA_DEFAULT_FONT_SOURCE} ${LUMORA_DEFAULT_FONT_HEIGHT}
            ${LUMORA_DEFAULT_FONT_DIR} ${LUMORA_DEFAULT_FONT_CPP}
    DEPENDS lumora_fontembed ${LUMORA_DEFAULT_FONT_SOURCE}
    COMMENT "Converting the default font"
    VERBATIM)
target_sources(lumora PRIVATE ${LUMORA_DEFAULT_FONT_CPP})

# Screenshots are encoded as PNG by the engine itself, so every write can be checked.
find_package(ZLIB REQUIRED)
target_link_libraries(lumora PRIVATE ZLIB::ZLIB)
