#pragma once
// Which sound file plays for a clip name: data/sounds.json,
//
//   {"clips": {"AudioClip_CashPick": "/usr/share/sounds/freedesktop/stereo/complete.oga"}}
//
// A relative path is taken from the data folder. No audio library is needed: tests read the bank
// without a sound device.

#include <string>
#include <unordered_map>

namespace engine {

class SoundBank {
public:
    // Reads the mapping. Returns false with `error` set when the file is missing or not JSON of that
    // shape (the bank stays as it was); entries that are not texts are skipped and named in
    // `problems`.
    bool Load(const std::string& path, const std::string& dataFolder, std::string& error,
              std::string* problems = nullptr);

    // The file of `clip`; null when the bank has no entry.
    const std::string* Find(const std::string& clip) const;
    const std::unordered_map<std::string, std::string>& clips() const { return files_; }

private:
    std::unordered_map<std::string, std::string> files_;
};

} // namespace engine
