#include "presentation/shared/NameLines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/ui/Utf8.h"

namespace qb::presentation {

namespace {

// Slack for the rounding of sizes to whole pixels: a text measured at its size may come out a few
// hundredths wider.
constexpr float PIXEL_SLACK = 1.06f;

bool IsIn(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Characters a line never begins with.
bool NoLineStart(char32_t c) {
    return IsIn(c, U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーンん・、。，．）」』】〉》！？)!?,.:;");
}
bool NoLineEnd(char32_t c) { return IsIn(c, U"（「『【〈《("); }

// A vowel kana that goes on with the one before it (the long vowels of ケイ and ロウ, the ia of
// ジャイアント) rather than beginning a word.
bool GoesOnFrom(char32_t before, char32_t vowel) {
    if (vowel == U'イ') return IsIn(before, U"エケセテネヘメレゲゼデベペェ");
    if (vowel == U'ウ') return IsIn(before, U"オコソトノホモヨロゴゾドボポョォウクスツヌフムユルグズヅブプュゥ");
    if (vowel == U'ア') return IsIn(before, U"イキシチニヒミリギジヂビピィ");
    return false;
}
// Where a word of a name written in katakana begins: at a vowel that does not go on from the kana
// before it (ファイア・エレメント, フローティング・アイ).
bool BeginsWord(char32_t before, char32_t c) { return IsIn(c, U"アイウエオあいうえお") && !GoesOnFrom(before, c); }
// Where one ends: after a long vowel mark, ン, or a kana that stands for a closing consonant (-s, -t,
// -d, -l, -k, -g, -b, -f, -m, -z: マンティス・ロード, ジャイアント・スケルトン), but not inside the
// clusters nt and nd (ジャイアン・ト).
bool EndsWord(char32_t last, char32_t next) {
    if (last == U'ン' && IsIn(next, U"トド")) return false;
    return IsIn(last, U"ーンストドルクグブフムズ");
}

// How wide a character is, in ems of the Japanese face (its kana and kanji are a square each).
float Ems(char32_t c) { return c >= 0x2E80 || (c >= 0x3000 && c <= 0x30FF) ? 1.0f : 0.6f; }

}  // namespace

std::string NameLines(const std::string& name, Defs::LANGUAGE language, float minSize, float maxSize, float width) {
    if (language == Defs::LANGUAGE::en) return name;  // broken at its spaces by the label
    const std::vector<char32_t> cs = ui::DecodeUtf8(name);
    std::vector<float> before(cs.size() + 1, 0.0f);  // ems before each character
    for (size_t i = 0; i < cs.size(); ++i) before[i + 1] = before[i] + Ems(cs[i]);
    const float total = before.back();
    if (total * minSize * PIXEL_SLACK <= width || cs.size() < 2) return name;
    struct Choice {
        size_t at = 0;
        int32_t wordStart = -1;
        int32_t size = 0;
        float evenness = 0.0f;
        bool firstLonger = false;
        auto Key() const { return std::tuple(wordStart, size, evenness, firstLonger); }
    };
    std::optional<Choice> best;
    for (size_t i = 1; i < cs.size(); ++i) {
        const bool atSpace = cs[i] == U' ' || cs[i] == U'　';
        if (!atSpace && (NoLineStart(cs[i]) || NoLineEnd(cs[i - 1]))) continue;
        const float first = before[i];
        const float second = total - before[atSpace ? i + 1 : i];
        const float size = std::min(maxSize, width / (std::max(first, second) * PIXEL_SLACK));
        if (size < minSize) continue;
        const int32_t word = atSpace ? 3 : (EndsWord(cs[i - 1], cs[i]) ? 1 : 0) + (BeginsWord(cs[i - 1], cs[i]) ? 1 : 0);
        Choice c{i, word, static_cast<int32_t>(size), -std::abs(first - second), first >= second};
        if (!best || c.Key() > best->Key()) best = c;
    }
    if (!best) return name;
    std::string out;
    for (size_t i = 0; i < cs.size(); ++i) {
        if (i == best->at) {
            out += '\n';
            if (cs[i] == U' ' || cs[i] == U'\u3000') continue;
        }
        out += ui::EncodeUtf8(cs[i]);
    }
    return out;
}

}  // namespace qb::presentation
