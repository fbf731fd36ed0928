// Layout: a Header, the index as deflated plain binary (see Writer), then every blob once.
#include "platform/pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <bit>
#include <cstring>
#include <fstream>

namespace mg {
namespace {

// Copied to and from the file as raw memory, so the order and size of its fields are part of the
// format. The checksum covers what follows the header, not the header itself.
struct Header {
    std::array<char, 8> magic{'M', 'G', 'P', 'A', 'C', 'K', '0', '3'};
    std::uint64_t checksum = 0;
    std::uint64_t indexSize = 0, inflatedSize = 0;
};

// These values are stored in packs, and std::hash may differ between standard libraries, so what
// writes a pack and what reads it must agree on it.
std::uint64_t hashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

std::string deflated(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return out.substr(0, size);
}

std::string inflated(std::string_view bytes, uLongf size) {
    constexpr uLongf bestRatio = 1032;
    // Deflate cannot shrink data by more than about 1032 to 1, so a damaged header cannot ask for
    // a huge buffer: 100 deflated bytes may claim at most 103200. A larger claim leaves out.size()
    // below size and is refused.
    std::string out(std::min(size, bytes.size() * bestRatio), '\0');
    if (out.size() != size ||
        uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK) {
        throw LoadError("the index cannot be inflated");
    }
    return out;
}

/// The one list of the plain fields, for both directions.
void plainFields(auto& art, auto visit) {
    visit(art.name);
    visit(art.label);
    visit(art.covers);
    visit(art.at);
    visit(art.frames);
    visit(art.present);
}

/// Art's switches and which of its optional parts follow, as bits of one number.
struct Has {
    // The bit numbers are stored in packs, so changing one changes the meaning of existing files.
    static constexpr std::uint32_t loops = 1U << 0U;
    static constexpr std::uint32_t hidden = 1U << 1U;
    static constexpr std::uint32_t cover = 1U << 2U;
    static constexpr std::uint32_t additive = 1U << 3U;
    static constexpr std::uint32_t copy = 1U << 4U;
    static constexpr std::uint32_t area = 1U << 5U;
    static constexpr std::uint32_t window = 1U << 6U;
    static constexpr std::uint32_t picture = 1U << 7U;
    static constexpr std::uint32_t digits = 1U << 8U;
};

// Writer's visitor takes each switch by value to collect bits; Reader's takes it by reference and
// sets it.
void switches(auto& art, auto visit) {
    visit(Has::loops, art.loops);
    visit(Has::hidden, art.hidden);
    visit(Has::cover, art.cover);
    visit(Has::additive, art.additive);
    visit(Has::copy, art.copy);
}

/// Counts and sizes are written in seven-bit groups, low first; other numbers in their own four or eight
/// bytes, little-endian; a string is its size and its bytes; a list its count and its items.
class Writer {
public:
    // 300 becomes 0xAC 0x02: its low seven bits are 44, with the top bit set because more follows,
    // then 300 >> 7 = 2.
    void count(std::uint64_t value) {
        for (; value >= 0x80U; value >>= 7U) index_ += static_cast<char>((value & 0x7FU) | 0x80U);
        index_ += static_cast<char>(value);
    }
    void word(std::uint64_t value) { raw(&value, sizeof value); }
    void write(float value) { raw(&value, sizeof value); }
    void write(int value) { raw(&value, sizeof value); }
    void write(Point p) { write(p.x), write(p.y); }
    void write(const Rect& r) { write(r.x), write(r.y), write(r.w), write(r.h); }
    void write(std::string_view text) {
        count(text.size());
        index_ += text;
    }
    void write(const std::vector<bool>& bits) {
        count(bits.size());
        for (const bool bit : bits) index_ += static_cast<char>(bit);
    }

    void write(const Blob& blob) {
        // A blob's id stands for its contents. The first one with an id is appended at the current
        // end, and later ones reuse its offset: after 100-byte A and then B, a second A again
        // writes offset 0.
        const auto [place, isNew] = offsets_.try_emplace(blob.id, blobs_.size());
        if (isNew) blobs_ += blob.bytes;
        word(blob.id);
        count(place->second);
        count(blob.bytes.size());
    }

    void write(const Picture& picture) {
        write(picture.image);
        write(picture.box);
        write(picture.solid);
        index_ += static_cast<char>(picture.opaque);
    }

