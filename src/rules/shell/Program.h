// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/FormModel.h"
#include "model/Platform.h"

namespace rules::shell {

// What a front end shows of the program's life: the Qt windows and the headless driver each
// implement it.
// Apart from model::Platform because a front end is told of a window once its model exists and
// its rules are bound, so that no front end creates a model or binds a rule.
class Host {
public:
    virtual ~Host() = default;
    virtual void WindowShown(model::FormModel& window) = 0;
    // The window is closed; its model is discarded once the running action has finished.
    virtual void WindowUnloaded(model::FormModel& window) = 0;
    // Modal: returns when the user has closed the box.
    virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
    virtual void ProgramEnded() = 0;
};

// The program's life: the start-up dialog, the hero sheet that its "OK" opens, and the end.
// It owns both windows' models and is the platform that their rules reach.
class Program final : public model::Platform {
public:
    explicit Program(Host& host);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the start-up dialog's model and shows it. No handler runs.
    void Start();

    // The window in front: the sheet once it exists, else the dialog; null once ended.
    model::FormModel* Front();
    model::FormModel* Window(model::WindowId window);

    // A user click on a control of the window in front, by the delivery rule.
    bool Click(model::ControlId id);
    // The user closes the window in front by its title bar. The dialog has no close button,
    // so only the sheet can be closed, which ends the program without running any handler.
    bool CloseFront();

    bool Ended() const { return ended_; }
    // Told of every handler start, in every window, from now on.
    void SetObserver(model::HandlerObserver* observer);

    // model::Platform
    void ShowWindow(model::WindowId window) override;
    void UnloadWindow(model::WindowId window) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void EndProgram() override;

private:
    std::unique_ptr<model::FormModel>& Slot(model::WindowId window);
    void DiscardUnloaded();

    Host& host_;
    std::unique_ptr<model::FormModel> form1_;
    std::unique_ptr<model::FormModel> form2_;
    // A window unloads itself from inside its own handler: its model outlives that handler.
    std::vector<std::unique_ptr<model::FormModel>> unloaded_;
    model::HandlerObserver* observer_ = nullptr;
    bool ended_ = false;
};

}  // namespace rules::shell
