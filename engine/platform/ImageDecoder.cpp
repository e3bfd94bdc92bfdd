#include "engine/platform/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>

#include <cassert>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t PNG_FIRST_CHUNK_OFFSET = 8;  // after the signature
constexpr std::size_t PNG_WIDTH_OFFSET = 16;       // signature, chunk length, "IHDR"
constexpr std::size_t PNG_HEADER_BYTES = 24;
constexpr uint32_t PNG_HEADER_CHUNK_LENGTH = 13;
constexpr int BYTES_PER_PIXEL = 4;
// Far above any texture a phone takes; a header claiming more is damaged, not a picture.
constexpr png_uint_32 MAX_PNG_SIDE = 16384;

// libpng reports errors by longjmp, so the functions that call it hold no object with a
// destructor; the caller owns every buffer.
struct PngSource {
    const std::string* bytes;
    std::size_t at;
};

void readFromSource(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes->size() - source->at) {
        png_error(png, "truncated");
    }
    std::memcpy(data, source->bytes->data() + source->at, length);
    source->at += length;
}

void ignoreWarning(png_structp, png_const_charp) {}
// The caller reports a failed decode (once, by name); libpng would print to standard error.
void failQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Reads the header and asks for 8-bit RGBA rows (palette, grey, colour key and 16-bit
// channels converted as SDL_image would). False on a damaged header.
bool startPng(png_structp png, png_infop info, PngSource* source, png_uint_32* width,
              png_uint_32* height, int* passes) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_user_limits(png, MAX_PNG_SIDE, MAX_PNG_SIDE);
    png_set_read_fn(png, source, readFromSource);
    png_read_info(png, info);
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, width, height, &depth, &colour, nullptr, nullptr, nullptr);
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, colour key to alpha
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    *passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<png_size_t>(*width) * BYTES_PER_PIXEL;
}

bool readPngRows(png_structp png, png_bytep pixels, png_uint_32 width, png_uint_32 height,
                 int passes) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, pixels + rowBytes * y, nullptr);
        }
    }
    return true;
}

// --- The sheets' own kind of PNG, fast --------------------------------------------------------
// 8-bit RGBA without interlacing is what the sheet packer writes. It is inflated in one call by
// libdeflate (about three times zlib's speed) and unfiltered in place, so the only buffer is
// the image's own. Other kinds, and anything unusual or damaged, go through libpng, which
// decides as it always has.

