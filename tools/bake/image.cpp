/*
 * Draws, combines and stores pictures whose pixels lie in the layout of cairo's ARGB32, with
 * colours already multiplied by alpha. Each image also has a left and top, so SVG content and
 * other images are drawn in the coordinates of a larger picture and shifted by that corner. webp
 * divides the alpha out of the colours and may split a large picture into bands; fromWebp reverses
 * both. stored and fromStored keep the multiplied pixels without loss, together with the corner.
 */
#include "bake/image.h"

#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstring>
#include <stdexcept>

#include "bake/text.h"
#include "platform/bands.h"

namespace mg::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface surfaceOf(const Image& image) {
    // The surface uses the image's own memory, so drawing on it changes the pixels directly. The
    // vector must neither be resized nor destroyed while a surface or context is in use. The
    // const_cast also serves images that are just read.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * 4),
            cairo_surface_destroy};
}

std::string encode(std::vector<std::uint32_t> pixels, int width, const WebPConfig& config) {
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPPictureInit(&picture);
    WebPMemoryWriterInit(&writer);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width;
    picture.height = static_cast<int>(pixels.size()) / width;
    // The picture borrows the vector's memory, and WebPPictureFree releases just what the library
    // allocated itself. The result is copied before the writer is cleared, and an error is thrown
    // after both are released.
    picture.argb = pixels.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded) throw std::runtime_error("a picture cannot be encoded");
    return bytes;
}

/// A picture larger than this many pixels is kept in bands of about `bandPixels`, in whole rows of the
/// encoder's 16-pixel blocks, for the game to decode side by side.
constexpr int bandedFrom = 300'000, bandPixels = 200'000, blockRows = 16;

std::vector<int> bandHeights(int width, int height) {
    if (width * height <= bandedFrom) return {height};
    // For 1000 by 700 pixels, count is 899999 / 200000 = 4. A quarter of the height is 175 rows,
    // rounded up to 176, so the bands have 176, 176, 176 and 172 rows. Only the last may be no
    // multiple of 16.
    const int count = (width * height + bandPixels - 1) / bandPixels;
    const int rows = ((height + count - 1) / count + blockRows - 1) / blockRows * blockRows;
    std::vector<int> heights;
    for (int top = 0; top < height; top += rows) heights.push_back(std::min(rows, height - top));
    return heights;
}

Image decodeOne(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Image image;
    WebPGetInfo(data, bytes.size(), &image.width, &image.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // On a little-endian machine, bytes in the order BGRA form the same 32-bit words as cairo's
    // ARGB32.
    if (!WebPDecodeBGRAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                            image.pixels.size() * 4, image.width * 4)) {
        throw std::runtime_error("a cached picture is damaged; delete the bake cache");
    }
    return image;
}

Image decode(std::string_view bytes) {
    if (!inBands(bytes)) return decodeOne(bytes);
    const auto bands = bandsOf(bytes);
    if (!bands) throw std::runtime_error("a cached picture is damaged; delete the bake cache");
    Image image;
    for (const Band& band : *bands) {
        const Image part = decodeOne(band.bytes);
        if (part.height != band.rows || (image.width != 0 && part.width != image.width))
            throw std::runtime_error("a cached picture is damaged; delete the bake cache");
        image.width = part.width;
        image.height += part.height;
        image.pixels.insert(image.pixels.end(), part.pixels.begin(), part.pixels.end());
    }
    return image;
}

/// Multiplies each colour channel by `times / over`.
std::uint32_t scaled(std::uint32_t pixel, unsigned times, unsigned over) {
    std::uint32_t result = pixel & 0xFF000000U;
    for (const unsigned shift : {0U, 8U, 16U}) {
        // Rounds to the nearest step. The limit matters when dividing by alpha, where a channel
        // larger than its alpha would spill into the next one.
        result |= std::min(255U, ((pixel >> shift & 255U) * times + over / 2) / over) << shift;
    }
    return result;
}

}  // namespace

Image::Image(const Rect& box) {
    if (box.empty()) return;
    // Rounds outwards so that no edge is lost: a box from 1.5 to 3.5 gets left 1 and width 4 - 1 =
    // 3.
    left = static_cast<int>(std::floor(box.x));
    top = static_cast<int>(std::floor(box.y));
    width = static_cast<int>(std::ceil(box.right())) - left;
    height = static_cast<int>(std::ceil(box.bottom())) - top;
    pixels.resize(static_cast<std::size_t>(width) * height);
}

