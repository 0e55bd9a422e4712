/*
 * Opens cairo and fontconfig with dlopen on the first call and fills a table of function pointers
 * by looking up each listed name with dlsym. The table, or a message saying which library failed,
 * is kept in a function-local static that later calls reuse.
 */
#include "charts/cairo_library.h"

#include <dlfcn.h>

namespace quorvane::charts {

namespace {

struct Opened {
    CairoLibrary library;
    std::string failure;
};

struct Needed {
    const char* soname;
    const char* package;
};
constexpr Needed kCairo{"libcairo.so.2", "libcairo2"};
constexpr Needed kFontconfig{"libfontconfig.so.1", "libfontconfig1"};

std::string Missing(const Needed& needed, const char* what) {
    return std::string("the library ") + needed.soname + " " + what + " (the Debian package " + needed.package +
           " provides it)";
}

Opened Open() {
    Opened opened;
    // RTLD_NOW makes dlopen resolve every symbol at once, and RTLD_LOCAL keeps these libraries'
    // symbols out of the process's global lookup.
    void* cairo = ::dlopen(kCairo.soname, RTLD_NOW | RTLD_LOCAL);
    void* fontconfig = ::dlopen(kFontconfig.soname, RTLD_NOW | RTLD_LOCAL);
    if (cairo == nullptr) return {{}, Missing(kCairo, "is missing")};
    if (fontconfig == nullptr) return {{}, Missing(kFontconfig, "is missing")};
    bool complete = true;
// Each lookup casts dlsym's void* to the pointer type of the header's declaration. One missing
// name leaves complete false, but the remaining names are still looked up.
#define QUORVANE_LOOK_UP(handle, name) \
    opened.library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)); \
    complete = complete && opened.library.name != nullptr;
#define QUORVANE_FROM_CAIRO(name) QUORVANE_LOOK_UP(cairo, name)
#define QUORVANE_FROM_FONTCONFIG(name) QUORVANE_LOOK_UP(fontconfig, name)
    QUORVANE_CAIRO_FUNCTIONS(QUORVANE_FROM_CAIRO)
    QUORVANE_FONTCONFIG_FUNCTIONS(QUORVANE_FROM_FONTCONFIG)
#undef QUORVANE_FROM_FONTCONFIG
#undef QUORVANE_FROM_CAIRO
#undef QUORVANE_LOOK_UP
    if (!complete) opened.failure = Missing(kCairo, "is older than 1.16");
    return opened;
}

}  // namespace

std::variant<const CairoLibrary*, std::string> LoadCairoLibrary() {
    // A function-local static is initialised once, on the first call, so the libraries are opened
    // at most once per process.
    static const Opened opened = Open();
    if (!opened.failure.empty()) return opened.failure;
    return &opened.library;
}

}  // namespace quorvane::charts