    // Reader::art must take the parts in just this order. The switches go ahead of the optional
    // parts, since they tell the reader which of them follow.
    void write(const Art& art) {
        plainFields(art, [&](const auto& value) { write(value); });
        std::uint32_t has = 0;
        switches(art, [&](std::uint32_t bit, bool on) { has |= on ? bit : 0; });
        has |= (art.area ? Has::area : 0) | (art.window ? Has::window : 0) |
               (art.picture ? Has::picture : 0) | (art.digits ? Has::digits : 0);
        count(has);
        count(art.poses.size());
        // Poses go out as a memory image, so Pose must stay trivially copyable and its layout is
        // part of the format.
        raw(art.poses.data(), art.poses.size() * sizeof(Pose));
        if (art.area) write(*art.area);
        if (art.window) write(*art.window);
        if (art.picture) write(*art.picture);
        if (art.digits) {
            write(art.digits->advance);
            write(art.digits->anchor);
            count(art.digits->glyphs.size());
            for (const Picture& glyph : art.digits->glyphs) write(glyph);
        }
        count(art.children.size());
        for (const Art& child : art.children) write(child);
    }

    const std::string& index() const { return index_; }
    const std::string& blobs() const { return blobs_; }

private:
    static_assert(std::endian::native == std::endian::little, "packs are little-endian");
    void raw(const void* bytes, std::size_t size) { index_.append(static_cast<const char*>(bytes), size); }

    std::map<std::uint64_t, std::size_t> offsets_;
    std::string index_, blobs_;
};

/// Reads what Writer wrote straight into the drawings, and refuses anything that runs past its end, points
/// outside the file or is nested far deeper than any drawing.
class Reader {
public:
    // The index is only viewed, so it must outlive the reader. Blobs view the file's own bytes and
    // carry a share in file to keep them alive.
    Reader(std::shared_ptr<const void> file, std::string_view blobs, std::string_view index)
        : file_(std::move(file)), blobs_(blobs), rest_(index) {}

    bool done() const { return rest_.empty(); }

    std::uint64_t count() {
        std::uint64_t value = 0;
        // Ten groups at most, the last at shift 63. 0xAC 0x02 gives 44 + (2 << 7) = 300.
        for (unsigned shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<std::uint8_t>(take(1)[0]);
            value |= static_cast<std::uint64_t>(byte & 0x7FU) << shift;
            if ((byte & 0x80U) == 0) return value;
        }
        throw LoadError("a number is too long");
    }
    /// A count of things of at least `least` bytes each, which must fit in what is left.
    std::size_t count(std::size_t least) {
        const std::uint64_t n = count();
        // Checked before anything is allocated: with 10 bytes left and items of at least 4, a
        // count of 3 is refused, as 10 / 4 = 2. The division also avoids the overflow that n *
        // least could have.
        if (n > rest_.size() / std::max<std::size_t>(least, 1))
            throw LoadError("a count runs past the index");
        return n;
    }
    std::uint64_t word() { return rawRead<std::uint64_t>(); }
    void read(float& value) { value = rawRead<float>(); }
    void read(int& value) { value = rawRead<int>(); }
    void read(Point& p) { read(p.x), read(p.y); }
    void read(Rect& r) { read(r.x), read(r.y), read(r.w), read(r.h); }
    void read(std::string& text) { text = take(count(1)); }
    void read(std::vector<bool>& bits) {
        const std::string_view bytes = take(count(1));
        bits.assign(bytes.begin(), bytes.end());
    }

    Blob blob() {
        Blob out{.id = word(), .file = file_};
        const std::uint64_t offset = count(), size = count();
        // Subtracting avoids an overflow in offset + size. With 100 bytes of blobs, offset 90 and
        // size 20 fail, as only 10 remain.
        if (offset > blobs_.size() || size > blobs_.size() - offset) throw LoadError("a blob lies outside");
        out.bytes = blobs_.substr(offset, size);
        return out;
    }

    Picture picture() {
        Picture out{.image = blob()};
        read(out.box);
        read(out.solid);
        out.opaque = take(1)[0] != 0;
        return out;
    }

    Art art(int depth = 0) {
        // Each level of nesting is a call of this method, so the limit keeps a damaged index from
        // using up the stack.
        if (depth > deepest) throw LoadError("the index is nested too deep");
        Art out;
        plainFields(out, [&](auto& value) { read(value); });
        const std::uint64_t has = count();
        switches(out, [&](std::uint32_t bit, bool& on) { on = (has & bit) != 0; });
        out.poses.resize(count(sizeof(Pose)));
        const std::string_view poses = take(out.poses.size() * sizeof(Pose));
        // memcpy must not be given a null pointer, which an empty vector's data() may be, even for
        // zero bytes.
        if (!poses.empty()) std::memcpy(out.poses.data(), poses.data(), poses.size());
        if ((has & Has::area) != 0) read(out.area.emplace());
        if ((has & Has::window) != 0) read(out.window.emplace());
        if ((has & Has::picture) != 0) out.picture = picture();
        if ((has & Has::digits) != 0) {
            Digits& digits = out.digits.emplace();
            read(digits.advance);
            read(digits.anchor);
            digits.glyphs.resize(count(1));
            for (Picture& glyph : digits.glyphs) glyph = picture();
        }
        // Each child takes at least one byte of index, which is what makes count(1) a valid bound.
        out.children.resize(count(1));
        for (Art& child : out.children) child = art(depth + 1);
        return out;
    }

private:
    static constexpr int deepest = 1000;

