// quintalor-strategy: the exact strategy of the machine from the command line.

#include "strategy/tool/Commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace strategy::tool {
namespace {
constexpr const char* Program = "quintalor-strategy";

// Describes what main accepts, so a change to its commands or options has to be made here too.
constexpr const char* Usage =
    "Usage: quintalor-strategy [COMMAND [ARGUMENT...]]\n"
    "Exact strategy of the Quintalor video poker machine, per unit bet.\n"
    "\n"
    "Commands:\n"
    "  (none)             the pay table, its exact optimal return and each\n"
    "                     line's share of it\n"
    "  hand CARD x5       the 32 holds of a dealt hand, best first, with their\n"
    "                     exact values and how often each outcome comes up\n"
    "  chart              the strategy chart of the machine, and the return of\n"
    "                     a player who follows it strictly\n"
    "  chart CARD x5      the chart applied to a dealt hand: the line that\n"
    "                     decides it and the hold it keeps, beside the best hold\n"
    "  chart search       search the chart's order anew (seconds)\n"
    "  gamble             the double-up gamble's value per mode and guess limit,\n"
    "                     and the exact return of the whole game when every win\n"
    "                     is gambled, with its risk\n"
    "  bench              time the engine: one hand, the whole game from a cold\n"
    "                     start, the whole game after a change of the pay table\n"
    "\n"
    "Options:\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "  --                 end the options (before the command or after it)\n"
    "\n"
    "A CARD is a rank (2-9, T or 10, J, Q, K, A) and a suit (h, d, c, s), in\n"
    "either case: quintalor-strategy hand 9s Ts Js 2d 2c\n"
    "\n"
    "Exit status: 0 on success, 2 when the command line is wrong.\n";

// An argument as the messages show it: printable ASCII as it is and every
// other byte as \xNN, so that nothing typed reaches the terminal as a control
// sequence; a backslash is doubled so the quoting reads back unambiguously.
std::string Shown(const std::string& arg) {
    std::string shown;
    for (const char ch : arg) {
        // Plain char may be signed, in which case a byte such as 0xe9 would be negative, miss the
        // range tests and print as more than two hex digits.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += ch;
        } else {
            // Room for the backslash, the x, two digits and the terminating null. A tab, for
            // example, becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

// Returns the exit status, so a caller can report and leave in one statement. The message is
// passed as an argument and not as the format, so a percent sign in it prints as itself. Text
// typed by the user goes through Shown before it gets here.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", Program,
                 message.c_str(), Program);
    return 2;
}

// Five distinct cards for a command, or a usage error.
int Cards(const std::string& command, const std::vector<std::string>& args,
          void (*print)(const std::array<int16_t, 5>&)) {
    // The count is checked first because the loop below reads exactly five arguments.
    if (args.size() != 5)
        return UsageError(command + " takes five cards, " + std::to_string(args.size()) + " given");
    std::array<int16_t, 5> cards{};
    for (size_t i = 0; i < 5; ++i) {
        cards[i] = ParseCardName(args[i]);
        // Zero is no card number and marks a name that could not be read.
        if (!cards[i]) return UsageError("not a card: '" + Shown(args[i]) + "'");
        // Compares card numbers rather than spellings, so one card written in two ways is still
        // found twice.
        for (size_t j = 0; j < i; ++j)
            if (cards[j] == cards[i]) return UsageError("card given twice: " + Shown(args[i]));
    }
    // Reached only with five distinct cards, which the engine needs for meaningful values.
    print(cards);
    return 0;
}
} // namespace
} // namespace strategy::tool

int main(int argc, char** argv) {
    using namespace strategy::tool;
    std::vector<std::string> args(argv + 1, argv + argc);
    // The first "--" ends the options, before the command or after it; what
    // follows it is never an option.
    const auto end = std::find(args.begin(), args.end(), std::string("--"));
    // Kept as an index because the erase below invalidates the iterators. It counts the arguments
    // before "--", or all of them when there is none.
    const auto optionsEnd = end - args.begin();
    // Looks at every argument before "--", so "hand -h" shows the help instead of complaining
    // about cards. The first of these options found decides.
    for (auto a = args.begin(); a != end; ++a) {
        if (*a == "-h" || *a == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (*a == "-V" || *a == "--version") {
            std::printf("%s %s\n", Program, QUINTALOR_VERSION);
            return 0;
        }
    }
    // Only the first "--" is removed; a second one stays as an ordinary argument.
    if (end != args.end()) args.erase(end);
    // Also the case when "--" was the only argument.
    if (args.empty()) {
        PrintPayTable();
        return 0;
    }
    const std::string command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "hand") return Cards(command, rest, PrintHand);
    // Has to come before the test for cards, which would take "search" as one card where five are
    // needed.
    if (command == "chart" && rest.size() == 1 && rest[0] == "search") {
        PrintChartSearch();
        return 0;
    }
    // A bare "chart" passes on to the commands without arguments below.
    if (command == "chart" && !rest.empty()) return Cards(command, rest, PrintChartHand);
    // With "--" in first place optionsEnd is 0, so "-- -x" is reported as an unknown command
    // rather than an option. A lone "-" also counts as a command.
    if (optionsEnd > 0 && command.size() > 1 && command[0] == '-')
        return UsageError("unknown option: " + Shown(command));
    if (command != "chart" && command != "gamble" && command != "bench")
        return UsageError("unknown command: '" + Shown(command) + "'");
    // From here the command is one of the three names tested above, so exactly one of the reports
    // below runs.
    if (!rest.empty()) return UsageError(Shown(command) + " takes no arguments");
    if (command == "chart") PrintChart();
    if (command == "gamble") PrintGamble();
    if (command == "bench") PrintBench();
    return 0;
}
