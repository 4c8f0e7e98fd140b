// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptDriver.h"

#include <charconv>
#include <istream>
#include <limits>
#include <ostream>

#include "PathArgument.h"
#include "StateJson.h"
#include "forms/SheetControls.h"
#include "hero/FileIo.h"
#include "hero/HeroCode.h"
#include "hero/HeroExport.h"
#include "hero/HeroFile.h"
#include "hero/OutputRule.h"
#include "hero/PlayPart.h"
#include "hero/PlayerWords.h"
#include "hero/SheetText.h"
#include "rules/race/RaceRules.h"

namespace script {

namespace {

enum class LineRead { Line, TooLong, End };

bool IsBlank(int ch) { return ch == ' ' || ch == '\t'; }

// Reads up to the next newline onto what `line` holds already, keeping at most `limit`
// characters: a line of any length, binary or not, costs bounded memory. A run of blanks is
// kept as its first blank, since it separates words just the same; so a command padded with
// any number of blanks still fits. Between double quotes every blank is kept: a quoted path
// holds its own.
LineRead ReadLine(std::streambuf& in, std::string& line, std::size_t limit) {
    bool tooLong = false;
    bool any = !line.empty();
    bool quoted = false;
    for (;;) {
        const auto ch = in.sbumpc();
        if (ch == std::char_traits<char>::eof()) {
            if (!any) return LineRead::End;
            break;
        }
        any = true;
        if (ch == '\n') break;
        if (ch == '"' && (line.empty() || line.back() != '\\')) quoted = !quoted;
        if (!quoted && IsBlank(ch) && !line.empty() && IsBlank(line.back())) continue;
        if (line.size() < limit) {
            line.push_back(static_cast<char>(ch));
        } else {
            tooLong = true;
        }
    }
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

// Editors that save UTF-8 with a byte-order mark put it before the first command. It is
// consumed only when whole; the bytes of a partial one are left in `line`, where they belong to
// the first line and get it refused as they would any other stray bytes.
void SkipByteOrderMark(std::streambuf& in, std::string& line) {
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    for (const char byte : kMark) {
        if (in.sgetc() != std::char_traits<char>::to_int_type(byte)) return;
        line.push_back(static_cast<char>(in.sbumpc()));
    }
    line.clear();
}

// The words from `first` on, one blank apart, as the line gave them.
std::string Joined(const std::vector<std::string_view>& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i > first) text += ' ';
        text += words[i];
    }
    return text;
}

std::string Rest(const std::vector<std::string_view>& words) { return Joined(words, 1); }

std::vector<std::string_view> Words(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A word of the input, fit to be quoted in a message whatever bytes it holds.
std::string Quoted(std::string_view word, std::size_t kShown = 40) {
    std::string out = "'";
    for (std::size_t i = 0; i < word.size() && i < kShown; ++i) {
        const auto ch = static_cast<unsigned char>(word[i]);
        if (ch >= 0x20 && ch < 0x7F && ch != '\'' && ch != '\\') {
            out.push_back(static_cast<char>(ch));
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(kHex[ch >> 4]);
            out.push_back(kHex[ch & 0xF]);
        }
    }
    if (word.size() > kShown) out += "...";
    return out + "'";
}

// A path is shown whole, since its end tells which file it was; the line's own limit bounds it.
std::string QuotedPath(std::string_view path) { return Quoted(path, ScriptDriver::kMaxLine); }

void Print(std::ostream& out, const Json& j) { out << j.dump() << '\n'; }

// The path that begins at `first`, a word of `line`: the rest of the line as it came, since a
// path may hold blanks, or a text in double quotes.
std::string PathFrom(std::string_view line, std::string_view first, std::string& path) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t from = static_cast<std::size_t>(first.data() - line.data());
    return PathArgument(line.substr(from), path);
}

}  // namespace

