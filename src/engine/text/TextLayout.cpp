#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>

#include "engine/platform/SdlLibraries.h"
#include "engine/text/TextMarkup.h"

namespace engine {
namespace {

struct BidiDeleter {
    void operator()(UBiDi* b) const { ubidi_close(b); }
};
using BidiPtr = std::unique_ptr<UBiDi, BidiDeleter>;

// Separately shaped segments can sum to a few pixels less than their line (about 1% on a long
// Korean line), so a line that nearly fills its box is measured whole.
constexpr int kExactMarginPx = 4;
constexpr int kExactMarginShare = 20;

int32_t TrimmedEnd(const icu::UnicodeString& text, int32_t start, int32_t end) {
    while (end > start && u_isWhitespace(text.char32At(end - 1))) end = text.moveIndex32(end, -1);
    return end;
}

bool IsNeutralScript(UScriptCode s) {
    return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_INVALID_CODE;
}

// Han, kana and bopomofo shape alike; keeping them in one piece saves shaping calls.
UScriptCode ShapingScript(UScriptCode s) {
    switch (s) {
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA:
        case USCRIPT_BOPOMOFO:
            return USCRIPT_HAN;
        default:
            return s;
    }
}

UScriptCode ScriptOf(UChar32 c) {
    UErrorCode err = U_ZERO_ERROR;
    const UScriptCode s = uscript_getScript(c, &err);
    return U_FAILURE(err) ? USCRIPT_COMMON : ShapingScript(s);
}

bool Provides(TTF_Font* f, UChar32 c) { return f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0; }

std::string ToUtf8(const icu::UnicodeString& s, int32_t start, int32_t end) {
    std::string out;
    s.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

}  // namespace

struct TextLayout::Paragraph {
    icu::UnicodeString text;
    std::vector<std::string> fonts;  // per UTF-16 unit
    std::vector<UBiDiLevel> levels;  // per UTF-16 unit
    std::vector<int32_t> colors;     // per UTF-16 unit, -1 for the request's colour
    std::string font;                // the requested one: an empty line still has its height
    BidiPtr bidi;
    bool rtl = false;
};

std::vector<BidiRun> BidiVisualRuns(const icu::UnicodeString& line) {
    std::vector<BidiRun> runs;
    UErrorCode err = U_ZERO_ERROR;
    BidiPtr bidi(ubidi_open());
    ubidi_setPara(bidi.get(), line.getBuffer(), line.length(), UBIDI_DEFAULT_LTR, nullptr, &err);
    const int32_t count = U_SUCCESS(err) ? ubidi_countRuns(bidi.get(), &err) : 0;
    for (int32_t i = 0; i < count && U_SUCCESS(err); ++i) {
        int32_t start = 0;
        int32_t length = 0;
        const UBiDiDirection dir = ubidi_getVisualRun(bidi.get(), i, &start, &length);
        runs.push_back({start, start + length, dir == UBIDI_RTL});
    }
    return runs;
}

namespace {

std::unique_ptr<icu::BreakIterator> RootIterator(bool lines) {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(lines ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), err)
                                                 : icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), err));
    if (U_FAILURE(err)) it.reset();
    return it;
}

bool IsJapaneseLetter(UChar32 c) {
    UErrorCode err = U_ZERO_ERROR;
    const UScriptCode s = uscript_getScript(c, &err);
    return U_SUCCESS(err) && (s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA || s == USCRIPT_HAN ||
                              c == 0x30FC /* the long vowel mark */);
}

bool IsHiragana(UChar32 c) {
    UErrorCode err = U_ZERO_ERROR;
    return uscript_getScript(c, &err) == USCRIPT_HIRAGANA && U_SUCCESS(err);
}

}  // namespace

