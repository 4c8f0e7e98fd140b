// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "hero/AttackRoll.h"
#include "hero/HeroSession.h"
#include "hero/PlayerWords.h"
#include "model/HandlerObserver.h"
#include "rules/shell/Program.h"

namespace script {

// The headless front end: reads user actions, one a line, hands them to the program exactly as
// the windows would, and writes what happens as JSON lines.
class ScriptDriver final : public rules::shell::Host, public model::HandlerObserver {
public:
    // Lines longer than this are refused whole; the rest of such a line is skipped unread.
    // The longest notes fit, escaped: every character four bytes of UTF-8.
    static constexpr std::size_t kMaxLine = 64 * 1024;
    static_assert(kMaxLine >= sizeof("notes ") + 4 * hero::kMaxNotesCharacters);

    ScriptDriver(std::ostream& out, std::ostream& err);

    // With files off, `save` and `open` are refused: a fuzzer driving the commands must not
    // write wherever its input points.
    void AllowFiles(bool allow) { filesAllowed_ = allow; }
    // Makes `roll` throw the same dice on every run with the same seed.
    void SeedRolls(std::uint64_t seed) { roller_ = hero::DiceRoller(seed); }

    // Starts the program and runs every line of `in`. Returns 0 when every line was taken,
    // 1 when any was refused or when `out` failed, which stops the run at once. A failed read
    // of `in` ends it as the end of the input would; the caller tells the two apart.
    int Run(std::istream& in);

    // rules::shell::Host
    void WindowShown(model::FormModel& window) override;
    void WindowUnloaded(model::FormModel& window) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void ProgramEnded() override;
    // model::HandlerObserver
    void HandlerStarted(std::string_view control, model::Event event) override;

private:
    // Runs one line; returns an empty text when it was taken, else the reason it was refused.
    std::string Execute(std::string_view line, const std::vector<std::string_view>& words);
    // One of the hero's actions by its name (`plus Force`), or the game master's step.
    std::string TakeAction(const hero::SheetAction& action);
    std::string Click(std::string_view name);
    std::string Get(std::string_view name, std::string_view property);
    // The hero's commands: its history, a new hero, and its file.
    std::string Hero(std::string_view command);
    std::string Save(std::string_view path);
    std::string Open(std::string_view path);
    std::string Export(std::string_view format, std::string_view path);
    void PrintHistory();
    // The hero's code, and a hero from its code.
    std::string PrintCode();
    std::string LoadCode(std::string_view code);
    // The player's words on the hero: `words` are the line's words after the command.
    std::string Name(const std::vector<std::string_view>& words);
    std::string Notes(const std::vector<std::string_view>& words);
    // Throws the hero's bought attack.
    std::string Roll();
    // The hero in play: `hp`, `purse`, `xp`, `gear` and `log`, with the line's words.
    std::string Play(const std::vector<std::string_view>& words);

    std::ostream& out_;
    std::ostream& err_;
    rules::shell::Program program_;
    hero::HeroSession session_{program_};
    hero::DiceRoller roller_;
    bool tracing_ = false;
    bool quit_ = false;
    bool filesAllowed_ = true;
};

// The usage text that --help prints.
std::string_view Usage();

}  // namespace script
