/*
 * Cuts the styled spans once into tokens that keep the index of their span, then measures, breaks,
 * places and aligns those tokens at one base size. The tokens do not depend on the size, so
 * shrinking repeats only the second stage. The engine measures in physical pixels and the results
 * are divided by ppu, so wrapping, fitting and alignment all work in layout units.
 */
#include "host/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Utf8.h"

namespace qb::ui {
namespace {

// Characters that must not begin a line.
bool IsClosingPunctuation(char32_t c) {
    static constexpr char32_t LIST[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'）', U'」', U'』', U'】', U'〕',
                                        U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ',
                                        U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'…', U'・', U'：',
                                        U'；', U'!', U'?', U')', U']', U',', U'.', U':', U';', U'%'};
    return std::ranges::find(LIST, c) != std::end(LIST);
}

// From U+2E80 up a character stands as a word of its own, so a line may break on either side of
// it; this takes in kanji, kana, Hangul syllables and emoji, while Latin, Greek and Cyrillic
// letters gather into words.
bool IsWide(char32_t c) { return c >= 0x2E80; }

enum class TokenKind { Word, Space, Break, Sprite };

struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;
    size_t span = 0;
};

// A token holds text of one span only, because its look is found through that index; the end of a
// span therefore ends a word too. A run of spaces and tabs becomes one Space token with one blank
// for each.
std::vector<Token> Tokenize(const std::vector<TextSpan>& spans) {
    std::vector<Token> tokens;
    for (size_t s = 0; s < spans.size(); ++s) {
        if (spans[s].IsSprite()) {
            tokens.push_back({TokenKind::Sprite, {}, s});
            continue;
        }
        Token word{TokenKind::Word, {}, s};
        const auto flush = [&] {
            if (!word.text.empty()) tokens.push_back(word);
            word.text.clear();
        };
        for (const char32_t c : DecodeUtf8(spans[s].text)) {
            if (c == U'\n') {
                flush();
                tokens.push_back({TokenKind::Break, {}, s});
            } else if (c == U' ' || c == U'\t') {
                flush();
                if (!tokens.empty() && tokens.back().kind == TokenKind::Space && tokens.back().span == s) {
                    tokens.back().text += ' ';
                } else {
                    tokens.push_back({TokenKind::Space, " ", s});
                }
            } else if (IsClosingPunctuation(c)) {
                // Sticks to what comes before it, even across a change of look.
                if (word.text.empty() && !tokens.empty() && tokens.back().kind == TokenKind::Word &&
                    tokens.back().span == s) {
                    tokens.back().text += EncodeUtf8(c);
                } else {
                    word.text += EncodeUtf8(c);
                }
            } else if (IsWide(c)) {
                flush();
                // Left open rather than pushed, so that closing punctuation can still join it:
                // "日本。" gives 日 and 本。, and the mark cannot start a line.
                word.text = EncodeUtf8(c);
            } else {
                // A narrow character after a wide one starts a new word: "日本AB" gives 日, 本 and AB.
                if (!word.text.empty() && IsWide(DecodeUtf8(word.text).back()) &&
                    !IsClosingPunctuation(DecodeUtf8(word.text).back())) {
                    flush();
                }
                word.text += EncodeUtf8(c);
            }
        }
        flush();
    }
    return tokens;
}

struct Measured {
    Token token;
    int32_t pixelSize = 0;
    float width = 0.0f, lineHeight = 0.0f, ascent = 0.0f;
};

struct Line {
    std::vector<Measured> items;
    float width = 0.0f;
};

TextLayout LayoutAtSize(const std::vector<TextSpan>& spans, const std::vector<Token>& tokens, const TextStyle& style,
                        float size, Vec2 box, float ppu, ITextEngine& engine) {
    // Sizes set by a span shrink with the base size: with a style size of 32 laid out at 16, a
    // span of 48 becomes 24 units, or 48 pixels at a ppu of 2.
    const float factor = size / style.size;
    const auto pixelSizeOf = [&](size_t span) {
        const float units = spans.empty() || !spans[span].size ? size : *spans[span].size * factor;
        return std::max(1, static_cast<int32_t>(std::lround(units * ppu)));
    };
    const TextExtent baseExtent = engine.Measure(style.font, std::max(1, static_cast<int32_t>(std::lround(size * ppu))), " ");

    // There is one line from the start, so empty text still takes the height of one line.
    std::vector<Line> lines(1);
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Break) {
            lines.emplace_back();
            continue;
        }
        Measured m{t, pixelSizeOf(t.span)};
        if (t.kind == TokenKind::Sprite) {
            const TextExtent e = engine.Measure(style.font, m.pixelSize, " ");
            m.lineHeight = e.lineHeight / ppu;
            m.ascent = e.ascent / ppu;
            m.width = m.lineHeight;
        } else {
            const TextExtent e = engine.Measure(style.font, m.pixelSize, t.text);
            m.width = e.width / ppu;
            m.lineHeight = e.lineHeight / ppu;
            m.ascent = e.ascent / ppu;
        }
        Line* line = &lines.back();
        // A token wider than the box stays on a line of its own, since an empty line takes
        // whatever comes; without that check it would leave an empty line above it. Spaces never
        // cause a break, as they are trimmed at the end of a line.
        if (style.wrap && t.kind != TokenKind::Space && !line->items.empty() && line->width + m.width > box.x + 0.01f) {
            lines.emplace_back();
            // Adding a line may move the vector's storage, so the pointer is taken again.
            line = &lines.back();
        }
        if (t.kind == TokenKind::Space && line->items.empty() && lines.size() > 1) continue;
        line->items.push_back(m);
        line->width += m.width;
    }

    TextLayout out;
    out.size = size;
    float y = 0.0f;
    struct Placed {
        size_t line;
        PlacedPiece piece;
    };
    std::vector<Placed> placed;
    std::vector<float> lineWidths;
    for (size_t li = 0; li < lines.size(); ++li) {
        Line& line = lines[li];
        // Trailing spaces would count in the line's width and push centred or right-aligned text
        // to the left.
        while (!line.items.empty() && line.items.back().token.kind == TokenKind::Space) {
            line.width -= line.items.back().width;
            line.items.pop_back();
        }
        // A line with no items, such as one between two line breaks, keeps the height of the base
        // font.
        float height = baseExtent.lineHeight / ppu;
        float ascent = baseExtent.ascent / ppu;
        if (!line.items.empty()) {
            height = 0.0f;
            ascent = 0.0f;
            for (const Measured& m : line.items) {
                height = std::max(height, m.lineHeight);
                ascent = std::max(ascent, m.ascent);
            }
        }
        // Runs of one look are drawn as one piece, so kerning and shaping stay whole.
        float x = 0.0f;
        for (size_t i = 0; i < line.items.size();) {
            const Measured& first = line.items[i];
            PlacedPiece piece;
            piece.pixelSize = first.pixelSize;
            piece.color = spans[first.token.span].color;
            if (first.token.kind == TokenKind::Sprite) {
                piece.spriteIndex = spans[first.token.span].spriteIndex;
                piece.rect = {x, y + ascent - first.ascent, first.width, first.lineHeight};
                x += first.width;
                ++i;
            } else {
                size_t j = i;
                std::string text;
                while (j < line.items.size() && line.items[j].token.kind != TokenKind::Sprite &&
                       line.items[j].token.span == first.token.span) {
                    text += line.items[j].token.text;
                    ++j;
                }
                // Measured again as a whole, because kerning can make a run's width differ from
                // the sum of its tokens; the widths used for fitting and alignment come from here.
                const TextExtent e = engine.Measure(style.font,
                                                    first.pixelSize, text);
                piece.text = std::move(text);
                // The difference in ascent puts all runs on one baseline: beside a run with ascent
                // 36, one with ascent 24 starts 12 units lower.
                piece.rect = {x, y + ascent - first.ascent, e.width / ppu, e.lineHeight / ppu};
                x += e.width / ppu;
                i = j;
            }
            placed.push_back({li, std::move(piece)});
        }
        lineWidths.push_back(x);
        out.extent.x = std::max(out.extent.x, x);
        y += height;
    }
    out.extent.y = y;
    out.fits = out.extent.x <= box.x + 0.01f && out.extent.y <= box.y + 0.01f;

    // The enum values 0, 1 and 2 become the shares 0, 0.5 and 1 of the spare room: a centred line
    // of 200 in a box of 300 moves right by 50. Text larger than the box gives a negative share,
    // so centred text sticks out equally on both sides.
    const auto hFactor = static_cast<float>(static_cast<int32_t>(style.horizontal)) * 0.5f;
    const auto vFactor = static_cast<float>(static_cast<int32_t>(style.vertical)) * 0.5f;
    const float top = (box.y - out.extent.y) * vFactor;
    for (Placed& p : placed) {
        p.piece.rect.x += (box.x - lineWidths[p.line]) * hFactor;
        p.piece.rect.y += top;
        out.pieces.push_back(std::move(p.piece));
    }
    return out;
}

}  // namespace

