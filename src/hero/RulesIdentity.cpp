// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/RulesIdentity.h"

namespace hero {

// Equal numbers give the empty text; any other number is refused. With kRules at 1, rules 2 asks
// for a newer program, while 0 falls through to the last sentence.
std::string WhyRulesRefused(std::string_view subject, long long rules) {
    if (rules == kRules) return {};
    const std::string theirs = "les règles " + std::to_string(rules);
    const std::string ours = "(règles " + std::to_string(kRules) + ")";
    if (rules > kRules) {
        return std::string(subject) + " suit " + theirs +
               ", plus récentes que celles de ce programme " + ours +
               " : il faut une version plus récente de Veldranox";
    }
    return std::string(subject) + " suit " + theirs + ", que ce programme " + ours +
           " ne sait pas rejouer";
}

// Takes no number, since the caller has none that fits a variable, so only this program's own is
// printed.
std::string WhyNewerRulesRefused(std::string_view subject) {
    return std::string(subject) +
           " suit des règles plus récentes que celles de ce programme (règles " +
           std::to_string(kRules) + ") : il faut une version plus récente de Veldranox";
}

}  // namespace hero
