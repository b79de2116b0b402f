#pragma once

#include <string>
#include <string_view>

class Harness;

// Runs one line of the language in docs/drive.md, and returns its answer as one line of JSON:
// {"ok":true,"value":…} or {"ok":false,"error":"…"}.
std::string RunCommand(Harness& harness, std::string_view line);