std::vector<int32_t> LineBreakOpportunities(const icu::UnicodeString& text, icu::BreakIterator* lines,
                                            icu::BreakIterator* words) {
    std::vector<int32_t> out;
    std::unique_ptr<icu::BreakIterator> ownLines;
    std::unique_ptr<icu::BreakIterator> ownWords;
    if (lines == nullptr) lines = (ownLines = RootIterator(true)).get();
    if (words == nullptr) words = (ownWords = RootIterator(false)).get();
    if (lines == nullptr) {
        out.push_back(text.length());
        return out;
    }
    lines->setText(text);
    if (words != nullptr) words->setText(text);
    for (int32_t b = lines->next(); b != icu::BreakIterator::DONE; b = lines->next()) {
        if (b < text.length()) {
            if (words != nullptr && !words->isBoundary(b)) continue;
            const UChar32 before = text.char32At(text.moveIndex32(b, -1));
            if (IsHiragana(text.char32At(b)) && IsJapaneseLetter(before)) continue;
        }
        out.push_back(b);
    }
    if (out.empty() || out.back() != text.length()) out.push_back(text.length());
    return out;
}

TextLayout::TextLayout(FontLibrary& fonts)
    : m_fonts(fonts), m_lineBreaker(RootIterator(true)), m_wordBreaker(RootIterator(false)) {}

TextLayout::~TextLayout() = default;

// The furthest character boundary after `start` whose run still fits; at least one character.
int32_t TextLayout::FitClusters(const Paragraph& p, int32_t start, int32_t end, int widthPx, int pixelSize) {
    if (!m_charBreaker) {
        UErrorCode err = U_ZERO_ERROR;
        m_charBreaker.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), err));
        if (U_FAILURE(err)) m_charBreaker.reset();
    }
    if (!m_charBreaker) return end;
    m_charBreaker->setText(p.text);
    int32_t best = m_charBreaker->following(start);
    for (int32_t b = best; b != icu::BreakIterator::DONE && b <= end; b = m_charBreaker->next()) {
        if (MeasureRange(p, start, b, pixelSize) > widthPx) break;
        best = b;
    }
    return std::min(best, end);
}

void PrepareFontForPiece(TTF_Font* font, const TextPiece& piece) {
    TTF_SetFontDirection(font, piece.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, piece.script.c_str());
}

// Per character: the requested font when it has the glyph; neutral characters and marks stay
// with the font of the character before them; anything else from the first fallback that has it.
std::vector<std::string> TextLayout::ChooseFonts(const icu::UnicodeString& text, const std::string& font,
                                                 int pixelSize) {
    std::vector<std::string> out(static_cast<size_t>(text.length()));
    TTF_Font* primary = m_fonts.Get(font, pixelSize);
    std::string prev;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        const int32_t next = text.moveIndex32(i, 1);
        std::string chosen;
        const bool neutral = IsNeutralScript(ScriptOf(c));
        if (neutral && !prev.empty() && Provides(m_fonts.Get(prev, pixelSize), c)) chosen = prev;
        if (chosen.empty() && Provides(primary, c)) chosen = font;
        for (const auto& name : m_fonts.Fallback(font)) {
            if (!chosen.empty()) break;
            if (Provides(m_fonts.Get(name, pixelSize), c)) chosen = name;
        }
        if (chosen.empty()) chosen = prev.empty() ? font : prev;  // shows as a missing-glyph box
        for (int32_t k = i; k < next; ++k) out[static_cast<size_t>(k)] = chosen;
        prev = chosen;
        i = next;
    }
    return out;
}

int TextLayout::MeasurePiece(TextPiece& piece, int pixelSize) {
    TTF_Font* f = m_fonts.Get(piece.font, pixelSize);
    int w = 0;
    int h = 0;
    if (f != nullptr && !piece.utf8.empty()) {
        PrepareFontForPiece(f, piece);
        TTF_SizeUTF8(f, piece.utf8.c_str(), &w, &h);
    }
    piece.widthPx = w;
    return w;
}