std::string_view Usage() {
    return R"(usage: veldranox-script [--seed N] | --help

Runs the hero sheet program without drawing its windows. Reads user actions from standard
input, one a line, and writes what happens to standard output as JSON, one object a line.
The start-up window is shown first: {"event":"show","window":"Form1"}.

  click NAME         click the control NAME of the window in front
  close              close the window in front by its title bar (the sheet only)
  state              print the window in front, every control with its record
  get NAME PROPERTY  print one property of a control, or of the window (get Form2 Left)
  trace on|off       print each handler as it starts
  undo               take back the hero's last action
  redo               take again the last action taken back
  new                start a new hero on the sheet
  save PATH          write the hero to the file PATH, atomically
  open PATH          replace the hero by the one in the file PATH
                     (PATH: the rest of the line, or "in quotes", with \" and \\)
  history            print the hero's actions, and those that redo would take again
  ACTION             one of the actions that history prints, as its control's click
                     would do it: plus Force, race Elfe, magie Blanc 3, valider-race
  confirm-troll      the game master confirms the Troll selected (valider-troll)
  code               print the hero's code
  load-code CODE     replace the hero by the one its code gives (blanks and hyphens allowed)
  summary            print the hero on the sheet as plain French text
  export FORMAT PATH write the hero to PATH, given as for save, as texte (PATH ending in
                     .txt or .md), json or foundry (ending in .json)
  name [TEXT]        name the hero TEXT (60 characters at most); alone, take the name away
  notes [TEXT]       set the hero's notes to TEXT, with \n for a new line; alone, clear them
  roll               throw the hero's attack: each die, and the total with the bonus
  hp N               set the finished hero's current hit points (0 to its Point De Vie)
  purse N            set the coins in its purse (0 or more)
  xp N               set its experience (0 or more)
  gear add TEXT      add a line to its gear
  gear remove N      remove the gear's line N, from 1
  log TEXT           write TEXT in its journal, dated today
  quit               stop

Blank lines and lines starting with # are ignored. A refused line prints one message on
standard error, "veldranox-script: line N: REASON", and reading goes on. The exit status
is 0 when every line was taken, 1 when any was refused, and 2 for a bad argument.

--seed N (a whole number from 0 to 18446744073709551615) makes every run throw the same
dice; without it the dice differ from run to run.
)";
}

ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), program_(*this) {}

int ScriptDriver::Run(std::istream& in) {
    program_.SetObserver(this);
    program_.Start();
    // Output that cannot be written is not output that nobody wanted: once a write has failed
    // the run stops at once, whatever input is left.
    if (!out_.flush()) return 1;
    bool refused = false;
    std::string line;
    std::size_t number = 0;
    std::streambuf& source = *in.rdbuf();
    SkipByteOrderMark(source, line);
    while (!quit_ && !program_.Ended()) {
        const LineRead read = ReadLine(source, line, kMaxLine);
        if (read == LineRead::End) break;
        ++number;
        // A comment is known by its first word, which the kept part of a long line still holds.
        const auto words = Words(line);
        if (words.empty() || words.front().front() == '#') {
            line.clear();
            continue;
        }
        std::string reason;
        if (read == LineRead::TooLong) {
            reason = "line longer than " + std::to_string(kMaxLine) + " characters";
        } else {
            reason = Execute(line, words);
        }
        line.clear();
        if (!reason.empty()) {
            refused = true;
            err_ << "veldranox-script: line " << number << ": " << reason << '\n';
        }
        if (!out_.flush()) return 1;
    }
    if (!out_.flush()) return 1;
    return refused ? 1 : 0;
}

