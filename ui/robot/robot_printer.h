#pragma once
// The scripted printer: each job and each printer set-up is met by the
// script's next statement; printed jobs are drawn on a simulated device.

#include "ui/printer.h"

namespace pawlodge::robot {

class Session;
struct Statement;

class RobotPrinter : public Printer {
  public:
    explicit RobotPrinter(Session& session) : session_(session) {}

    bool Setup() override;
    PrintOutcome Print(const PrintJob& job) override;

    // `line N ...` and `lines N` on the last job.
    static void CheckLastJob(Session& session, const Statement& s);

  private:
    Session& session_;
    int printed_ = 0;
};

}  // namespace pawlodge::robot
