/*
 * Meets whatever the program shows with the script's next answer. The three calls share one
 * course: they ask whether the session is quiet, wait for a statement, check that it fits, write
 * to the transcript and return the answer. A dialog also gets a RobotForm, on which statements run
 * until the form is closed. When no fitting answer comes, the program gets a dismissing one, so
 * its code can unwind after a failure.
 */
#include "ui/robot/robot_desk.h"

#include "ui/robot/robot_form.h"
#include "ui/robot/session.h"

namespace pawlodge::robot {

namespace {

const char* ButtonsName(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return "ok";
        case MessageButtons::YesNo:
            return "yesno";
        case MessageButtons::OkCancel:
            return "okcancel";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets a compiler
    // warn when a new enumerator is not handled.
    return "ok";
}

const char* IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return "none";
        case MessageIcon::Exclamation:
            return "exclamation";
        case MessageIcon::Stop:
            return "stop";
    }
    return "none";
}

const char* AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return "ok";
        case Answer::Yes:
            return "yes";
        case Answer::No:
            return "no";
        case Answer::Cancel:
            return "cancel";
    }
    return "ok";
}

// What pressing the box's close button amounts to, for a run that has failed.
Answer QuietAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return Answer::Ok;
        case MessageButtons::YesNo:
            // A yes/no box has no cancel button, so No is the answer that declines.
            return Answer::No;
        case MessageButtons::OkCancel:
            return Answer::Cancel;
    }
    return Answer::Ok;
}

// Finds the button the statement presses, or nullopt when the box does not have it: "cancel" fits
// only an OK/Cancel box, and "ok" does not fit a Yes/No box.
std::optional<Answer> AnswerOf(const Statement& s, MessageButtons buttons) {
    if (s.Count() < 4) {
        // The answer word is the optional fourth argument; without it the agreeing button is
        // pressed.
        return buttons == MessageButtons::YesNo ? Answer::Yes : Answer::Ok;
    }
    const std::string& word = s.Text(3);
    const bool yesNo = buttons == MessageButtons::YesNo;
    if (word == "ok" && !yesNo) {
        return Answer::Ok;
    }
    if (word == "cancel" && buttons == MessageButtons::OkCancel) {
        return Answer::Cancel;
    }
    if (word == "yes" && yesNo) {
        return Answer::Yes;
    }
    if (word == "no" && yesNo) {
        return Answer::No;
    }
    return std::nullopt;
}

}  // namespace

int RobotDesk::RunDialog(const DialogTemplate& dialog, DialogLogic& logic) {
    Session& session = session_;
    // Once the run is quiet, no dialog is opened and no statement is used up.
    if (session.Quiet()) {
        return kIdCancel;
    }
    const std::string shown = "opened " + DialogName(dialog.id, dialog.title);
    const Statement* s = session.AwaitAnswer(shown);
    if (s == nullptr) {
        return kIdCancel;
    }
    const bool byTitle = s->op == Op::Dialog && s->IsString(0);
    // Number(0) is read only for a dialog statement that names an id. A title has to wait, since
    // Open may still change it.
    if (s->op != Op::Dialog || (!byTitle && s->Number(0) != dialog.id)) {
        session.Mismatch(*s, shown);
        return kIdCancel;
    }
    // Wrong use of a control by the program reaches the session through this callback, so the form
    // need not know the session.
    RobotForm form(dialog, [&session](const std::string& fault) { session.Fault(fault); });
    logic.Open(form);
    // Open runs the program's own code, which can end the run through a fault, so the state is
    // asked again before going on.
    if (session.Quiet()) {
        return kIdCancel;
    }
    // A title the open step gives the dialog counts as well as the template's.
    if (byTitle && s->Text(0) != dialog.title && s->Text(0) != form.Title()) {
        session.Mismatch(*s, "opened " + DialogName(dialog.id, form.Title()));
        return kIdCancel;
    }
    // The listing is written after Open, so it shows the controls as the logic prepared them, not
    // as the template has them.
    session.Out().Write(DialogName(dialog.id, form.Title()));
    for (const std::string& line : form.DescribeControls()) {
        session.Out().Write(line);
    }
    // A dialog that Open has closed already skips the loop and still gets its closing line.
    while (!form.Closed()) {
        const Statement* next = session.NextInDialog(form);
        if (next == nullptr) {
            return kIdCancel;
        }
        // If the logic shows another box while handling this statement, that box takes the
        // following statements first, and this loop goes on after it.
        session.RunInDialog(form, logic, *next);
        if (session.Quiet()) {
            return kIdCancel;
        }
    }
    // Written only when the form was really closed; a run that failed midway leaves no closing
    // line.
    session.Out().Write("closed " + std::to_string(dialog.id) +
                        " result=" + std::to_string(form.Result()));
    return form.Result();
}

Answer RobotDesk::ShowMessage(std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) {
    Session& session = session_;
    if (session.Quiet()) {
        return QuietAnswer(buttons);
    }
    // One description serves both the failure message and the transcript, so the two agree on what
    // was shown.
    const std::string box = Quote(text) + " " + Quote(caption) +
                            " buttons=" + ButtonsName(buttons) + " icon=" + IconName(icon);
    const std::string shown = "showed message " + box;
    const Statement* s = session.AwaitAnswer(shown);
    if (s == nullptr) {
        return QuietAnswer(buttons);
    }
    // The kind of statement is tested first, because the arguments mean text and caption only for
    // a message statement.
    if (s->op != Op::Message || !s->args[0].Matches(text) || !s->args[1].Matches(caption)) {
        session.Mismatch(*s, shown);
        return QuietAnswer(buttons);
    }
    const std::optional<Answer> answer = AnswerOf(*s, buttons);
    if (!answer) {
        // The right box appeared but the script asks for a button it lacks, so this is told apart
        // from a mismatch.
        session.Abort(s->line, s->source + ": the box has no such button; the program " + shown);
        return QuietAnswer(buttons);
    }
    session.Out().Write("message " + box + " answer=" + AnswerName(*answer));
    return *answer;
}

std::optional<std::string> RobotDesk::BrowseForFolder(std::string_view prompt,
                                                      std::string_view startFolder) {
    Session& session = session_;
    if (session.Quiet()) {
        return std::nullopt;
    }
    const std::string shown = "showed a folder browser " + Quote(prompt);
    const Statement* s = session.AwaitAnswer(shown);
    if (s == nullptr) {
        return std::nullopt;
    }
    if (s->op != Op::Browse) {
        session.Mismatch(*s, shown);
        return std::nullopt;
    }
    // The start folder is only recorded; the script's statement is not checked against it.
    const std::string line = "browse " + Quote(prompt) + " " + Quote(startFolder) + " answer=";
    // A first argument that is not a string stands for cancelling the browser.
    if (!s->IsString(0)) {
        session.Out().Write(line + "cancel");
        return std::nullopt;
    }
    session.Out().Write(line + Quote(s->Text(0)));
    return s->Text(0);
}

}  // namespace pawlodge::robot