std::string ScriptDriver::Execute(std::string_view line,
                                  const std::vector<std::string_view>& words) {
    const std::string_view command = words.front();
    const std::size_t args = words.size() - 1;
    if (command == "click") {
        if (args != 1) return "usage: click NAME";
        return Click(words[1]);
    }
    if (command == "close") {
        if (args != 0) return "usage: close";
        if (!program_.CloseFront()) {
            return std::string(program_.Front()->Window().Name()) + " has no close button";
        }
        return {};
    }
    if (command == "state") {
        if (args != 0) return "usage: state";
        Print(out_, StateJson(*program_.Front()));
        return {};
    }
    if (command == "get") {
        if (args != 2) return "usage: get NAME PROPERTY";
        return Get(words[1], words[2]);
    }
    if (command == "summary") {
        if (args != 0) return "usage: summary";
        if (!session_.Sheet()) return "the hero sheet is not open";
        // A name that a file's path gave may hold bytes that are not UTF-8; they are shown as
        // U+FFFD, as the hero file writes them.
        out_ << Json{{"summary", hero::SheetText(session_.Summary(), session_.Name(),
                                                 session_.Notes(), session_.Play())}}
                    .dump(-1, ' ', false, Json::error_handler_t::replace)
             << '\n';
        return {};
    }
    if (command == "trace") {
        if (args != 1 || (words[1] != "on" && words[1] != "off")) return "usage: trace on|off";
        tracing_ = words[1] == "on";
        return {};
    }
    if (command == "undo" || command == "redo" || command == "new" || command == "history") {
        if (args != 0) return "usage: " + std::string(command);
        return Hero(command);
    }
    if (command == "save" || command == "open") {
        const std::string usage = "usage: " + std::string(command) + " PATH";
        if (args == 0) return usage;
        std::string path;
        if (std::string why = PathFrom(line, words[1], path); !why.empty()) {
            return usage + " (" + why + ")";
        }
        if (!filesAllowed_) return "files are off";
        return command == "save" ? Save(path) : Open(path);
    }
    if (command == "confirm-troll") {
        if (args != 0) return "usage: confirm-troll";
        return TakeAction(hero::TrollConfirmedAction());
    }
    if (command == "export") {
        const std::string usage = "usage: export FORMAT PATH";
        if (args < 2) return usage;
        std::string path;
        if (std::string why = PathFrom(line, words[2], path); !why.empty()) {
            return usage + " (" + why + ")";
        }
        if (!filesAllowed_) return "files are off";
        return Export(words[1], path);
    }
    if (command == "code") {
        if (args != 0) return "usage: code";
        return PrintCode();
    }
    if (command == "load-code") {
        if (args == 0) return "usage: load-code CODE";
        // A code copied with its groups apart comes as several words.
        std::string code;
        for (std::size_t i = 1; i < words.size(); ++i) code += words[i];
        return LoadCode(code);
    }
    if (command == "name") return Name(words);
    if (command == "notes") return Notes(words);
    if (command == "roll") {
        if (args != 0) return "usage: roll";
        return Roll();
    }
    if (command == "hp" || command == "purse" || command == "xp" || command == "gear" ||
        command == "log") {
        return Play(words);
    }
    if (command == "quit") {
        if (args != 0) return "usage: quit";
        quit_ = true;
        return {};
    }
    // The words of the hero's actions, as `history` prints them and a hero file holds them.
    if (const hero::SheetAction* action = hero::ActionNamed(Joined(words, 0))) {
        return TakeAction(*action);
    }
    return "unknown command " + Quoted(command);
}

// An action by its name does what a click on its control does; the program's own steps,
// which no click makes, say why when the sheet does not offer them.
std::string ScriptDriver::TakeAction(const hero::SheetAction& action) {
    model::FormModel* sheet = session_.Sheet();
    if (!sheet || program_.Front() != sheet) return "the hero sheet is not open";
    if (!action.step) {
        session_.Click(action.control);  // as `click`: a click refused prints nothing
        return {};
    }
    if (session_.TakeStep(action)) return {};
    if (!sheet->Enabled(forms::form2::controls::kRaceFrame)) return "the race is already confirmed";
    if (rules::race::SelectedRace(*sheet) != rules::race::Race::Troll) {
        return "the Troll is not selected (race Troll first)";
    }
    return "the sheet does not offer " + Quoted(action.name) + " now";
}

std::string ScriptDriver::Click(std::string_view name) {
    model::FormModel& front = *program_.Front();
    const auto id = front.Find(name);
    if (!id) {
        return "no control " + Quoted(name) + " in " + std::string(front.Window().Name());
    }
    const model::ControlKind kind = front[*id].Kind();
    if (!model::TakesClicks(kind)) {
        return Quoted(name) + " is a " + std::string(model::KindName(kind)) +
               ", which takes no clicks";
    }
    session_.Click(*id);  // a click that the delivery rule refuses prints nothing
    return {};
}

std::string ScriptDriver::Hero(std::string_view command) {
    if (!session_.Sheet()) return "the hero sheet is not open";
    if (command == "undo") return session_.Undo() ? "" : "nothing to undo";
    if (command == "redo") return session_.Redo() ? "" : "nothing to redo";
    if (command == "new") {
        session_.New();
        return {};
    }
    PrintHistory();
    return {};
}

