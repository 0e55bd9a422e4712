/*
 * Wraps a cairo surface and context that write PDF or SVG through the Gather callback into an
 * in-memory string. Every cairo call goes through the function table that the Typefaces supplies.
 * Text and Line set the colour and path on each call. Finish destroys the context, finishes the
 * surface, and returns either the bytes or cairo's status text. After Finish the context is null,
 * so no drawing call may follow it.
 */
#include "charts/drawing.h"

#include "charts/cairo_library.h"

namespace quorvane::charts {

namespace {

// This is cairo's write callback: closure is the Drawing's bytes_. It appends each chunk and
// always reports success.
cairo_status_t Gather(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Drawing::Drawing(DrawingKind kind, PageSize size, const Typefaces& faces, std::string_view title)
    : kind_(kind), size_(size), faces_(faces), cairo_(faces.Library()) {
    if (kind == DrawingKind::kPdf) {
        // The surface keeps a pointer to bytes_, so the object must not move; copying is deleted
        // and no move is declared.
        surface_ = cairo_.cairo_pdf_surface_create_for_stream(Gather, &bytes_, size.width, size.height);
        // The title is copied into a std::string because cairo needs a null-terminated string.
        const std::string text(title);
        cairo_.cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, text.c_str());
        cairo_.cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "The Quorvane");
    } else {
        surface_ = cairo_.cairo_svg_surface_create_for_stream(Gather, &bytes_, size.width, size.height);
    }
    cr_ = cairo_.cairo_create(surface_);
}

Drawing::~Drawing() {
    cairo_.cairo_destroy(cr_);
    cairo_.cairo_surface_destroy(surface_);
}

void Drawing::EndPage(std::string_view label) {
    // An SVG has one page and no labels (asking would fail the surface).
    if (!label.empty() && kind_ == DrawingKind::kPdf) {
        const std::string text(label);
        cairo_.cairo_pdf_surface_set_page_label(surface_, text.c_str());
    }
    // cairo_show_page emits the page, and later drawing starts on a fresh one.
    cairo_.cairo_show_page(cr_);
}

void Drawing::UseFont(Face face, double size) {
    cairo_.cairo_set_font_face(cr_, faces_.Get(face));
    cairo_.cairo_set_font_size(cr_, size);
}

void Drawing::Text(double x, double y, std::string_view utf8, Face face, double size, Colour colour, Align align) {
    // Empty text returns before any font or colour is set.
    if (utf8.empty()) return;
    const std::string text(utf8);
    UseFont(face, size);
    if (align != Align::kLeft) {
        cairo_text_extents_t extents;
        cairo_.cairo_text_extents(cr_, text.c_str(), &extents);
        // Centre shifts the start left by half the advance and Right by the whole advance; a
        // 60-point string centred at x = 300 starts at 270.
        x -= align == Align::kCentre ? extents.x_advance / 2.0 : extents.x_advance;
    }
    cairo_.cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_.cairo_move_to(cr_, x, y);
    cairo_.cairo_show_text(cr_, text.c_str());
    // This clears the current point that show_text leaves behind, so the next FillBox or Line path
    // does not begin at the text's end.
    cairo_.cairo_new_path(cr_);
}

double Drawing::TextWidth(std::string_view utf8, Face face, double size) {
    const std::string text(utf8);
    UseFont(face, size);
    cairo_text_extents_t extents;
    cairo_.cairo_text_extents(cr_, text.c_str(), &extents);
    return extents.x_advance;
}

void Drawing::FillBox(const Box& box, Colour colour) {
    cairo_.cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_.cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
    cairo_.cairo_fill(cr_);
}

void Drawing::Line(double x1, double y1, double x2, double y2, double width, Colour colour, bool dashed) {
    // save and restore keep the width and dash to this one line; without them a dashed line would
    // leave every later line dashed.
    cairo_.cairo_save(cr_);
    cairo_.cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_.cairo_set_line_width(cr_, width);
    if (dashed) {
        const double pattern[] = {4.0, 3.0};
        cairo_.cairo_set_dash(cr_, pattern, 2, 0.0);
    }
    cairo_.cairo_move_to(cr_, x1, y1);
    cairo_.cairo_line_to(cr_, x2, y2);
    cairo_.cairo_stroke(cr_);
    cairo_.cairo_restore(cr_);
}

std::variant<std::string, std::string> Drawing::Finish() {
    if (!finished_) {
        cairo_.cairo_destroy(cr_);
        cr_ = nullptr;
        // Finishing flushes the last output through Gather, so bytes_ is complete only after this
        // call.
        cairo_.cairo_surface_finish(surface_);
        finished_ = true;
    }
    const cairo_status_t status = cairo_.cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS)
        return std::variant<std::string, std::string>(std::in_place_index<1>, cairo_.cairo_status_to_string(status));
    return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(bytes_));
}

}  // namespace quorvane::charts
