/*
 * Measures and draws text with chains of fonts. Measure and Render both go through Split, which
 * cuts a run into pieces by face, taking slots from Chain and opening them with Open; Sized then
 * gives each piece a font of the wanted size. Chains, faces and extents are cached in the set, and
 * slots point at faces the set owns. No lock guards these caches, so calls from different threads
 * must not overlap. A font from Sized may be resized by a later call for the same face, so it must
 * be used before then.
 */
#include "host/sdl/FontSet.h"

#include <algorithm>
#include <filesystem>

#include "host/ui/Utf8.h"

namespace qb {

namespace {
// A font file this small is opened once per size; a larger one (a Japanese font, whose every open face
// holds megabytes of shaping tables) is set to each size in turn.
constexpr std::uintmax_t SMALL_FONT_FILE = 2u << 20;
// The most extra sizes kept open for one small file; past that, its main font is resized like a
// large one's.
constexpr size_t MAX_SIZES = 24;
}  // namespace

FontSet::FontSet(ILog& logTo, FontSetup fontSetup) : log(logTo), setup(std::move(fontSetup)) {}

// Closing fonts needs SDL_ttf still running, so the set must be destroyed before TTF_Quit.
FontSet::~FontSet() {
    for (auto& [key, face] : faces) {
        if (face->font) TTF_CloseFont(face->font);
        for (auto& [px, font] : face->sized) TTF_CloseFont(font);
    }
}

// Resolves a chain once and keeps the result, even an empty one, so the error is logged once per
// chain name. The returned reference stays valid as chains are added, because map nodes do not
// move.
std::vector<FontSet::Slot>& FontSet::Chain(const std::string& chain) {
    auto it = chains.find(chain);
    if (it != chains.end()) return it->second;
    std::vector<Slot> slots;
    if (!setup.explicitPath.empty()) {
        slots.push_back({FontSlot{FontFace{setup.explicitPath, 0}, {}, {}}});
    } else {
        for (FontSlot& s : ResolveFontChain(setup.catalogue, chain, setup.fontDirs)) slots.push_back({std::move(s)});
    }
    if (slots.empty()) log.Error("[Text] no font for \"" + chain + "\" (install fonts-noto-cjk or give a font file)");
    return chains.emplace(chain, std::move(slots)).first->second;
}

FontSet::Face* FontSet::Open(Slot& slot, int32_t px) {
    if (slot.tried) return slot.face;
    // Set before the lookup, so a missing family is neither searched for nor warned about again
    // through this slot.
    slot.tried = true;
    std::optional<FontFace> file = slot.where.file;
    if (!file) {
        file = FindInstalledFont(slot.where.family, slot.where.style);
        if (!file) {
            log.Warning("[Text] the font family \"" + slot.where.family + "\" " + slot.where.style + " is not installed");
            return nullptr;
        }
    }
    // Slots of different chains that lead to the same file and index share one Face through this
    // key.
    const std::string key = file->path + "#" + std::to_string(file->index);
    auto it = faces.find(key);
    if (it == faces.end()) {
        auto face = std::make_unique<Face>();
        face->font = TTF_OpenFontIndex(file->path.c_str(), px, file->index);
        face->px = px;
        face->path = file->path;
        face->index = static_cast<int>(file->index);
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(file->path, ec);
        // A file whose size cannot be read counts as large.
        face->small = !ec && bytes <= SMALL_FONT_FILE;
#ifdef __EMSCRIPTEN__
        // In the browser the glyphs are not hinted: FreeType's auto-hinter is most of the time a glyph
        // takes to load there, and the page draws at the phone's pixel density, where hinting shows little.
        if (face->font) TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
#endif
        if (face->font) {
            log.Info("[Text] opened " + file->path + " face " + std::to_string(file->index));
        } else {
            log.Error("[Text] cannot open " + file->path + ": " + TTF_GetError());
        }
        it = faces.emplace(key, std::move(face)).first;
    }
    // A face that failed to open stays in the map with a null font, so other slots do not retry
    // it. The slot gets null instead, which lets callers use the font of any face Open returns
    // without checking.
    slot.face = it->second->font ? it->second.get() : nullptr;
    return slot.face;
}

// Say a face was opened at 20 and 32 is wanted. A small file gets a second font at 32, and the
// first stays at 20. A large file has its only font set to 32, and px must follow, or the next
// request for 20 would get the wrong size.
TTF_Font* FontSet::Sized(Face& face, int32_t px) {
    if (face.px == px) return face.font;
    for (const auto& [size, font] : face.sized) {
        if (size == px) return font;
    }
    if (face.small && face.sized.size() < MAX_SIZES) {
        if (TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), px, face.index)) {
#ifdef __EMSCRIPTEN__
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
#endif
            face.sized.emplace_back(px, font);
            return font;
        }
    }
    TTF_SetFontSize(face.font, px);
    face.px = px;
    return face.font;
}

void FontSet::Warm(const std::string& chain, int32_t px) {
    std::vector<Slot>& slots = Chain(chain);
    if (!slots.empty()) Open(slots.front(), px);
}

