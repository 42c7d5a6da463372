#pragma once
// Splits one script line into bare words and strings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/robot/script.h"

namespace pawlodge::robot {

struct LexResult {
    std::vector<Token> tokens;
    std::optional<std::string> error;
};

// Blanks and a line end's carriage return off both ends.
std::string_view TrimBlanks(std::string_view line);

LexResult LexLine(std::string_view line, const ScriptVariables& variables);

}  // namespace pawlodge::robot