// Logical pieces of a single-direction range; a new piece starts where the font or the
// (non-neutral) script changes.
std::vector<TextPiece> TextLayout::SplitPieces(const Paragraph& p, int32_t start, int32_t end, bool rtl,
                                               int pixelSize) {
    std::vector<TextPiece> pieces;
    UScriptCode pieceScript = USCRIPT_COMMON;
    int32_t pieceStart = start;
    auto flush = [&](int32_t at) {
        if (at <= pieceStart) return;
        TextPiece piece;
        piece.font = p.fonts[static_cast<size_t>(pieceStart)];
        piece.script = uscript_getShortName(pieceScript);
        piece.rtl = rtl;
        piece.start = pieceStart;
        piece.end = at;
        piece.utf8 = ToUtf8(p.text, pieceStart, at);
        piece.color = p.colors[static_cast<size_t>(pieceStart)];
        MeasurePiece(piece, pixelSize);
        pieces.push_back(std::move(piece));
        pieceStart = at;
        pieceScript = USCRIPT_COMMON;
    };
    for (int32_t i = start; i < end;) {
        const UScriptCode s = ScriptOf(p.text.char32At(i));
        const bool fontChange = p.fonts[static_cast<size_t>(i)] != p.fonts[static_cast<size_t>(pieceStart)];
        const bool scriptChange = !IsNeutralScript(s) && !IsNeutralScript(pieceScript) && s != pieceScript;
        const bool colorChange = p.colors[static_cast<size_t>(i)] != p.colors[static_cast<size_t>(pieceStart)];
        if (i > pieceStart && (fontChange || scriptChange || colorChange)) flush(i);
        if (!IsNeutralScript(s) && IsNeutralScript(pieceScript)) pieceScript = s;
        i = p.text.moveIndex32(i, 1);
    }
    flush(end);
    return pieces;
}

int TextLayout::MeasureRange(const Paragraph& p, int32_t start, int32_t end, int pixelSize) {
    int width = 0;
    int32_t runStart = start;
    for (int32_t i = start; i <= end; ++i) {
        if (i == end || (p.levels[static_cast<size_t>(i)] & 1) != (p.levels[static_cast<size_t>(runStart)] & 1)) {
            if (i > runStart) {
                const bool rtl = (p.levels[static_cast<size_t>(runStart)] & 1) != 0;
                for (const auto& piece : SplitPieces(p, runStart, i, rtl, pixelSize)) width += piece.widthPx;
            }
            runStart = i;
        }
    }
    return width;
}

TextLine TextLayout::BuildLine(const Paragraph& p, int32_t start, int32_t end, int pixelSize) {
    TextLine line;
    line.rtlParagraph = p.rtl;
    UErrorCode err = U_ZERO_ERROR;
    BidiPtr lineBidi(ubidi_open());
    ubidi_setLine(p.bidi.get(), start, end, lineBidi.get(), &err);
    const int32_t runs = U_SUCCESS(err) ? ubidi_countRuns(lineBidi.get(), &err) : 0;
    for (int32_t r = 0; r < runs && U_SUCCESS(err); ++r) {
        int32_t runStart = 0;
        int32_t length = 0;
        const bool rtl = ubidi_getVisualRun(lineBidi.get(), r, &runStart, &length) == UBIDI_RTL;
        auto pieces = SplitPieces(p, start + runStart, start + runStart + length, rtl, pixelSize);
        if (rtl) std::reverse(pieces.begin(), pieces.end());
        for (auto& piece : pieces) line.pieces.push_back(std::move(piece));
    }
    TTF_Font* primary = m_fonts.Get(p.font, pixelSize);
    int descent = primary != nullptr ? -TTF_FontDescent(primary) : 0;
    line.ascentPx = primary != nullptr ? TTF_FontAscent(primary) : pixelSize;
    for (const auto& piece : line.pieces) {
        line.widthPx += piece.widthPx;
        if (TTF_Font* f = m_fonts.Get(piece.font, pixelSize)) {
            line.ascentPx = std::max(line.ascentPx, TTF_FontAscent(f));
            descent = std::max(descent, -TTF_FontDescent(f));
        }
    }
    line.heightPx = line.ascentPx + descent;
    return line;
}