    // Every read of the index comes through here, so this is the one check of its end. The view it
    // returns is valid only while the index lives.
    std::string_view take(std::size_t size) {
        if (size > rest_.size()) throw LoadError("the index is cut short");
        const std::string_view out = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return out;
    }
    template <class T>
    T rawRead() {
        T value;
        // The value may lie at an address unfit for its type, so it is copied rather than read in
        // place.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::shared_ptr<const void> file_;
    std::string_view blobs_, rest_;
};

const auto& entry(const auto& table, std::string_view name, const std::string& kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("the pack has no " + kind + " " + std::string(name));
    return found->second;
}

/// A file's bytes mapped into memory, filled in at once. A pack is megabytes, read before the first picture
/// can be shown, and mapped it is neither copied nor zeroed first. Packs are only ever replaced whole, by
/// renaming, so the file under a mapping does not change.
struct Mapping {
    const char* start = nullptr;
    std::size_t size = 0;

    explicit Mapping(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            // A constructor that throws gets no destructor call, so the descriptor is closed here.
            if (descriptor >= 0) close(descriptor);
            throw LoadError("cannot read " + file.string());
        }
        size = static_cast<std::size_t>(status.st_size);
        // mmap refuses a length of zero, so an empty file stays a null start with size 0, and
        // Pack::read rejects it as shorter than a header.
        void* mapped =
            size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        close(descriptor);
        if (mapped == MAP_FAILED) throw LoadError("cannot read " + file.string());
        start = static_cast<const char*>(mapped);
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() {
        if (start) munmap(const_cast<char*>(start), size);
    }

    std::string_view bytes() const { return {start, size}; }
};

}  // namespace

Blob Blob::of(std::string bytes) {
    // The view in the result points into this shared string, which the blob keeps alive.
    auto file = std::make_shared<const std::string>(std::move(bytes));
    return {hashOf(*file), file, *file};
}

std::string readFile(const std::filesystem::path& file) {
    // Opened at the end, so that tellg gives the size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw LoadError("cannot read " + file.string());
    // Read in one go, into a string of the right size.
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw LoadError("cannot read " + file.string());
    return bytes;
}

Pack Pack::read(const std::filesystem::path& file) {
    const auto mapping = std::make_shared<const Mapping>(file);
    const std::string_view bytes = mapping->bytes();
    const auto damaged = [&] { return LoadError(file.string() + " is damaged"); };
    Header header;
    if (bytes.size() < sizeof header) throw damaged();
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view body = bytes.substr(sizeof header);
    if (header.magic != Header{}.magic || header.checksum != hashOf(body)) throw damaged();

    try {
        // The checksum does not cover indexSize, so it may still be wrong here. substr then throws
        // std::out_of_range when it lies past the end of body, and the handler below reports that
        // as damage too.
        const std::string index = inflated(body.substr(0, header.indexSize), header.inflatedSize);
        Reader reader(mapping, body.substr(header.indexSize), index);
        Pack pack{.module = reader.word()};
        for (std::size_t n = reader.count(1); n > 0; --n) {
            std::string name;
            reader.read(name);
            // The right side is evaluated first, so the drawing is read before name is moved from.
            // A repeated name keeps the last drawing.
            pack.scenes[std::move(name)] = reader.art();
        }
        for (std::size_t n = reader.count(1); n > 0; --n) {
            std::string name;
            reader.read(name);
            pack.sounds[std::move(name)] = reader.blob();
        }
        if (!reader.done()) throw LoadError("the index goes on past its end");
        return pack;
    } catch (const std::exception&) {
        throw damaged();
    }
}

std::string Pack::bytes() const {
    Writer writer;
    writer.word(module);
    writer.count(scenes.size());
    for (const auto& [name, art] : scenes) {
        writer.write(std::string_view(name));
        writer.write(art);
    }
    writer.count(sounds.size());
    for (const auto& [name, blob] : sounds) {
        writer.write(std::string_view(name));
        writer.write(blob);
    }

    std::string body = deflated(writer.index());
    // body holds just the deflated index at this point; its size has to be taken before the blobs
    // are appended, and the checksum after.
    Header header{.indexSize = body.size(), .inflatedSize = writer.index().size()};
    body += writer.blobs();
    header.checksum = hashOf(body);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + body;
}

const Art& Pack::scene(std::string_view name) const {
    return entry(scenes, name, "scene");
}

const Blob& Pack::sound(std::string_view name) const {
    return entry(sounds, name, "sound");
}

}  // namespace mg