uint32_t chunkWord(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

#if defined(__SSE2__)
// Paeth for 4-byte pixels, the four channels of a pixel at once in 16-bit lanes: the filter
// runs pixel after pixel (each needs its left neighbour), and byte by byte it was most of the
// decode time of a sheet.
void unpaethRow(unsigned char* row, const unsigned char* prior, std::size_t bytes) {
    const __m128i zero = _mm_setzero_si128();
    __m128i left = zero, upLeft = zero;
    for (std::size_t i = 0; i + BYTES_PER_PIXEL <= bytes; i += BYTES_PER_PIXEL) {
        int32_t upBits = 0, rowBits = 0;
        std::memcpy(&upBits, prior + i, sizeof upBits);
        std::memcpy(&rowBits, row + i, sizeof rowBits);
        const __m128i up = _mm_unpacklo_epi8(_mm_cvtsi32_si128(upBits), zero);
        const __m128i raw = _mm_unpacklo_epi8(_mm_cvtsi32_si128(rowBits), zero);
        __m128i pa = _mm_sub_epi16(up, upLeft);    // |p - left| with p = left + up - upLeft
        __m128i pb = _mm_sub_epi16(left, upLeft);  // |p - up|
        __m128i pc = _mm_add_epi16(pa, pb);        // |p - upLeft|
        pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
        pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
        pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
        const __m128i least = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
        // Ties go to left, then up, as the format prescribes.
        const __m128i takeLeft = _mm_cmpeq_epi16(least, pa);
        const __m128i takeUp = _mm_andnot_si128(takeLeft, _mm_cmpeq_epi16(least, pb));
        const __m128i takeUpLeft =
            _mm_andnot_si128(_mm_or_si128(takeLeft, takeUp), _mm_set1_epi16(-1));
        const __m128i predicted =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(takeLeft, left), _mm_and_si128(takeUp, up)),
                         _mm_and_si128(takeUpLeft, upLeft));
        const __m128i value = _mm_and_si128(_mm_add_epi16(raw, predicted), _mm_set1_epi16(0xff));
        const int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(value, value));
        std::memcpy(row + i, &out, sizeof out);
        left = value;
        upLeft = up;
    }
}
#else
unsigned char paeth(unsigned char a, unsigned char b, unsigned char c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

void unpaethRow(unsigned char* row, const unsigned char* prior, std::size_t bytes) {
    for (std::size_t i = 0; i < BYTES_PER_PIXEL && i < bytes; ++i) {
        row[i] = static_cast<unsigned char>(row[i] + prior[i]);
    }
    for (std::size_t i = BYTES_PER_PIXEL; i < bytes; ++i) {
        row[i] = static_cast<unsigned char>(
            row[i] + paeth(row[i - BYTES_PER_PIXEL], prior[i], prior[i - BYTES_PER_PIXEL]));
    }
}
#endif

// Reverses one row's filter in place; `prior` is the previous row, already unfiltered (zeros
// above the first row).
bool unfilterRow(unsigned char filter, unsigned char* row, const unsigned char* prior,
                 std::size_t bytes) {
    constexpr std::size_t BPP = BYTES_PER_PIXEL;
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = BPP; i < bytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + row[i - BPP]);
            return true;
        case 2:
            for (std::size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + prior[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < BPP; ++i)
                row[i] = static_cast<unsigned char>(row[i] + (prior[i] >> 1));
            for (std::size_t i = BPP; i < bytes; ++i) {
                row[i] = static_cast<unsigned char>(row[i] + ((row[i - BPP] + prior[i]) >> 1));
            }
            return true;
        case 4:
            unpaethRow(row, prior, bytes);
            return true;
        default:
            return false;
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

bool decodeRgbaPngFast(const std::string& bytes, Image& out) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = sizeof PNG_SIGNATURE;
    uint32_t width = 0, height = 0;
    std::string compressed;
    bool sawHeader = false, sawEnd = false;
    while (at + 12 <= size) {
        const uint32_t length = chunkWord(data + at);
        if (length > size - at - 12) return false;
        const unsigned char* type = data + at + 4;
        const unsigned char* body = data + at + 8;
        // The CRC covers type and body.
        if (libdeflate_crc32(0, type, length + 4) != chunkWord(body + length)) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13 || sawHeader) return false;
            width = chunkWord(body);
            height = chunkWord(body + 4);
            // depth 8, colour type 6 (RGBA), standard compression and filters, no interlace
            if (body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0) {
                return false;
            }
            sawHeader = true;
        } else if (!sawHeader) {
            return false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.append(reinterpret_cast<const char*>(body), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            sawEnd = true;
            break;
        } else if (!(type[0] & 0x20)) {
            return false;  // an unknown critical chunk (PLTE is not for RGBA)
        }
        at += 12 + std::size_t{length};
    }
    if (!sawHeader || !sawEnd || compressed.empty()) return false;
    if (width == 0 || height == 0 || width > MAX_PNG_SIDE || height > MAX_PNG_SIDE) return false;

    const std::size_t rowBytes = std::size_t{width} * BYTES_PER_PIXEL;
    const std::size_t stride = rowBytes + 1;  // each row starts with its filter byte
    std::vector<uint8_t> pixels(stride * height);
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater) return false;
    std::size_t produced = 0;
    if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                   pixels.data(), pixels.size(), &produced) != LIBDEFLATE_SUCCESS ||
        produced != pixels.size()) {
        return false;
    }
    std::string().swap(compressed);
    // Row y is unfiltered where it lies, against row y-1 still in its place; then row y-1
    // moves down to its final place (which only overlaps where it came from).
    const std::vector<uint8_t> zeros(rowBytes, 0);
    uint8_t* base = pixels.data();
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = base + stride * y;
        const uint8_t* prior = y == 0 ? zeros.data() : base + stride * (y - 1) + 1;
        if (!unfilterRow(row[0], row + 1, prior, rowBytes)) return false;
        if (y > 0) std::memmove(base + rowBytes * (y - 1), prior, rowBytes);
    }
    std::memmove(base + rowBytes * (height - 1), base + stride * (height - 1) + 1, rowBytes);
    pixels.resize(rowBytes * height);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba = std::move(pixels);
    return true;
}