std::vector<FontSet::Piece> FontSet::Split(const std::string& chain, int32_t px, std::string_view utf8) {
    std::vector<Slot>& slots = Chain(chain);
    Face* first = nullptr;
    // Slots that cannot be opened are passed over, so the fallback is the first face that works.
    for (Slot& s : slots) {
        if ((first = Open(s, px))) break;
    }
    std::vector<Piece> pieces;
    if (!first) return pieces;
    for (const char32_t c : ui::DecodeUtf8(utf8)) {
        Face* chosen = first;
        // ASCII stays with the first face without a glyph test, so plain Latin text opens no
        // further slots.
        if (c > 0x7F && !TTF_GlyphIsProvided32(first->font, c)) {
            // The first face that has it; a character none has stays with the first (a missing-glyph box).
            for (Slot& s : slots) {
                Face* f = Open(s, px);
                if (f && TTF_GlyphIsProvided32(f->font, c)) {
                    chosen = f;
                    break;
                }
            }
        }
        if (pieces.empty() || pieces.back().face != chosen) pieces.push_back({chosen, {}});
        pieces.back().text += ui::EncodeUtf8(c);
    }
    // Empty text still yields one piece, which gives Measure a face to take the line height from.
    if (pieces.empty()) pieces.push_back({first, {}});
    return pieces;
}

ui::TextExtent FontSet::Measure(const std::string& chain, int32_t px, std::string_view utf8) {
    std::string key = chain;
    key += '@';
    key += std::to_string(px);
    // The separator keeps size and text apart: without it, size 1 with "2a" and size 12 with "a"
    // would share a key.
    key += '\x1f';
    key += utf8;
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    ui::TextExtent extent;
    const std::vector<Piece> pieces = Split(chain, px, utf8);
    if (!pieces.empty()) {
        float descent = 0.0f;
        for (const Piece& p : pieces) {
            TTF_Font* font = Sized(*p.face, px);
            int w = 0, h = 0;
            if (!p.text.empty()) TTF_SizeUTF8(font, p.text.c_str(), &w, &h);
            extent.width += static_cast<float>(w);
            // Ascent and descent are maximized separately, since the pieces share a baseline. With
            // 20 above and 5 below in one face, and 18 and 8 in another, the line is 28 high, more
            // than either face alone.
            extent.ascent = std::max(extent.ascent, static_cast<float>(TTF_FontAscent(font)));
            descent = std::max(descent, static_cast<float>(TTF_FontHeight(font) - TTF_FontAscent(font)));
        }
        extent.lineHeight = extent.ascent + descent;
    } else {
        // Without a font the layout still works, with boxes of the size's proportions.
        extent.width = static_cast<float>(utf8.size()) * static_cast<float>(px) * 0.5f;
        extent.lineHeight = static_cast<float>(px) * 1.4f;
        extent.ascent = static_cast<float>(px) * 1.1f;
    }
    if (measured.size() > 20000) measured.clear();
    measured.emplace(std::move(key), extent);
    return extent;
}

// The caller owns the returned surface and must free it.
SDL_Surface* FontSet::Render(const std::string& chain, int32_t px, std::string_view utf8) {
    const std::vector<Piece> pieces = Split(chain, px, utf8);
    if (pieces.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    if (pieces.size() == 1) return TTF_RenderUTF8_Blended(Sized(*pieces[0].face, px), pieces[0].text.c_str(), white);
    // Pieces of several faces: each rendered alone, then set side by side on one baseline.
    const ui::TextExtent extent = Measure(chain, px, utf8);
    struct Part {
        SDL_Surface* surface;
        int ascent;
        int width;
    };
    std::vector<Part> parts;
    for (const Piece& p : pieces) {
        TTF_Font* font = Sized(*p.face, px);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, p.text.c_str(), &w, &h);
        parts.push_back({TTF_RenderUTF8_Blended(font, p.text.c_str(), white), TTF_FontAscent(font), w});
    }
    int width = 0;
    for (const Part& p : parts) width += std::max(p.width, 0);
    const int height = std::max(1, static_cast<int>(extent.lineHeight));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The background is transparent white rather than black, so blending the soft glyph edges onto
    // it does not darken them.
    if (out) SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int x = 0;
    // This loop also runs when the target could not be created, because it frees the part
    // surfaces.
    for (const Part& p : parts) {
        if (p.surface && out) {
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
            // Lowers each piece to the common baseline: with an extent ascent of 20, a piece of
            // ascent 18 starts 2 pixels down.
            SDL_Rect to{x, static_cast<int>(extent.ascent) - p.ascent, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, out, &to);
        }
        if (p.surface) SDL_FreeSurface(p.surface);
        x += p.width;
    }
    return out;
}

// Opens nothing: slots without a face are skipped. Path and index are recovered from the map key,
// cut at its last '#' because the path itself may contain one.
std::vector<FontFace> FontSet::OpenFaces(const std::string& chain) const {
    std::vector<FontFace> out;
    const auto it = chains.find(chain);
    if (it == chains.end()) return out;
    for (const Slot& s : it->second) {
        if (!s.face) continue;
        for (const auto& [key, face] : faces) {
            if (face.get() != s.face) continue;
            const size_t hash = key.rfind('#');
            out.push_back({key.substr(0, hash), std::stoi(key.substr(hash + 1))});
        }
    }
    return out;
}

}  // namespace qb