std::string ScriptDriver::Save(std::string_view path) {
    if (!session_.Sheet()) return "the hero sheet is not open";
    const std::string file(path);
    std::string name = session_.NameForSave(file);
    if (std::string reason = hero::WriteFileAtomically(file, session_.FileText(name));
        !reason.empty()) {
        return "cannot save " + QuotedPath(path) + ": " + reason;
    }
    session_.MarkSaved(std::move(name));
    return {};
}

// Under the command line's rule: a path with the format's ending, and never over a file that
// is not an earlier export of the format.
std::string ScriptDriver::Export(std::string_view format, std::string_view path) {
    if (!session_.Sheet()) return "the hero sheet is not open";
    const auto chosen = hero::ExportFormatOf(format);
    if (!chosen) return "unknown export format " + Quoted(format) + " (texte, json or foundry)";
    const std::string file(path);
    if (file == hero::kStandardOutput) return "the driver exports to a file, not to '-'";
    if (std::string reason = hero::WhyNotExportTo(*chosen, file); !reason.empty()) {
        return "cannot export to " + QuotedPath(path) + ": " + reason;
    }
    const hero::ExportedHero hero{
        .summary = session_.Summary(),
        .name = session_.Name(),
        .notes = session_.Notes(),
        .play = hero::ExportPlayOf(session_.Play(), session_.MaxHitPoints())};
    std::string bytes;
    if (std::string reason = hero::Export(*chosen, {&hero, 1}, bytes); !reason.empty()) {
        return "cannot export: " + reason;
    }
    if (std::string reason = hero::WriteFileAtomically(file, bytes); !reason.empty()) {
        return "cannot export to " + QuotedPath(path) + ": " + reason;
    }
    return {};
}

// Before "OK" a file opens the sheet straight away, as the program does when the desktop
// hands it a hero.
std::string ScriptDriver::Open(std::string_view path) {
    std::string bytes;
    if (std::string reason = hero::ReadFileBounded(std::string(path), hero::kMaxFileBytes, bytes);
        !reason.empty()) {
        return "cannot open " + QuotedPath(path) + ": " + reason;
    }
    if (std::string reason = session_.Open(bytes); !reason.empty()) {
        return "refused " + QuotedPath(path) + ": " + reason;
    }
    return {};
}

std::string ScriptDriver::PrintCode() {
    if (!session_.Sheet()) return "the hero sheet is not open";
    const auto code = hero::EncodeCode(session_.Summary());
    if (!code) return "the sheet holds a hero that no code can spell";
    Print(out_, Json{{"code", *code}});
    return {};
}

// Before "OK" a code opens the sheet straight away, as a file does.
std::string ScriptDriver::LoadCode(std::string_view code) {
    if (std::string reason = session_.LoadCode(code); !reason.empty()) {
        return "refused code " + Quoted(code) + ": " + reason;
    }
    return {};
}

namespace {}  // namespace

std::string ScriptDriver::Name(const std::vector<std::string_view>& words) {
    if (!session_.Sheet()) return "the hero sheet is not open";
    std::string name;
    if (std::string reason = hero::CheckName(Rest(words), name); !reason.empty()) {
        return "refused name: " + reason;
    }
    session_.SetName(std::move(name));
    return {};
}

// A line holds no line end: "\n" stands for one, and "\\" for a backslash.
std::string ScriptDriver::Notes(const std::vector<std::string_view>& words) {
    if (!session_.Sheet()) return "the hero sheet is not open";
    const std::string written = Rest(words);
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size() &&
            (written[i + 1] == 'n' || written[i + 1] == '\\')) {
            text.push_back(written[++i] == 'n' ? '\n' : '\\');
        } else {
            text.push_back(written[i]);
        }
    }
    std::string notes;
    if (std::string reason = hero::CheckNotes(text, notes); !reason.empty()) {
        return "refused notes: " + reason;
    }
    session_.SetNotes(std::move(notes));
    return {};
}

std::string ScriptDriver::Roll() {
    if (!session_.Sheet()) return "the hero sheet is not open";
    const auto dice = session_.Summary().attack;
    if (!dice) return "the hero has no attack bought";
    const hero::AttackRoll roll = roller_.Roll(*dice);
    Print(
        out_,
        Json{
            {"roll",
             {{"dice", hero::DiceText(roll.dice)}, {"faces", roll.faces}, {"total", roll.total}}}});
    return {};
}