// Decodes straight into the image's own buffer: one copy of the pixels, no SDL surface.
bool decodePng(const std::string& bytes, Image& out) {
    if (decodeRgbaPngFast(bytes, out)) {
        return true;
    }
    out = Image{};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource source{&bytes, 0};
    png_uint_32 width = 0, height = 0;
    int passes = 1;
    bool ok = startPng(png, info, &source, &width, &height, &passes) && width > 0 && height > 0;
    std::vector<uint8_t> rgba;
    if (ok) {
        rgba.resize(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL);
        ok = readPngRows(png, rgba.data(), width, height, passes);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba = std::move(rgba);
    return true;
}

// Writes the pixels of `surface` as RGBA32 rows into `out`.
bool convertInto(SDL_Surface* surface, Image& out) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * BYTES_PER_PIXEL;
    std::vector<uint8_t> rgba(rowBytes * surface->h);
    SDL_LockSurface(surface);
    const int converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                            surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                            rgba.data(), static_cast<int>(rowBytes));
    SDL_UnlockSurface(surface);
    if (converted != 0) {
        return false;
    }
    out.width = surface->w;
    out.height = surface->h;
    out.rgba = std::move(rgba);
    return true;
}

bool copySurface(SDL_Surface* surface, Image& out) {
    // Converted straight into the image where possible: a sheet of 2048x1024 is 8 MB, and an
    // intermediate RGBA surface would hold a third copy of it while decoding.
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface)) {
        return convertInto(surface, out);
    }
    // Pixel conversion reads neither a palette nor a colour key: expand the surface first.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return false;
    }
    const bool ok = convertInto(rgba, out);
    SDL_FreeSurface(rgba);
    return ok;
}
// A PNG must open with its header chunk. libpng lets ancillary chunks stand before it, so
// without this check a file could decode at one size while its header bytes claim another.
bool opensWithPngHeader(const std::string& bytes) {
    if (bytes.size() < PNG_HEADER_BYTES ||
        std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0) {
        return false;
    }
    const auto* first =
        reinterpret_cast<const unsigned char*>(bytes.data()) + PNG_FIRST_CHUNK_OFFSET;
    return chunkWord(first) == PNG_HEADER_CHUNK_LENGTH && std::memcmp(first + 4, "IHDR", 4) == 0;
}
}  // namespace

const uint8_t* Image::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL;
}

bool ImageDecoder::decode(const std::string& bytes, Image& out) {
    out = Image{};
    if (bytes.empty()) {
        return false;
    }
    if (bytes.size() >= sizeof PNG_SIGNATURE &&
        std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0) {
        return opensWithPngHeader(bytes) && decodePng(bytes, out);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        return false;
    }
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        return false;
    }
    bool ok = copySurface(surface, out);
    SDL_FreeSurface(surface);
    return ok && !out.empty();
}

bool ImageDecoder::readPngSize(const std::string& bytes, int& width, int& height) {
    if (!opensWithPngHeader(bytes)) {
        return false;
    }
    const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
    width = static_cast<int>(chunkWord(header + PNG_WIDTH_OFFSET));
    height = static_cast<int>(chunkWord(header + PNG_WIDTH_OFFSET + 4));
    return width > 0 && height > 0;
}

bool ImageDecoder::writePng(const Image& image, const std::string& path) {
    if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height *
                                                 BYTES_PER_PIXEL) {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