void TextLayout::LayoutParagraph(const icu::UnicodeString& text, std::vector<int32_t> colors, const std::string& font,
                                 int pixelSize, int wrapWidthPx, std::vector<TextLine>& out) {
    Paragraph p;
    p.text = text;
    p.colors = std::move(colors);
    p.font = font;
    p.fonts = ChooseFonts(text, font, pixelSize);
    UErrorCode err = U_ZERO_ERROR;
    p.bidi.reset(ubidi_open());
    ubidi_setPara(p.bidi.get(), p.text.getBuffer(), p.text.length(), UBIDI_DEFAULT_LTR, nullptr, &err);
    p.levels.assign(static_cast<size_t>(text.length()), 0);
    if (U_SUCCESS(err) && text.length() > 0) {
        const UBiDiLevel* levels = ubidi_getLevels(p.bidi.get(), &err);
        if (U_SUCCESS(err)) p.levels.assign(levels, levels + text.length());
    }
    p.rtl = (ubidi_getParaLevel(p.bidi.get()) & 1) != 0;
    if (text.length() == 0 || U_FAILURE(err)) {
        out.push_back(BuildLine(p, 0, 0, pixelSize));
        return;
    }
    if (wrapWidthPx <= 0) {
        out.push_back(BuildLine(p, 0, TrimmedEnd(p.text, 0, p.text.length()), pixelSize));
        return;
    }
    WrapParagraph(p, pixelSize, wrapWidthPx, out);
}

// Greedy: take break segments while the line, trailing spaces aside, still fits. Each segment
// is measured once; the line's own shaping at the end gives the exact widths.
void TextLayout::WrapParagraph(const Paragraph& p, int pixelSize, int wrapWidthPx, std::vector<TextLine>& out) {
    const auto breaks = LineBreakOpportunities(p.text, m_lineBreaker.get(), m_wordBreaker.get());
    auto trimmedEnd = [&](int32_t s, int32_t e) { return TrimmedEnd(p.text, s, e); };
    int32_t lineStart = 0;
    int32_t lineEnd = 0;
    int lineWidth = 0;  // the segments taken so far, their spaces included
    for (const int32_t b : breaks) {
        const int32_t trimmed = trimmedEnd(lineEnd, b);
        int inkWidth = MeasureRange(p, lineEnd, trimmed, pixelSize);
        const int approx = lineWidth + inkWidth;
        const int margin = std::max(kExactMarginPx, wrapWidthPx / kExactMarginShare);
        const bool overflows = approx > wrapWidthPx || (approx > wrapWidthPx - margin &&
                                                        MeasureRange(p, lineStart, trimmed, pixelSize) > wrapWidthPx);
        if (lineEnd > lineStart && overflows) {
            out.push_back(BuildLine(p, lineStart, trimmedEnd(lineStart, lineEnd), pixelSize));
            lineStart = lineEnd;
            lineWidth = 0;
        }
        // A word wider than the whole box is cut between characters rather than overflow it.
        while (lineStart == lineEnd && inkWidth > wrapWidthPx) {
            const int32_t cut = FitClusters(p, lineStart, trimmed, wrapWidthPx, pixelSize);
            if (cut <= lineStart || cut >= trimmed) break;
            out.push_back(BuildLine(p, lineStart, cut, pixelSize));
            out.back().cutInsideWord = true;
            lineStart = lineEnd = cut;
            inkWidth = MeasureRange(p, cut, trimmed, pixelSize);
        }
        lineWidth += inkWidth + (trimmed < b ? MeasureRange(p, trimmed, b, pixelSize) : 0);
        lineEnd = b;
    }
    out.push_back(BuildLine(p, lineStart, trimmedEnd(lineStart, lineEnd), pixelSize));
}

std::vector<TextLine> TextLayout::Layout(const std::string& utf8, const std::string& font, int pixelSize,
                                         int wrapWidthPx) {
    std::vector<TextLine> lines;
    const MarkedText marked = StripColorTags(icu::UnicodeString::fromUTF8(utf8));
    const icu::UnicodeString& all = marked.text;
    int32_t start = 0;
    while (true) {
        const int32_t nl = all.indexOf(static_cast<char16_t>(u'\n'), start);
        const int32_t end = nl < 0 ? all.length() : nl;
        int32_t stop = end;
        if (stop > start && all.charAt(stop - 1) == u'\r') --stop;
        LayoutParagraph(all.tempSubStringBetween(start, stop),
                        std::vector<int32_t>(marked.colors.begin() + start, marked.colors.begin() + stop), font,
                        pixelSize, wrapWidthPx, lines);
        if (nl < 0) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
