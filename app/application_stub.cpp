// Temporary: the main frame's logic arrives with the shell. Until then the
// program starts to an empty window whose commands are all disabled.
#include "ui/application.h"

namespace pawlodge {

namespace {

class EmptyApplication : public Application {
public:
    bool Start(const std::vector<std::string>&) override { return true; }
    bool Ended() const override { return ended_; }
    std::string Title() const override { return "PawLodge.exe - (Using Data in: )"; }
    void Command(int) override {}
    CommandState State(int) const override { return {}; }
    void ExitButton() override { ended_ = true; }
    void CloseBox() override { ended_ = true; }
    void Timer() override {}
    void Paint(Canvas&) override {}

private:
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<Application> MakeApplication(Services&) {
    return std::make_unique<EmptyApplication>();
}

}  // namespace pawlodge
