#include "kit/pdf/text.h"

#include <pango/pangocairo.h>

#include <cctype>

#include "common/cp437.h"

namespace kit {
namespace {


std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct FontDescription {
  PangoFontDescription* d;
  explicit FontDescription(const TextStyle& style) : d(pango_font_description_new()) {
    pango_font_description_set_family(d, style.family.c_str());
    pango_font_description_set_weight(d, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, style.size * PANGO_SCALE);
  }
  ~FontDescription() { pango_font_description_free(d); }
  FontDescription(const FontDescription&) = delete;
  FontDescription& operator=(const FontDescription&) = delete;
};

struct Layout {
  PangoLayout* l;
  Layout(PangoContext* context, const TextStyle& style, const std::string& text) : l(pango_layout_new(context)) {
    const FontDescription font(style);
    pango_layout_set_font_description(l, font.d);
    pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
  }
  ~Layout() { g_object_unref(l); }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
  double width() const {
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
  }
};

}  // namespace

// Fontconfig's caches are not freed at exit: pango sorts fonts on threads of
// its own that may still hold them then, and freeing them under those
// threads aborts the program. The leak checker is told they stay, quietly,
// so that what a program writes on standard error stays its own.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

std::string toUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80)
      out += common::cp437ToUtf8(u);
    else if (u < 0x20 || u == 0x7f)
      out += ' ';
    else
      out += c;
  }
  return out;
}

FontSession::FontSession() {
  PangoFontMap* map = pango_cairo_font_map_new();
  context_ = pango_font_map_create_context(map);
  g_object_unref(map);  // the context holds it
  // Outlines as the font draws them, without hinting: the same on every
  // machine, and the widths exact.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
}

FontSession::~FontSession() { g_object_unref(context_); }

common::Result<void> FontSession::checkFont(const std::string& family) const {
  const FontDescription wanted(TextStyle{family, 10, false, false});
  PangoFont* font = pango_context_load_font(context_, wanted.d);
  std::string found;
  if (font) {
    PangoFontDescription* got = pango_font_describe(font);
    if (const char* name = pango_font_description_get_family(got)) found = name;
    pango_font_description_free(got);
    g_object_unref(font);
  }
  // A missing family is quietly replaced by another; only the one asked for
  // keeps the printed columns.
  if (lowered(found) == lowered(family)) return common::success();
  return common::failure("the font " + family + " is not installed (Debian package fonts-dejavu-core); no PDF written");
}

double FontSession::width(const TextStyle& style, const std::string& text) const {
  return Layout(context_, style, text).width();
}

double FontSession::drawText(cairo_t* cr, const TextStyle& style, double x, double baseline, const std::string& text,
                             Align align) const {
  pango_cairo_update_context(cr, context_);
  const Layout layout(context_, style, text);
  const double width = layout.width();
  const double left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
  const double ascent = static_cast<double>(pango_layout_get_baseline(layout.l)) / PANGO_SCALE;
  cairo_move_to(cr, left, baseline - ascent);
  pango_cairo_show_layout(cr, layout.l);
  return width;
}

}  // namespace kit
