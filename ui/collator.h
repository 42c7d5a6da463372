#pragma once
// Locale-aware ordering of names (Windows-1252 text).

#include <memory>
#include <string_view>

namespace pawlodge {

class Collator {
public:
    virtual ~Collator() = default;
    // <0, 0, >0 as a before, equal to, after b.
    virtual int Compare(std::string_view a, std::string_view b) const = 0;
};

// ICU collation: case is a secondary difference and punctuation (hyphen,
// apostrophe, full stop, blank) is ignored at the first level.
std::unique_ptr<Collator> MakeNameCollator();

}  // namespace pawlodge
