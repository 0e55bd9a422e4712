// cairo and fontconfig, opened when the first drawing is made instead of
// when the program starts: the interactive program never draws, and
// linking them (with the X and image libraries cairo brings) would make
// every start of it slower. The headers give the functions' types; the
// table holds the functions themselves.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>
#include <variant>

namespace quorvane::charts {

// Every function the drawings call, by library.
#define QUORVANE_CAIRO_FUNCTIONS(X)                                                                                   \
    X(cairo_arc) X(cairo_clip) X(cairo_close_path) X(cairo_create) X(cairo_destroy) X(cairo_fill)                     \
    X(cairo_fill_preserve) X(cairo_font_face_destroy) X(cairo_ft_font_face_create_for_pattern) X(cairo_line_to)      \
    X(cairo_move_to) X(cairo_new_path) X(cairo_pdf_surface_create_for_stream) X(cairo_pdf_surface_set_metadata)      \
    X(cairo_pdf_surface_set_page_label) X(cairo_rectangle) X(cairo_restore) X(cairo_save) X(cairo_set_dash)          \
    X(cairo_set_font_face) X(cairo_set_font_size) X(cairo_set_line_width) X(cairo_set_source_rgb) X(cairo_show_page) \
    X(cairo_show_text) X(cairo_status_to_string) X(cairo_stroke) X(cairo_surface_destroy) X(cairo_surface_finish)    \
    X(cairo_surface_status) X(cairo_svg_surface_create_for_stream) X(cairo_text_extents)
#define QUORVANE_FONTCONFIG_FUNCTIONS(X)                                                                              \
    X(FcConfigSubstitute) X(FcDefaultSubstitute) X(FcFontMatch) X(FcInit) X(FcPatternAddInteger)                      \
    X(FcPatternAddString) X(FcPatternCreate) X(FcPatternDestroy) X(FcPatternGetInteger) X(FcPatternGetString)

struct CairoLibrary {
#define QUORVANE_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
    QUORVANE_CAIRO_FUNCTIONS(QUORVANE_FUNCTION_POINTER)
    QUORVANE_FONTCONFIG_FUNCTIONS(QUORVANE_FUNCTION_POINTER)
#undef QUORVANE_FUNCTION_POINTER
};

// Opens the libraries once per process and keeps them open; the error
// names the library and the Debian package that provides it.
std::variant<const CairoLibrary*, std::string> LoadCairoLibrary();

}  // namespace quorvane::charts
