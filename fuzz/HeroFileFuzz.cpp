// Opening a hero file, whatever its bytes: the checks, the replay and the summary's comparison.
// A refused file must leave the sheet and its history exactly as they were; an accepted one
// must save again to a file that opens to the same sheet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form1.h"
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
    const std::string reason = first.session.Open(bytes);
    if (!reason.empty()) {
        if (!Same(first.Records(), before) || first.session.Revision() != revision ||
            first.session.Done().size() != 1 || first.session.Undone().size() != 1) {
            __builtin_trap();
        }
        return 0;
    }
    Opened second;
    if (!second.session.Open(first.session.FileText(first.session.Name())).empty()) {
        __builtin_trap();
    }
    if (!Same(second.Records(), first.Records())) __builtin_trap();
    return 0;
}
