/*
 * Turns marked-up text into a flat list of spans, each with its own look. Run collects plain
 * characters in `pending` and offers each `<...>` to Tag; a tag that is accepted first flushes the
 * text before it, then changes the stack of colours or sizes. The top of each stack gives the look
 * of the next span. StripRichText uses the same parser, so both agree on what counts as a tag.
 */
#include "host/ui/RichText.h"

#include <charconv>

namespace qb::ui {
namespace {

std::optional<float> ParseNumber(std::string_view s) {
    float v = 0.0f;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole string: "12px" stops at the p and is refused, as are zero and
    // negative values.
    if (ec != std::errc{} || ptr != s.data() + s.size() || v <= 0.0f) return std::nullopt;
    return v;
}

std::optional<int32_t> ParseIndex(std::string_view s) {
    int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || ptr != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

std::string_view Unquote(std::string_view v) {
    // Takes off one matching pair of quotes; the size check keeps a lone quote from counting as
    // both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

class Parser {
public:
    std::vector<TextSpan> spans;

    void Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const size_t close = text.find('>', i + 1);
                // A refused tag costs just its "<", and reading goes on at the next character. In
                // "a < b <size=20>" the first "<" stays as text and the size tag is still found.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            pending.push_back(text[i]);
            ++i;
        }
        Flush();
    }

private:
    bool Tag(std::string_view tag) {
        if (tag == "/color") {
            if (colors.empty()) return false;
            // Flush comes before the pop, since the pending text still belongs to the colour being
            // closed.
            Flush();
            colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes.empty()) return false;
            Flush();
            sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto c = ParseColor(Unquote(tag.substr(6)));
            if (!c) return false;
            Flush();
            colors.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            const auto s = ParseNumber(Unquote(tag.substr(5)));
            if (!s) return false;
            Flush();
            sizes.push_back(*s);
            return true;
        }
        if (tag.starts_with("sprite index=")) {
            const auto index = ParseIndex(Unquote(tag.substr(13)));
            if (!index) return false;
            Flush();
            TextSpan span = Current();
            span.spriteIndex = *index;
            spans.push_back(span);
            return true;
        }
        return false;
    }

    TextSpan Current() const {
        TextSpan span;
        if (!colors.empty()) span.color = colors.back();
        if (!sizes.empty()) span.size = sizes.back();
        return span;
    }

    void Flush() {
        if (pending.empty()) return;
        TextSpan span = Current();
        span.text = std::move(pending);
        // A moved-from string has no guaranteed content, so it is emptied before more is added.
        pending.clear();
        spans.push_back(std::move(span));
    }

    std::string pending;
    // Separate stacks let colour and size tags close in crossed order.
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    Parser p;
    p.Run(text);
    return std::move(p.spans);
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextSpan& s : ParseRichText(text)) out += s.text;
    return out;
}

}  // namespace qb::ui
