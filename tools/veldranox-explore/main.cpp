// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "RandomSessions.h"
#include "ReplayScript.h"

namespace {

// Reads the command line and runs one of two modes: random sessions, or a search through the
// catalogue's plans one after another. Options are gathered first and checked against the mode
// once all are read, so their order does not matter. Both modes end in the same report when an
// invariant breaks, printed as a script that replays the path. The exit status is 0 when nothing
// broke, 1 for a broken invariant and 2 for a refused command line.
constexpr std::string_view kUsage = R"(usage: veldranox-explore [OPTIONS]
       veldranox-explore --random ACTIONS [--seed N] [--longest-session N]

Explores breadth-first the states of the hero sheet that clicks reach, checking every
invariant of the sheet in each, and prints how many states and transitions each part saw.
The race choice, the attack panel, the magic grid and each race's attributes are explored
whole; the whole sheet within the bounds below.

  --only TEXT          explore only the parts whose name contains TEXT
  --sheet-depth N      clicks from the start for the whole sheet (default 6)
  --sheet-states N     states for the whole sheet (default 200000)
  --every-balance      the attack panel at every balance, not only around the bounds
  --no-attributes      leave out the attributes over each race's budget (millions of states)

With --random, runs ACTIONS random clicks over fresh sheets instead, checking every invariant
after every click. The options of either mode are refused in the other, and an --only that
matches no part is refused: status 2.

On a broken invariant it prints the shortest path to it as a script for veldranox-script
and exits 1.
)";