Rect Image::inked(unsigned alpha) const {
    Rect ink;
    const auto shows = [&](std::uint32_t pixel) { return pixel >> 24U >= alpha; };
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.begin() + y * width, first = std::find_if(row, row + width, shows);
        // Searches from the right end back to `first`; base() then gives the position just after
        // the last pixel that shows. In a row without any, both are the row's end and the width is
        // 0.
        const auto last =
            std::find_if(std::reverse_iterator(row + width), std::reverse_iterator(first), shows).base();
        ink = ink.united({1.0F * (left + (first - row)), 1.0F * (top + y), 1.0F * (last - first), 1});
    }
    return ink.empty() ? Rect{} : ink;
}

Image Image::cropped(const Rect& to) const {
    Image part(to);
    part.draw(*this);
    return part;
}

void Image::drawSvg(const std::string& content, float scale) {
    if (pixels.empty()) return;
    // Scales units to pixels, then subtracts the image's corner: at scale 2 with left at 100, a
    // unit x of 60 lands on pixel 20. Font and centring are inherited by text that sets neither.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='" + format(width) + "' height='" + format(height) +
        "' font-family='EB Garamond' text-anchor='middle'><g transform='" +
        matrixAttribute({{scale, 0, -box().x, 0, scale, -box().y, 0, 0, 1}}) + "'>" + content + "</g></svg>";
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // The context holds its own reference to the surface, so the temporary may go at once.
    const Context context(cairo_create(surfaceOf(*this).get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> reason(error, g_error_free);
        throw std::runtime_error(
            reason->message + (" in ..." + svg.substr(svg.size() - std::min<std::size_t>(svg.size(), 400))));
    }
}

void Image::draw(const Image& other, const Matrix& place, cairo_operator_t blend, float alpha,
                 cairo_extend_t extend) {
    if (pixels.empty() || other.pixels.empty()) return;
    const Context context(cairo_create(surfaceOf(*this).get()), cairo_destroy);
    const auto& m = place.m;
    // cairo wants the matrix by columns, while `m` runs by rows. It must be set before the source,
    // because cairo fixes a source's position with the matrix in force at that moment.
    const cairo_matrix_t matrix{m[0], m[3], m[1], m[4], m[2] - box().x, m[5] - box().y};
    cairo_set_matrix(context.get(), &matrix);
    cairo_set_source_surface(context.get(), surfaceOf(other).get(), other.left, other.top);
    cairo_pattern_set_extend(cairo_get_source(context.get()), extend);
    cairo_set_operator(context.get(), blend);
    cairo_paint_with_alpha(context.get(), alpha);
}

std::string Image::webp(float quality) const {
    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality);
    config.use_sharp_yuv = 1;
    // Fewer levels of alpha weigh much less; only a picture that is mostly veil would show them as bands.
    const auto veiled =
        std::ranges::count_if(pixels, [](std::uint32_t p) { return p >> 24U > 0 && p >> 24U < 255; });
    // The higher quality applies once more than a third of the pixels are partly clear: 400 of
    // 1000 give 1200 > 1000.
    config.alpha_quality = veiled * 3 > std::ssize(pixels) ? 78 : 71;
    config.alpha_filtering = 2;
    std::vector<std::uint32_t> straight = pixels;
    // WebP expects colours not multiplied by alpha. The max avoids a division by zero in clear
    // pixels.
    for (std::uint32_t& pixel : straight) pixel = scaled(pixel, 255, std::max(1U, pixel >> 24U));
    const std::vector<int> heights = bandHeights(width, height);
    if (heights.size() == 1) return encode(std::move(straight), width, config);
    std::vector<std::pair<int, std::string>> bands;
    auto from = straight.begin();
    for (const int rows : heights) {
        const auto to = from + static_cast<std::ptrdiff_t>(rows) * width;
        bands.emplace_back(rows, encode({from, to}, width, config));
        from = to;
    }
    return joinBands(bands);
}

Image Image::fromWebp(std::string_view bytes) {
    Image image = decode(bytes);
    for (std::uint32_t& pixel : image.pixels) pixel = scaled(pixel, pixel >> 24U, 255);
    return image;
}

std::string Image::stored() const {
    if (pixels.empty()) return "";
    WebPConfig config;
    WebPConfigInit(&config);
    WebPConfigLosslessPreset(&config, 0);
    const std::array place{left, top};
    // The corner goes in front as raw integers. The pixels need no conversion, so none of the
    // rounding that webp and fromWebp bring takes place.
    return std::string(reinterpret_cast<const char*>(&place), sizeof place) + encode(pixels, width, config);
}

Image Image::fromStored(std::string_view bytes) {
    std::array<int, 2> place{};
    // Also turns the empty text that stored gives for an empty image back into one.
    if (bytes.size() < sizeof place) return {};
    std::memcpy(&place, bytes.data(), sizeof place);
    Image image = decode(bytes.substr(sizeof place));
    image.left = place[0];
    image.top = place[1];
    return image;
}

void Image::savePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace mg::bake
