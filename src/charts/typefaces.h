// The fonts every drawn page uses: DejaVu Sans Mono for the report's
// tables (its columns stay aligned) and DejaVu Sans for chart labels, each
// plain and bold, found by fontconfig and read through FreeType so that
// the PDF embeds them.
#pragma once

#include <optional>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace quorvane::charts {

struct CairoLibrary;

enum class Face { kMono, kMonoBold, kSans, kSansBold };

class Typefaces {
public:
    // Opens cairo and finds the four faces; an error text naming what is
    // missing (a library, or the font when fontconfig has no DejaVu) and
    // the Debian package that provides it.
    static std::optional<std::string> Load(Typefaces& faces);

    Typefaces() = default;
    ~Typefaces();
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    cairo_font_face_t* Get(Face face) const { return faces_[static_cast<int>(face)]; }
    const CairoLibrary& Library() const { return *library_; }

private:
    const CairoLibrary* library_ = nullptr;
    cairo_font_face_t* faces_[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Advance of one character of DejaVu Sans Mono, in em.
inline constexpr double kMonoAdvance = 0.602;

}  // namespace quorvane::charts
