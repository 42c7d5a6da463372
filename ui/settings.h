#pragma once
// The settings file "MEWSTER.INI": plain INI text, keys case-insensitive,
// every write goes straight to the file.

#include <functional>
#include <string>
#include <string_view>

namespace pawlodge {

inline constexpr const char* kSettingsSection = "PawLodge";

class Settings {
public:
    explicit Settings(std::string path);
    const std::string& Path() const { return path_; }

    // The value, or `fallback` when the key (or the file) is absent.
    std::string Get(std::string_view key, std::string_view fallback = "",
                    std::string_view section = kSettingsSection) const;
    // Writes the file at once; other sections and keys are kept as they are.
    bool Set(std::string_view key, std::string_view value,
             std::string_view section = kSettingsSection);

    // Told of every write (the robot's transcript lists them).
    std::function<void(std::string_view key, std::string_view value)> onWrite;

private:
    std::string path_;
};

// PAWLODGE_INI, else $XDG_CONFIG_HOME/pawlodge/MEWSTER.INI (~/.config when unset).
std::string DefaultSettingsPath();

}  // namespace pawlodge
