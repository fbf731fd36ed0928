#include "platform/pack.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>

#include "../scratch_folder.h"

namespace mg {
namespace {

/// The head of a pack file: a magic word, the hash of all that follows, and the sizes of the index.
struct Head {
    std::array<char, 8> magic;
    std::uint64_t checksum, indexSize, inflatedSize;
};

Head headOf(const std::string& bytes) {
    Head head{};
    std::memcpy(&head, bytes.data(), sizeof head);
    return head;
}

/// The same file with its hash made good again, as if it had been baked so.
std::string resigned(std::string bytes, std::optional<Head> head = {}) {
    Head fixed = head.value_or(headOf(bytes));
    fixed.checksum = std::hash<std::string_view>{}(std::string_view(bytes).substr(sizeof fixed));
    std::memcpy(bytes.data(), &fixed, sizeof fixed);
    return bytes;
}

/// A pack whose index is `index`, deflated, followed by the blobs of `pack`.
std::string withIndex(const std::string& pack, const std::string& index) {
    Head head = headOf(pack);
    const std::string blobs = pack.substr(sizeof head + head.indexSize);
    uLongf size = compressBound(index.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(index.data()),
             index.size());
    packed.resize(size);
    head.indexSize = size;
    head.inflatedSize = index.size();
    return resigned(std::string(sizeof head, '\0') + packed + blobs, head);
}

struct PackTest : testing::Test {
    ScratchFolder folder;
    std::string good;

    PackTest() {
        Art room{.name = "room", .frames = 2, .poses = {Pose{}, Pose{}}, .present = {true, false}};
        room.picture = Picture{.image = Blob::of("pixels"), .box = {1, 2, 3, 4}};
        Art door{.name = "door", .at = {5, 6}, .area = Rect{0, 0, 44, 44}};
        door.children.push_back(Art{.name = "knob", .picture = room.picture});
        room.children.push_back(door);
        Pack pack{.module = 7};
        pack.scenes["img1"] = room;
        pack.sounds["creak"] = Blob::of("sound");
        good = pack.bytes();
    }

    /// Reading either gives a pack or refuses with LoadError; anything else fails the test.
    bool reads(const std::string& bytes) {
        folder.write("level1.pack", bytes);
        try {
            Pack::read(folder.path / "level1.pack");
            return true;
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find("is damaged"), std::string::npos) << error.what();
            return false;
        }
    }
};

TEST_F(PackTest, AGoodPackReadsBack) {
    folder.write("level1.pack", good);
    const Pack pack = Pack::read(folder.path / "level1.pack");
    EXPECT_EQ(pack.module, 7U);
    EXPECT_EQ(pack.scene("img1").children.at(0).children.at(0).picture->image.bytes, "pixels");
    EXPECT_EQ(pack.scene("img1").present, (std::vector<bool>{true, false}));
    EXPECT_EQ(pack.sound("creak").bytes, "sound");
}

TEST_F(PackTest, AnyCutOrFlippedByteIsRefused) {
    std::mt19937 dice(1);
    for (std::size_t size = 0; size < good.size(); size += 1 + good.size() / 97) {
        EXPECT_FALSE(reads(good.substr(0, size))) << "cut to " << size;
    }
    for (int flip = 0; flip < 100; ++flip) {
        std::string bytes = good;
        bytes[dice() % bytes.size()] ^= static_cast<char>(1 << dice() % 8);
        EXPECT_FALSE(reads(bytes)) << "flip " << flip;
    }
}

// What the hash cannot catch: a file that was written wrong in the first place.
TEST_F(PackTest, AWellSignedPackWithBadContentsIsRefusedAndNeverCrashes) {
    std::mt19937 dice(2);
    for (int flip = 0; flip < 150; ++flip) {
        std::string bytes = good;
        for (int n = 0; n < 1 + flip % 4; ++n)
            bytes[dice() % bytes.size()] ^= static_cast<char>(1 << dice() % 8);
        reads(resigned(bytes));
    }
    const Head head = headOf(good);
    for (const std::uint64_t size : {std::uint64_t{0}, std::uint64_t{1} << 62, ~std::uint64_t{0}}) {
        Head lying = head;
        lying.indexSize = size;
        EXPECT_FALSE(reads(resigned(good, lying))) << "index of " << size;
        lying = head;
        lying.inflatedSize = size;
        EXPECT_FALSE(reads(resigned(good, lying))) << "inflated to " << size;
    }
    // The index cut short anywhere.
    const Head good_head = headOf(good);
    uLongf size = good_head.inflatedSize;
    std::string index(size, '\0');
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(index.data()), &size,
                         reinterpret_cast<const Bytef*>(good.data() + sizeof(Head)), good_head.indexSize),
              Z_OK);
    EXPECT_TRUE(reads(withIndex(good, index)));
    for (std::size_t cut = 0; cut < index.size(); ++cut) {
        EXPECT_FALSE(reads(withIndex(good, index.substr(0, cut)))) << "index cut to " << cut;
    }
    EXPECT_FALSE(reads(withIndex(good, index + '\0')));
    // A sound that lies outside the file: module 7, no scenes, one sound "s" with id 1, a million bytes in,
    // five long.
    const std::string module("\x07\0\0\0\0\0\0\0", 8), id("\x01\0\0\0\0\0\0\0", 8);
    const std::string outside = module + '\0' + "\x01\x01s" + id + "\xc0\x84\x3d\x05";
    EXPECT_FALSE(reads(withIndex(good, outside)));
    EXPECT_TRUE(reads(withIndex(good, module + '\0' + "\x01\x01s" + id + std::string("\0\x05", 2))));
    // A scene nested a hundred thousand deep, which no drawing is: each a plain node with one child.
    const std::string plainNode(3 + 8 + 4 + 1 + 1 + 1, '\0');
    const auto nested = [&](int depth) {
        std::string out = module + "\x01\x01" + "a";
        for (int n = 0; n < depth; ++n) out += plainNode + '\x01';
        return out + plainNode + '\0' + '\0';
    };
    EXPECT_TRUE(reads(withIndex(good, nested(10))));
    EXPECT_FALSE(reads(withIndex(good, nested(100'000))));
}

}  // namespace
}  // namespace mg
