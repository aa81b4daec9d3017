#pragma once
// Text on a cairo page through pango, for the PDF's pages: one monospaced
// family, placed by its baseline.
#include <cairo.h>

typedef struct _PangoContext PangoContext;

#include <string>
#include <string_view>

#include "common/result.h"

namespace kit {

// A printed page of a stream without form feeds.
inline constexpr std::size_t kReportPageLines = 66;
// The monospaced font's advance per character, in ems.
inline constexpr double kMonoAdvance = 0.602;

enum class Align { Left, Centre, Right };

struct TextStyle {
  std::string family;
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
};

// The report's bytes as UTF-8: printable ASCII as it is, the upper half as
// the printer's code page 437 shows it, other control characters as spaces.
std::string toUtf8(std::string_view bytes);

// The fonts of one rendering: a font map of its own, given back whole when
// it ends (fontconfig's caches with it when the process ends), so that a
// program that makes a PDF leaves nothing behind.
class FontSession {
 public:
  FontSession();
  ~FontSession();
  FontSession(const FontSession&) = delete;
  FontSession& operator=(const FontSession&) = delete;

  // Whether `family` can be used; why not when the font is not installed
  // (another would stand in for it).
  common::Result<void> checkFont(const std::string& family) const;

  // Draws UTF-8 `text` with its baseline at `baseline`, starting at,
  // centred on or ending at `x`. Returns its width.
  double drawText(cairo_t* cr, const TextStyle& style, double x, double baseline, const std::string& text,
                  Align align) const;
  // The width `text` takes.
  double width(const TextStyle& style, const std::string& text) const;

 private:
  PangoContext* context_;
};

}  // namespace kit
