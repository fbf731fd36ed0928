// Layout: a Header, the index as deflated MessagePack, then every blob once.
#include "platform/pack.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace mg {

using nlohmann::json;

static void to_json(json& out, Point p) {
    out = {p.x, p.y};
}

static void from_json(const json& in, Point& p) {
    p = {in.at(0), in.at(1)};
}

static void to_json(json& out, const Rect& r) {
    out = {r.x, r.y, r.w, r.h};
}

static void from_json(const json& in, Rect& r) {
    r = {in.at(0), in.at(1), in.at(2), in.at(3)};
}

namespace {

struct Header {
    std::array<char, 8> magic{'M', 'G', 'P', 'A', 'C', 'K', '0', '2'};
    std::uint64_t checksum = 0;
    std::uint64_t indexSize = 0, inflatedSize = 0;
};

std::uint64_t hashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

std::string deflated(const std::vector<Bytef>& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, bytes.data(), bytes.size());
    return out.substr(0, size);
}

std::vector<Bytef> inflated(std::string_view bytes, uLongf size) {
    constexpr uLongf bestRatio = 1032;
    std::vector<Bytef> out(std::min(size, bytes.size() * bestRatio));
    if (out.size() != size ||
        uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK) {
        throw LoadError("the index cannot be inflated");
    }
    return out;
}

/// Reading MessagePack recurses, so an index nested far deeper than any drawing is refused before it is read.
class Shallow : public json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth_ < limit; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_ < limit; }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    static constexpr int limit = 1000;
    int depth_ = 0;
};

json indexOf(const std::vector<Bytef>& packed) {
    Shallow shallow;
    if (!json::sax_parse(packed, &shallow, json::input_format_t::msgpack))
        throw LoadError("the index is malformed");
    return json::from_msgpack(packed);
}

/// The one list of the plain fields, for both directions.
void plainFields(auto& art, auto visit) {
    visit("name", art.name);
    visit("label", art.label);
    visit("covers", art.covers);
    visit("at", art.at);
    visit("frames", art.frames);
    visit("loops", art.loops);
    visit("present", art.present);
    visit("hidden", art.hidden);
    visit("cover", art.cover);
    visit("additive", art.additive);
    visit("copy", art.copy);
}

class Writer {
public:
    json write(const Blob& blob) {
        const auto [place, isNew] = offsets_.try_emplace(blob.id, blobs_.size());
        if (isNew) blobs_ += blob.bytes;
        return {blob.id, place->second, blob.bytes.size()};
    }

    json write(const Picture& picture) {
        return {write(picture.image), picture.box, picture.solid, picture.opaque};
    }

    json write(const Art& art) {
        json out = json::object();
        plainFields(art, [&]<class T>(const char* key, const T& value) {
            if (value != T{}) out[key] = value;
        });
        if (!art.poses.empty()) {
            std::vector<std::uint8_t> raw(art.poses.size() * sizeof(Pose));
            std::memcpy(raw.data(), art.poses.data(), raw.size());
            out["poses"] = json::binary(std::move(raw));
        }
        if (art.area) out["area"] = *art.area;
        if (art.window) out["window"] = *art.window;
        if (art.picture) out["picture"] = write(*art.picture);
        if (art.digits) {
            out["advance"] = art.digits->advance;
            out["anchor"] = art.digits->anchor;
            for (const Picture& glyph : art.digits->glyphs) out["glyphs"].push_back(write(glyph));
        }
        for (const Art& child : art.children) out["children"].push_back(write(child));
        return out;
    }

    const std::string& blobs() const { return blobs_; }

private:
    std::map<std::uint64_t, std::size_t> offsets_;
    std::string blobs_;
};

struct Reader {
    std::shared_ptr<const std::string> file;
    std::string_view blobs;

    Blob blob(const json& in) const { return {in.at(0), file, blobs.substr(in.at(1), in.at(2))}; }
    Picture picture(const json& in) const { return {blob(in.at(0)), in.at(1), in.at(2), in.at(3)}; }

    Art art(const json& in) const {
        Art out;
        plainFields(out, [&](const char* key, auto& value) {
            if (const auto found = in.find(key); found != in.end()) found->get_to(value);
        });
        if (in.contains("poses")) {
            const auto& raw = in["poses"].get_binary();
            out.poses.resize(raw.size() / sizeof(Pose));
            std::memcpy(out.poses.data(), raw.data(), out.poses.size() * sizeof(Pose));
        }
        if (in.contains("area")) out.area = in["area"].get<Rect>();
        if (in.contains("window")) out.window = in["window"].get<Rect>();
        if (in.contains("picture")) out.picture = picture(in["picture"]);
        if (in.contains("glyphs")) {
            out.digits = Digits{.advance = in.at("advance"), .anchor = in.at("anchor")};
            for (const json& glyph : in["glyphs"]) out.digits->glyphs.push_back(picture(glyph));
        }
        if (in.contains("children")) {
            for (const json& child : in["children"]) out.children.push_back(art(child));
        }
        return out;
    }
};

const auto& entry(const auto& table, std::string_view name, const std::string& kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("the pack has no " + kind + " " + std::string(name));
    return found->second;
}

}  // namespace

Blob Blob::of(std::string bytes) {
    auto file = std::make_shared<const std::string>(std::move(bytes));
    return {hashOf(*file), file, *file};
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError("cannot read " + file.string());
    std::ostringstream all;
    all << in.rdbuf();
    return std::move(all).str();
}

Pack Pack::read(const std::filesystem::path& file) {
    const auto bytes = std::make_shared<const std::string>(readFile(file));
    const auto damaged = [&] { return LoadError(file.string() + " is damaged"); };
    Header header;
    if (bytes->size() < sizeof header) throw damaged();
    std::memcpy(&header, bytes->data(), sizeof header);
    const std::string_view body = std::string_view(*bytes).substr(sizeof header);
    if (header.magic != Header{}.magic || header.checksum != hashOf(body)) throw damaged();

    try {
        const Reader reader{bytes, body.substr(header.indexSize)};
        const json index = indexOf(inflated(body.substr(0, header.indexSize), header.inflatedSize));
        Pack pack{.module = index.at("module")};
        for (const auto& [name, art] : index.at("scenes").items()) pack.scenes[name] = reader.art(art);
        for (const auto& [name, blob] : index.at("sounds").items()) pack.sounds[name] = reader.blob(blob);
        return pack;
    } catch (const std::exception&) {
        throw damaged();
    }
}

std::string Pack::bytes() const {
    Writer writer;
    json index{{"module", module}, {"scenes", json::object()}, {"sounds", json::object()}};
    for (const auto& [name, art] : scenes) index["scenes"][name] = writer.write(art);
    for (const auto& [name, blob] : sounds) index["sounds"][name] = writer.write(blob);

    const std::vector<Bytef> packed = json::to_msgpack(index);
    std::string body = deflated(packed);
    Header header{.indexSize = body.size(), .inflatedSize = packed.size()};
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
