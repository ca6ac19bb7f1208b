// Locale files: the key/text table of a language file.

#include "tests/fuzz/FuzzSupport.h"

#include "game/ui/Locale.h"

#include <string>
#include <unordered_map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    std::unordered_map<std::string, std::string> table;
    Locale::ParseTable(fuzz::Text(data, size), table);
    return 0;
}
