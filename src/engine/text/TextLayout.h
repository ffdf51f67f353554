#pragma once
// Lays a UTF-8 text out in lines of shaped pieces: colour tags taken out, paragraphs at '\n',
// line breaks where ICU allows one and a word ends (Thai, Chinese and Japanese by its dictionary,
// Korean at spaces), bidi reordering per line, one font, script, direction and colour per piece.

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace engine {

// One run that a single shaping call handles: one font, one script, one direction.
struct TextPiece {
    std::string utf8;
    std::string font;
    std::string script;  // ISO 15924 tag ("Arab", "Thai", "Latn", "Zyyy" for common marks)
    bool rtl = false;
    int32_t color = -1;  // 0xRRGGBB from a colour tag, -1 for the request's colour
    int widthPx = 0;
    int32_t start = 0;  // UTF-16 offsets in the paragraph, logical order
    int32_t end = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;  // visual order, left to right
    int widthPx = 0;
    int ascentPx = 0;
    int heightPx = 0;
    bool rtlParagraph = false;
    bool cutInsideWord = false;  // a word wider than the box ends this line between characters
};

struct BidiRun {
    int32_t start = 0;  // logical UTF-16 offsets
    int32_t end = 0;
    bool rtl = false;
};

// Direction runs of one line in visual order (paragraph direction from its first strong letter).
std::vector<BidiRun> BidiVisualRuns(const icu::UnicodeString& line);
// Offsets where a line may break (the end of the text included): ICU's line opportunities that
// are also word boundaries, so a Korean word is never split between syllables, and in Japanese no
// break falls before a hiragana that follows a letter (okurigana and particles stay with their
// word). Creating the ICU iterators is the costly part: pass them to reuse them.
std::vector<int32_t> LineBreakOpportunities(const icu::UnicodeString& text, icu::BreakIterator* lines = nullptr,
                                            icu::BreakIterator* words = nullptr);

class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // wrapWidthPx <= 0 keeps each paragraph on one line.
    std::vector<TextLine> Layout(const std::string& utf8, const std::string& font, int pixelSize, int wrapWidthPx);

private:
    struct Paragraph;
    void LayoutParagraph(const icu::UnicodeString& text, std::vector<int32_t> colors, const std::string& font,
                         int pixelSize, int wrapWidthPx, std::vector<TextLine>& out);
    void WrapParagraph(const Paragraph& p, int pixelSize, int wrapWidthPx, std::vector<TextLine>& out);
    std::vector<std::string> ChooseFonts(const icu::UnicodeString& text, const std::string& font, int pixelSize);
    int MeasureRange(const Paragraph& p, int32_t start, int32_t end, int pixelSize);
    TextLine BuildLine(const Paragraph& p, int32_t start, int32_t end, int pixelSize);
    std::vector<TextPiece> SplitPieces(const Paragraph& p, int32_t start, int32_t end, bool rtl, int pixelSize);
    int MeasurePiece(TextPiece& piece, int pixelSize);
    int32_t FitClusters(const Paragraph& p, int32_t start, int32_t end, int widthPx, int pixelSize);

    FontLibrary& m_fonts;
    std::unique_ptr<icu::BreakIterator> m_lineBreaker;
    std::unique_ptr<icu::BreakIterator> m_wordBreaker;
    std::unique_ptr<icu::BreakIterator> m_charBreaker;  // made on the first word too long for a line
};

// Applies a piece's direction and script to its font before shaping.
void PrepareFontForPiece(TTF_Font* font, const TextPiece& piece);

}  // namespace engine