namespace {

// A whole number in decimal, with its sign; one past what a long long holds is taken as the
// largest of that sign, which every bound of play refuses all the same.
std::optional<long long> WholeNumber(std::string_view word) {
    long long n = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, n);
    if (end != last || first == last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        return word.front() == '-' ? std::numeric_limits<long long>::min()
                                   : std::numeric_limits<long long>::max();
    }
    if (error != std::errc()) return std::nullopt;
    return n;
}

}  // namespace

std::string ScriptDriver::Play(const std::vector<std::string_view>& words) {
    const std::string command(words.front());
    const std::size_t args = words.size() - 1;
    const auto refused = [&command](const std::string& reason) {
        return reason.empty() ? reason : "refused " + command + ": " + reason;
    };
    if (command == "hp" || command == "purse" || command == "xp") {
        const auto n = args == 1 ? WholeNumber(words[1]) : std::nullopt;
        if (!n) return "usage: " + command + " N (a whole number)";
        if (!session_.Sheet()) return "the hero sheet is not open";
        if (command == "hp") return refused(session_.SetHitPoints(*n));
        if (command == "purse") return refused(session_.SetPurse(*n));
        return refused(session_.SetExperience(*n));
    }
    if (command == "log") {
        if (args == 0) return "usage: log TEXT";
        if (!session_.Sheet()) return "the hero sheet is not open";
        return refused(session_.AddToJournal(hero::Today(), Rest(words)));
    }
    if (args >= 2 && words[1] == "add") {
        if (!session_.Sheet()) return "the hero sheet is not open";
        const std::vector<std::string_view> line(words.begin() + 1, words.end());
        return refused(session_.AddGear(Rest(line)));
    }
    if (args == 2 && words[1] == "remove") {
        const auto n = WholeNumber(words[2]);
        if (!n || *n < 1) return "usage: gear remove N (a line's number, from 1)";
        if (!session_.Sheet()) return "the hero sheet is not open";
        return refused(session_.RemoveGear(static_cast<std::size_t>(*n - 1)));
    }
    return "usage: gear add TEXT | gear remove N";
}

void ScriptDriver::PrintHistory() {
    Json done = Json::array();
    for (const hero::SheetAction* a : session_.Done()) done.push_back(a->name);
    Json undone = Json::array();
    for (const hero::SheetAction* a : session_.Undone()) undone.push_back(a->name);
    Print(out_, Json{{"actions", std::move(done)}, {"undone", std::move(undone)}});
}

std::string ScriptDriver::Get(std::string_view name, std::string_view property) {
    const model::FormModel& front = *program_.Front();
    Json record;
    if (name == front.Window().Name()) {
        record = WindowJson(front);
    } else if (const auto id = front.Find(name)) {
        record = ControlJson(front, front[*id]);
    } else {
        return "no control " + Quoted(name) + " in " + std::string(front.Window().Name());
    }
    const std::string key(property);
    if (!record.contains(key)) {
        return Quoted(name) + " has no property " + Quoted(property);
    }
    Print(out_, Json{{"control", std::string(name)}, {"property", key}, {"value", record[key]}});
    return {};
}

void ScriptDriver::WindowShown(model::FormModel& window) {
    Print(out_, Json{{"event", "show"}, {"window", std::string(window.Window().Name())}});
}

void ScriptDriver::WindowUnloaded(model::FormModel& window) {
    Print(out_, Json{{"event", "unload"}, {"window", std::string(window.Window().Name())}});
}

void ScriptDriver::ShowMessage(std::string_view title, std::string_view text) {
    // Answered with OK at once.
    Print(out_,
          Json{{"event", "message"}, {"title", std::string(title)}, {"text", std::string(text)}});
}

void ScriptDriver::ProgramEnded() { Print(out_, Json{{"event", "end"}}); }

void ScriptDriver::HandlerStarted(std::string_view control, model::Event event) {
    if (!tracing_) return;
    Print(out_, Json{{"event", "run"},
                     {"control", std::string(control)},
                     {"handler", std::string(model::EventName(event))}});
}

}  // namespace script
