// Gathers all that is wrong with a level, so that it can be mended in one go.
#pragma once

#include <map>
#include <string>

namespace mg {

class Faults {
public:
    /// The same fault met again, perhaps with other measurements, is not listed again.
    void add(const std::string& scene, const std::string& fault, const std::string& measurements = {}) {
        faults_.emplace(scene + ": " + fault, measurements);
    }

    /// One line for each, or nothing.
    std::string report(const std::string& level) const {
        std::string text;
        for (const auto& [fault, measurements] : faults_) {
            text.append(level).append(1, ' ').append(fault);
            if (!measurements.empty()) text.append("  ").append(measurements);
            text += '\n';
        }
        return text;
    }

private:
    std::map<std::string, std::string> faults_;
};

}  // namespace mg
