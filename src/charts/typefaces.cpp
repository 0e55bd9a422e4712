/*
 * Finds the four DejaVu faces through fontconfig and turns each into a cairo font face. Load fills
 * a Typefaces, first opening the libraries and starting fontconfig, and returns a message at the
 * first failure. The destructor frees each face that was made.
 */
#include "charts/typefaces.h"

#include <string_view>

#include "charts/cairo_library.h"

namespace quorvane::charts {

namespace {

struct Wanted {
    const char* family;
    int weight;
};

// Each entry's index here is the faces_ slot that Load fills for it.
constexpr Wanted kWanted[] = {{"DejaVu Sans Mono", FC_WEIGHT_REGULAR},
                              {"DejaVu Sans Mono", FC_WEIGHT_BOLD},
                              {"DejaVu Sans", FC_WEIGHT_REGULAR},
                              {"DejaVu Sans", FC_WEIGHT_BOLD}};

constexpr std::string_view kPackage = "fonts-dejavu-core";

// fontconfig always answers with some font; only one of the family asked
// for (and of the weight asked for) will do, or the tables lose their
// alignment and the file its promised look.
FcPattern* MatchExactly(const CairoLibrary& c, const Wanted& wanted) {
    FcPattern* pattern = c.FcPatternCreate();
    c.FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family));
    c.FcPatternAddInteger(pattern, FC_WEIGHT, wanted.weight);
    c.FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // The configuration and default substitutions fill in the pattern before FcFontMatch picks the
    // closest installed font.
    c.FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    c.FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = c.FcFontMatch(nullptr, pattern, &result);
    c.FcPatternDestroy(pattern);
    if (match == nullptr) return nullptr;
    FcChar8* family = nullptr;
    int weight = 0;
    // Family and weight must both match exactly, so a fallback family or a different weight is
    // rejected.
    const bool same = c.FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                      std::string_view(reinterpret_cast<const char*>(family)) == wanted.family &&
                      c.FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight == wanted.weight;
    if (!same) {
        c.FcPatternDestroy(match);
        return nullptr;
    }
    // The caller owns the returned pattern and must destroy it.
    return match;
}

}  // namespace

std::optional<std::string> Typefaces::Load(Typefaces& faces) {
    const auto opened = LoadCairoLibrary();
    if (const auto* failure = std::get_if<std::string>(&opened)) return *failure;
    // library_ is set before anything can fail, so the destructor can reach the library whenever a
    // face exists.
    faces.library_ = std::get<const CairoLibrary*>(opened);
    const CairoLibrary& c = *faces.library_;
    if (c.FcInit() == FcFalse) return "fontconfig cannot start, so the font DejaVu Sans Mono cannot be found";
    for (int i = 0; i < 4; ++i) {
        // Slots already filled are skipped, so calling Load again after a failure tries only the
        // missing faces.
        if (faces.faces_[i] != nullptr) continue;
        FcPattern* match = MatchExactly(c, kWanted[i]);
        if (match == nullptr) {
            return std::string("the font ") + kWanted[i].family + (kWanted[i].weight == FC_WEIGHT_BOLD ? " Bold" : "") +
                   " is missing (the Debian package " + std::string(kPackage) + " provides it)";
        }
        // The match pattern is destroyed once the cairo face has been made from it.
        faces.faces_[i] = c.cairo_ft_font_face_create_for_pattern(match);
        c.FcPatternDestroy(match);
    }
    return std::nullopt;
}

Typefaces::~Typefaces() {
    // Only slots that hold a face are freed; a slot is filled only after library_ is set.
    for (cairo_font_face_t* face : faces_)
        if (face != nullptr) library_->cairo_font_face_destroy(face);
}

}  // namespace quorvane::charts
