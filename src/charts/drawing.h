// A document being drawn with cairo: PDF pages or one SVG picture, its
// bytes gathered in memory so that nothing reaches a file until the whole
// document is finished. Lengths are in points (1/72 inch), y downwards.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "charts/typefaces.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace quorvane::charts {

enum class DrawingKind { kPdf, kSvg };

struct PageSize {
    double width = 0.0;
    double height = 0.0;
};
inline constexpr PageSize kA4{595.276, 841.89};
inline constexpr PageSize kLetter{612.0, 792.0};

struct Colour {
    double r = 0.0, g = 0.0, b = 0.0;
};
inline constexpr Colour kBlack{0.0, 0.0, 0.0};
inline constexpr Colour kWhite{1.0, 1.0, 1.0};
inline constexpr Colour kGrey{0.45, 0.45, 0.45};
inline constexpr Colour kLightGrey{0.85, 0.85, 0.85};

enum class Align { kLeft, kCentre, kRight };

// A place on the page: left, top, width, height.
struct Box {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

class Drawing {
public:
    // `faces` must stay loaded while the drawing lives.
    Drawing(DrawingKind kind, PageSize size, const Typefaces& faces, std::string_view title);
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    cairo_t* Context() const { return cr_; }
    const CairoLibrary& Calls() const { return cairo_; }
    PageSize Size() const { return size_; }

    // Ends the page being drawn; the next drawing goes on a new one. A PDF
    // page can carry a label that viewers show instead of its number.
    void EndPage(std::string_view label = {});

    // Text with its baseline at y, placed against x by `align`.
    void Text(double x, double y, std::string_view utf8, Face face, double size, Colour colour,
              Align align = Align::kLeft);
    double TextWidth(std::string_view utf8, Face face, double size);
    void FillBox(const Box& box, Colour colour);
    void Line(double x1, double y1, double x2, double y2, double width, Colour colour, bool dashed = false);

    // Finishes the document: its bytes, or the reason cairo gave up.
    std::variant<std::string, std::string> Finish();

private:
    void UseFont(Face face, double size);

    DrawingKind kind_;
    PageSize size_;
    const Typefaces& faces_;
    const CairoLibrary& cairo_;
    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    bool finished_ = false;
};

}  // namespace quorvane::charts
