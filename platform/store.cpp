#include "platform/store.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/pack.h"

namespace mg {
namespace {

using Json = nlohmann::json;

Json jsonOf(const Store::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    const double* number = std::get_if<double>(&value);
    if (!number) return nullptr;
    const bool whole = *number == std::floor(*number) && std::abs(*number) < 1e15;
    return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
}

/// True once the text is on the disk itself, not merely in a cache.
bool writeThrough(const std::filesystem::path& file, const std::string& text) {
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    return out && std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() &&
           std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
}

/// The beginning of a draft's name, which ends with the number of the process that writes it.
std::string draftStem(const std::filesystem::path& file) {
    return file.filename().string() + ".new";
}

/// A game that was killed while it wrote leaves its draft behind; that of a game still running is its own.
void clearDrafts(const std::filesystem::path& file) {
    const std::string stem = draftStem(file);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        pid_t pid = 0;
        if (!name.starts_with(stem)) continue;
        const auto [last, fault] = std::from_chars(name.data() + stem.size(), name.data() + name.size(), pid);
        if (fault != std::errc{} || last != name.data() + name.size() || pid <= 0) continue;
        if (std::error_code kept; kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry->path(), kept);
    }
}

}  // namespace

Store::Store(const std::filesystem::path& folder, const std::string& name, Log log)
    : file_(folder / (name + ".json")), log_(std::move(log)) {
    clearDrafts(file_);
    if (std::error_code error; !std::filesystem::exists(file_, error)) return;
    try {
        // Copying and printing JSON recurse, so deep nesting, which no store of ours has, is refused.
        const auto shallow = [](int depth, Json::parse_event_t, const Json&) {
            return depth < 32 ? true : throw LoadError("nested too deeply");
        };
        const auto stored = Json::parse(readFile(file_), shallow).get<Json::object_t>();
        for (const auto& [key, value] : stored) texts_[key] = value.dump();
    } catch (const std::exception&) {
        keepAside();
    }
}

void Store::keepAside() {
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file_.string() + ".damaged" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, error);
    writable_ = !error;
    log_("The store cannot be read; it is " + (error ? "left as it is" : "kept as " + aside));
}

std::optional<Store::Value> Store::get(const std::string& key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return std::nullopt;
    const Json value = Json::parse(found->second);
    if (value.is_null()) return None{};
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    log_("The stored " + key + " is neither a number nor a flag");
    return std::nullopt;
}

void Store::set(const std::string& key, const Value& value) {
    const std::string text = jsonOf(value).dump();
    if (std::exchange(texts_[key], text) != text) unsaved_ = true;
}

void Store::flush() {
    if (!unsaved_) return;
    Json all = Json::object();
    for (const auto& [key, text] : texts_) all[key] = Json::parse(text);

    // A draft of its own for each process, so that two running games cannot mix their writes.
    const std::filesystem::path draft = file_.parent_path() / (draftStem(file_) + std::to_string(getpid()));
    std::error_code error;
    if (writable_ && writeThrough(draft, all.dump(1) + '\n')) {
        std::filesystem::rename(draft, file_, error);
        unsaved_ = static_cast<bool>(error);
    }
    if (!unsaved_) return;
    std::filesystem::remove(draft, error);
    log_("The store cannot be written to " + file_.string());
}

}  // namespace mg
