#pragma once

#include <QPointer>
#include <vector>

#include "model/Platform.h"
#include "rules/shell/Program.h"
#include "ui/FormWindow.h"

namespace ui {

// The Qt front end of the program: a window for each model that the program shows, every user
// action handed to the program by the delivery rule, and every window drawn again after it.
class FrontEnd final : public rules::shell::Host, private WindowActions {
public:
    FrontEnd();
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Shows the start-up dialog.
    void Start();

    rules::shell::Program& Program() { return program_; }
    // The window that shows that model now, or null.
    FormWindow* Window(model::WindowId window);

    // rules::shell::Host
    void WindowShown(model::FormModel& window) override;
    void WindowUnloaded(model::FormModel& window) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void ProgramEnded() override;

private:
    // WindowActions
    void Activate(FormWindow& window, model::ControlId id) override;
    void CloseRequested(FormWindow& window) override;

    FormWindow* WindowOf(const model::FormModel& model);
    void RedrawAll();
    // Hides the window at once; Qt deletes it once the running event is done with it.
    void Discard(FormWindow& window);

    rules::shell::Program program_{*this};
    std::vector<QPointer<FormWindow>> windows_;
};

}  // namespace ui
