/*
 * Lays photos and captions out on one tall picture and draws it. Headings, grids and strips are
 * turned into placed rectangles as they are added, and each moves a running bottom edge down, so
 * the order of calls is the order on the sheet. Nothing is drawn until the sheet is saved, as its
 * height is known only then. A caption is set by standing letter art on a stage, photographing it
 * and using the brightness of the shot as the strength of light ink on a dark strip.
 */
#include "sheet.h"

#include <cmath>
#include <iostream>

#include "platform/stage.h"

namespace mg::sheet {
namespace {

constexpr std::uint32_t stripColour = 0xFF2E2822, inkColour = 0xFFF4EAD4, paper = 0xFF181412;

// Blends each colour channel by itself and makes the result opaque. Halfway from 0x2E to 0xF4 is
// 46 + 198 * 0.5 = 145. The amount must stay within 0 and 1, or a channel could spill into its
// neighbour.
std::uint32_t mix(std::uint32_t back, std::uint32_t front, float amount) {
    std::uint32_t out = 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const float b = (back >> shift) & 0xFF, f = (front >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(b + (f - b) * amount)) << shift;
    }
    return out;
}

int brightest(std::uint32_t pixel) {
    return std::max({pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF});
}

}  // namespace

Photo crop(const Photo& photo, Rect box) {
    // Clipping may leave nothing, yet the part is at least one pixel each way. The loops therefore
    // check the photo's edges too: a box at the right edge has left equal to the width, and
    // nothing is read.
    box = box.intersection({0, 0, static_cast<float>(photo.width), static_cast<float>(photo.height)});
    const int left = static_cast<int>(box.x), top = static_cast<int>(box.y);
    Photo part(std::max(1, static_cast<int>(box.w)), std::max(1, static_cast<int>(box.h)));
    for (int y = 0; y < part.height && top + y < photo.height; ++y) {
        for (int x = 0; x < part.width && left + x < photo.width; ++x) {
            part.pixels[static_cast<std::size_t>(y) * part.width + x] =
                photo.pixels[static_cast<std::size_t>(top + y) * photo.width + left + x];
        }
    }
    return part;
}

Photo scaled(const Photo& photo, int width, int height) {
    Photo out(std::max(1, width), std::max(1, height));
    out.paste(photo, {0, 0, static_cast<float>(out.width), static_cast<float>(out.height)});
    return out;
}

Lettering::Lettering(const std::filesystem::path& shellPack) {
    try {
        pack_ = Pack::read(shellPack);
        // The result is dropped: the lookup is made here so that, if it throws, captions are given
        // up now and not in the middle of a sheet.
        pack_->scene("alphabet");
    } catch (const std::exception& error) {
        std::cerr << "The sheets go without captions: " << error.what() << '\n';
        // The pack may already be read when the lookup throws, and write goes by whether there is
        // one.
        pack_.reset();
    }
}

void Lettering::write(Photo& on, const Rect& strip, std::string_view text) {
    const int left = static_cast<int>(strip.x), top = static_cast<int>(strip.y);
    // Only the far edges are clipped to the photo, so the strip must start inside it.
    const int width = std::min(static_cast<int>(strip.w), on.width - left);
    const int height = std::min(static_cast<int>(strip.h), on.height - top);
    for (int y = 0; y < height; ++y) {
        std::fill_n(on.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * on.width + left, width,
                    stripColour);
    }
    // The strip is filled by now, so a missing pack or an empty text leaves a plain bar.
    if (!pack_ || text.empty()) return;

    // The letters are dark ink on the camera's black, so their brightness is how much ink there is.
    constexpr float size = 0.52F, gap = 1.7F, space = 6;
    Stage stage;
    Node& line = stage.root().addGroup();
    const std::vector<Art>& alphabet = pack_->scene("alphabet").children;
    float x = 0;
    for (const char c : text) {
        const auto art = std::ranges::find(alphabet, std::string(1, c), &Art::name);
        // A character without a picture, such as a blank, only moves the pen on.
        if (art == alphabet.end() || !art->picture) {
            x += space;
            continue;
        }
        // Taking off solid.x puts the solid part of the letter at the pen, whatever margin its
        // picture has. With solid.x 3 and solid.w 10, the first letter moves to -3 and the next
        // starts at 11.7, before the line is scaled.
        line.add(*art).moveTo({x - art->picture->solid.x, 0});
        x += art->picture->solid.w + gap;
    }
    // Pixels are turned into stage units: 8 pixels in is 4 units, and for a strip 28 high the line
    // sits at 20.16 pixels, or 10.08 units.
    line.moveTo({8.0F / pixelsPerUnit, (height * 0.72F) / pixelsPerUnit});
    line.setScale({size, size});
    const Photo& shot = camera_.shoot(stage);

    const int across = std::min(width, shot.width), down = std::min(height, shot.height);
    // Starting at 1 keeps the division below from being by zero when the shot is black. The
    // strongest pixel has to be known first, so there are two passes: if it is 60, a pixel of 30
    // gets half the ink.
    int darkest = 1;
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x)
            darkest = std::max(darkest, brightest(shot.pixels[y * shot.width + x]));
    }
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            const float ink = static_cast<float>(brightest(shot.pixels[y * shot.width + x])) / darkest;
            if (ink > 0) {
                auto& pixel = on.pixels[static_cast<std::size_t>(top + y) * on.width + left + x];
                pixel = mix(pixel, inkColour, std::min(ink, 1.0F));
            }
        }
    }
}

