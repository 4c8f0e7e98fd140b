// Loading a hero's code, whatever its bytes: the reading, the check and the road on the sheet.
// A refused code must leave the sheet and its history exactly as they were; an accepted one
// must have a code that loads again to the same sheet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form1.h"
#include "hero/HeroCode.h"
#include "hero/HeroSession.h"
#include "hero/ReplaySheet.h"
#include "rules/shell/Program.h"

namespace {

class QuietHost final : public rules::shell::Host {
public:
    void WindowShown(model::FormModel&) override {}
    void WindowUnloaded(model::FormModel&) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void ProgramEnded() override {}
};

struct Opened {
    QuietHost host;
    rules::shell::Program program{host};
    hero::HeroSession session{program};
    Opened() {
        program.Start();
        program.Click(forms::form1::Id("Command1"));
    }
    std::vector<model::ControlState> Records() {
        const auto c = session.Sheet()->Controls();
        return {c.begin(), c.end()};
    }
};

bool Same(const std::vector<model::ControlState>& a, const std::vector<model::ControlState>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!hero::SameRecord(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Opened first;
    // A hero with a little history, so that a refusal has something to spoil.
    first.session.Click(forms::form2::Id("Option6"));
    first.session.Click(forms::form2::Id("Command1"));
    first.session.Undo();
    const auto before = first.Records();
    const auto revision = first.session.Revision();
    const std::string reason = first.session.LoadCode(bytes);
    if (!reason.empty()) {
        if (!Same(first.Records(), before) || first.session.Revision() != revision ||
            first.session.Done().size() != 1 || first.session.Undone().size() != 1) {
            __builtin_trap();
        }
        return 0;
    }
    const auto code = hero::EncodeCode(first.session.Summary());
    if (!code) __builtin_trap();
    Opened second;
    if (!second.session.LoadCode(*code).empty()) __builtin_trap();
    if (!Same(second.Records(), first.Records())) __builtin_trap();
    return 0;
}