// Takes the text only if the whole of it is a decimal number that fits 64 bits: "", "-1", "+5" and
// "12x" all fail. A failure may still have written to out, as "12x" leaves 12 there, so callers
// use out only after true.
bool Count(std::string_view text, std::uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Returns the exit status for its callers to pass on. The violation is printed twice, once as a
// plain line and once inside the script's comment, so that the script still tells what it shows
// when it is saved alone.
int Broken(const rules::Violation& v, const std::vector<std::string>& clicks,
           const std::string& what) {
    std::cout << "BROKEN " << v.invariant << ": " << v.detail << "\n"
              << explore::ReplayScript(clicks, what + " broke " + v.invariant + ": " + v.detail);
    return 1;
}

int RunRandom(std::uint64_t actions, std::uint64_t seed, std::uint64_t longest) {
    const auto start = std::chrono::steady_clock::now();
    // The cast of longest loses nothing, since main takes only values below 2^31.
    const explore::RandomResult r = explore::RunRandomSessions(
        {.seed = seed, .actions = actions, .longestSession = static_cast<std::uint32_t>(longest)});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The counts are 64-bit types whose underlying type differs between platforms, while %llu
    // needs exactly unsigned long long; hence the casts.
    std::printf("random sessions, seed %llu: %llu actions over %llu sheets in %.1f s\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(r.actions),
                static_cast<unsigned long long>(r.sessions), seconds);
    const explore::RandomReach& reach = r.reach;
    std::printf(
        "reached: %llu confirmations, %llu Troll refusals, %llu panel openings, %llu "
        "attacks bought,\n         %llu balances emptied and %llu sold back, %llu times "
        "the magic points spent\n",
        static_cast<unsigned long long>(reach.confirmations),
        static_cast<unsigned long long>(reach.trollRefusals),
        static_cast<unsigned long long>(reach.panelOpenings),
        static_cast<unsigned long long>(reach.attacksBought),
        static_cast<unsigned long long>(reach.balanceEmptied),
        static_cast<unsigned long long>(reach.soldBack),
        static_cast<unsigned long long>(reach.pointsSpent));
    if (r.failure) {
        // This follows printf output on the same stdout; the order holds because the C++ streams
        // stay synchronised with C stdio by default.
        std::cout << "shrunk " << r.failure->unshrunk << " clicks to " << r.failure->clicks.size()
                  << "\n";
        return Broken(r.failure->violation, r.failure->clicks,
                      "a random session (seed " + std::to_string(seed) + ")");
    }
    std::cout << "nothing broken\n";
    return 0;
}

int Refuse(const std::string& why) {
    std::cerr << "veldranox-explore: " << why << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    explore::CatalogueOptions options;
    // Left empty, it is found at position 0 of every name, so without --only the filter below
    // keeps every plan.
    std::string only;
    std::uint64_t random = 0;
    std::uint64_t seed = 1;
    std::uint64_t longest = 4000;
    // The options given that belong to one mode only: a run of the other mode would drop them
    // unheard, so they are refused instead.
    std::string_view searchOption;
    std::string_view randomOption;
    bool randomGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option with a value tests this before it reads argv[++i], so an option at the end
        // of the line falls through to the "bad argument" branch instead of reading past the
        // arguments.
        const bool hasValue = i + 1 < argc;
        std::uint64_t n = 0;
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--only" && hasValue) {
            only = argv[++i];
            searchOption = arg;
        } else if (arg == "--sheet-depth" && hasValue && Count(argv[++i], n)) {
            options.sheetDepth = n;
            searchOption = arg;
        } else if (arg == "--sheet-states" && hasValue && Count(argv[++i], n) && n > 0) {
            options.sheetStates = n;
            searchOption = arg;
        } else if (arg == "--every-balance") {
            options.everyBalance = true;
            searchOption = arg;
        } else if (arg == "--no-attributes") {
            options.attributes = false;
            searchOption = arg;
        } else if (arg == "--random" && hasValue && Count(argv[++i], n)) {
            // Zero is a well-formed number, so it gets its own message rather than the "bad
            // argument" one with the whole usage text.
            if (n == 0) return Refuse("--random needs a positive count of actions, not 0");
            random = n;
            randomGiven = true;
        } else if (arg == "--seed" && hasValue && Count(argv[++i], n)) {
            seed = n;
            randomOption = arg;
        } else if (arg == "--longest-session" && hasValue && Count(argv[++i], n) && n > 0 &&
                   n < (1u << 31)) {
            longest = n;
            randomOption = arg;
        } else {
            std::cerr << "veldranox-explore: bad argument '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    // Only the last option given of the other mode is named: "--random 5 --every-balance --only x"
    // complains about --only.
    if (randomGiven && !searchOption.empty()) {
        return Refuse(std::string(searchOption) + " does not apply with --random");
    }
    if (!randomGiven && !randomOption.empty()) {
        return Refuse(std::string(randomOption) + " applies only with --random");
    }
    if (randomGiven) return RunRandom(random, seed, longest);

    std::vector<explore::ExplorePlan> plans = explore::Catalogue(options);
    std::erase_if(plans, [&](const explore::ExplorePlan& plan) {
        return plan.name.find(only) == std::string::npos;
    });
    // A filter that leaves no plan would otherwise end with "nothing broken" and status 0 although
    // nothing was explored.
    if (plans.empty()) return Refuse("no part's name contains '" + only + "'");

    std::size_t states = 0;
    std::size_t transitions = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const explore::ExplorePlan& plan : plans) {
        const explore::ExploreResult r = explore::Explore(plan);
        std::printf("%-40s %9zu states %10zu transitions  depth %3zu%s\n", r.name.c_str(), r.states,
                    r.transitions, r.depth,
                    r.broken      ? "  BROKEN"
                    : r.exhausted ? ""
                                  : "  (bounded)");
        // A part can run long, so its line is pushed out before the next one starts, even when
        // stdout is a pipe or a file.
        std::fflush(stdout);
        // The first broken part ends the run: later plans are not explored and the totals are not
        // printed.
        if (r.broken) return Broken(r.broken->violation, r.broken->path, r.name);
        states += r.states;
        transitions += r.transitions;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-40s %9zu states %10zu transitions  in %.1f s, nothing broken\n", "in all",
                states, transitions, seconds);
    return 0;
}
