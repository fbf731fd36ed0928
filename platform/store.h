// A small key-value store on the device: one flat JSON object in one file.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace mg {

/// Nothing here throws: whatever goes wrong is one line in the log.
class Store {
public:
    using None = std::monostate;
    using Value = std::variant<None, bool, double>;
    using Log = std::function<void(const std::string&)>;

    /// Opens `name`.json in the folder. A file that cannot be understood is kept aside under another name.
    Store(const std::filesystem::path& folder, const std::string& name, Log log);

    /// Nothing for a key that is missing or holds what no Value can.
    std::optional<Value> get(const std::string& key) const;
    void set(const std::string& key, const Value& value);
    /// Writes all that was set as one change: the file is at any moment wholly old or wholly new.
    void flush();

private:
    void keepAside();

    std::filesystem::path file_;
    Log log_;
    std::map<std::string, std::string> texts_;  ///< as JSON, so that keys unknown to the game survive
    bool unsaved_ = false;
    bool writable_ = true;
};

}  // namespace mg