void Sheet::heading(std::string text) {
    bottom_ += gap;
    pieces_.push_back(
        {{0, static_cast<float>(bottom_), static_cast<float>(width_), captionHeight}, std::move(text)});
    bottom_ += captionHeight;
}

void Sheet::grid(const std::vector<std::pair<std::string, const Photo*>>& pictures, int columns) {
    // The gaps at both sides count too: 1600 wide with 3 columns gives (1600 - 24) / 3 = 525, in
    // whole pixels. There must be at least one column.
    const int column = (width_ - gap * (columns + 1)) / columns;
    for (std::size_t first = 0; first < pictures.size(); first += columns) {
        const std::size_t end = std::min(pictures.size(), first + columns);
        // One caption is enough to give the whole row strips, so that its pictures start at the
        // same height.
        const bool captioned = std::any_of(pictures.begin() + first, pictures.begin() + end,
                                           [](const auto& picture) { return !picture.first.empty(); });
        const int top = bottom_ + gap, below = top + (captioned ? captionHeight : 0);
        int tallest = 0;
        for (std::size_t i = first; i < end; ++i) {
            const Photo& photo = *pictures[i].second;
            const int x = gap + static_cast<int>(i - first) * (column + gap);
            const int height = column * photo.height / photo.width;
            if (captioned) {
                pieces_.push_back({{static_cast<float>(x), static_cast<float>(top),
                                    static_cast<float>(column), captionHeight},
                                   pictures[i].first});
            }
            // The sheet keeps its own scaled copy, so the caller's photos need to last only for
            // this call. At a column of 525, a photo of 800 by 480 becomes 315 high.
            pieces_.push_back({{static_cast<float>(x), static_cast<float>(below), static_cast<float>(column),
                                static_cast<float>(height)},
                               "",
                               std::make_shared<Photo>(scaled(photo, column, height))});
            tallest = std::max(tallest, height);
        }
        bottom_ = below + tallest;
    }
}

void Sheet::strip(const std::vector<const Photo*>& pictures, int height) {
    int x = gap, top = bottom_ + gap;
    for (const Photo* photo : pictures) {
        // The cap makes a picture fit a row of its own, so the first one never wraps. At height
        // 240, photos of 800 by 480 are 400 wide; on a sheet of 1600 the fourth would end at 1624,
        // past 1594, and starts a new row.
        const int width = std::min(width_ - 2 * gap, height * photo->width / photo->height);
        if (x + width > width_ - gap) {
            x = gap;
            top += height + gap;
        }
        pieces_.push_back({{static_cast<float>(x), static_cast<float>(top), static_cast<float>(width),
                            static_cast<float>(height)},
                           "",
                           std::make_shared<Photo>(scaled(*photo, width, height))});
        x += width + gap;
    }
    bottom_ = top + height;
}

void Sheet::save(const std::filesystem::path& file, Lettering& lettering) const {
    Photo out(width_, bottom_ + gap, paper);
    for (const Piece& piece : pieces_) {
        if (piece.photo) {
            out.paste(*piece.photo, piece.place);
        } else {
            lettering.write(out, piece.place, piece.caption);
        }
    }
    out.save(file);
}

}  // namespace mg::sheet