// The caller gets a layout even when nothing fits, with fits false; with shrinking on, that is the
// one at the smallest size tried.
TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box, float ppu,
                      ITextEngine& engine) {
    const std::vector<Token> tokens = Tokenize(spans);
    TextLayout best = LayoutAtSize(spans, tokens, style, style.size, box, ppu, engine);
    if (!style.shrinkToFit || best.fits || style.minSize >= style.size) return best;
    // Text grows about in proportion to its size (its height about with the square when it wraps), so
    // the first guess is near; whole sizes are then tried up and down from it until the largest that
    // fits is found. This measures far fewer sizes than a search over the whole range.
    const auto minSize = static_cast<int32_t>(std::ceil(style.minSize));
    const auto maxSize = static_cast<int32_t>(std::floor(style.size)) - 1;
    const float kx = best.extent.x > 0.0f ? box.x / best.extent.x : 1.0f;
    const float ky = best.extent.y > 0.0f ? box.y / best.extent.y : 1.0f;
    // Wrapped text that is 400 high at size 32 in a box 100 high gives the square root of 0.25, so
    // the search starts at 16. The lower bound of 0 keeps a negative box height out of the square
    // root.
    const float k = style.wrap ? std::sqrt(std::max(0.0f, ky)) : std::min(kx, ky);
    // The upper bound is raised to minSize because clamp needs ordered bounds: a style size of 8.5
    // with a minimum of 8 gives a maxSize of 7.
    int32_t size = std::clamp(static_cast<int32_t>(std::floor(style.size * k)), minSize, std::max(minSize, maxSize));
    TextLayout found = LayoutAtSize(spans, tokens, style, static_cast<float>(size), box, ppu, engine);
    while (!found.fits && size > minSize) {
        --size;
        found = LayoutAtSize(spans, tokens, style, static_cast<float>(size), box, ppu, engine);
    }
    if (!found.fits) return found;
    while (size < maxSize) {
        TextLayout larger = LayoutAtSize(spans, tokens, style, static_cast<float>(size + 1), box, ppu, engine);
        if (!larger.fits) break;
        ++size;
        found = std::move(larger);
    }
    return found;
}

}  // namespace qb::ui
