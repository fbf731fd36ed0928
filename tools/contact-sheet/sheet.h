// Laying pictures out on a sheet, each under a caption strip lettered from the shell's own alphabet.
#pragma once

#include "platform/pack.h"
#include "platform/sdl/camera.h"

namespace mg::sheet {

using sdl::Photo;

/// Photo pixels per stage unit, as the camera takes them.
inline constexpr int pixelsPerUnit = 2;

/// The part of the photo inside `box`, which is in pixels and is clipped to the photo.
Photo crop(const Photo& photo, Rect box);
/// The photo stretched to the size.
Photo scaled(const Photo& photo, int width, int height);

/// Sets short captions with the letters that the shell's pack bakes for the desktop's share sheet. Without
/// that pack there are no captions, and nothing else is missed.
class Lettering {
public:
    explicit Lettering(const std::filesystem::path& shellPack);
    Lettering(const Lettering&) = delete;

    /// Fills the strip and writes the text in it from the left, in light letters.
    void write(Photo& on, const Rect& strip, std::string_view text);

private:
    std::optional<Pack> pack_;
    sdl::Camera camera_;
};

/// A sheet that grows downwards as pictures are added, row by row.
class Sheet {
public:
    static constexpr int captionHeight = 28, gap = 6;

    explicit Sheet(int width = 1600) : width_(width) {}

    /// A caption across the sheet.
    void heading(std::string text);
    /// Pictures side by side, `columns` to a row, each as wide as a column and as high as its shape wants. An
    /// empty caption leaves out the strip.
    void grid(const std::vector<std::pair<std::string, const Photo*>>& pictures, int columns);
    /// Pictures in one row, each `height` high at its own shape, packed from the left and wrapped.
    void strip(const std::vector<const Photo*>& pictures, int height);

    bool empty() const { return pieces_.empty(); }
    void save(const std::filesystem::path& file, Lettering& lettering) const;

private:
    struct Piece {
        Rect place;
        std::string caption;  ///< with `photo` null, the piece is a caption strip
        std::shared_ptr<Photo> photo;
    };

    int width_;
    int bottom_ = 0;
    std::vector<Piece> pieces_;
};

}  // namespace mg::sheet
