// Card names as the strategy tool reads them from its command line, on
// arbitrary bytes: a name is a card (1 to 52) or none, and only the card's
// own name, in either case and with its ten written "10" or "T", names it.

#include "fuzz/FuzzSupport.h"
#include "rules/mdlCards.h"

#include <cctype>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const int16_t card = ParseCardName(name);
    if (card == 0) return 0;
    FUZZ_CHECK(card >= 1 && card <= PlayingCards);
    const std::string own = CardName(card);
    FUZZ_CHECK(ParseCardName(own) == card);
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string typed = lower(name);
    FUZZ_CHECK(typed == lower(own) || (own[0] == 'T' && typed == "10" + lower(own.substr(1))));
    return 0;
}
