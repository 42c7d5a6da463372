// The script's statements inside a dialog: a person typing, clicking and
// pressing, and the checks of what the dialog shows.

#include "ui/robot/robot_form.h"
#include "ui/robot/session.h"

namespace pawlodge::robot {

namespace {

// Uses the form's title rather than the template's, since the open step may have changed it.
std::string DialogName(const RobotForm& form) {
    // The robot:: qualifier is needed: in this unnamed namespace the one-argument DialogName hides
    // the two-argument one.
    return robot::DialogName(form.TemplateId(), form.Title());
}

// Puts a newline between lines but none after the last, so "a" and "b" give "a\nb". An empty list
// gives an empty string, and so does a list holding one empty line.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += (i == 0 ? "" : "\n") + lines[i];
    }
    return out;
}

// The control a statement acts on, of one of `kinds`; a failure otherwise.
ControlState* Control(Session& session, RobotForm& form, const Statement& s,
                      std::initializer_list<ControlKind> kinds) {
    // Statements that name a control carry its id as their first argument.
    const int id = static_cast<int>(s.Number(0));
    ControlState* c = form.Find(id);
    if (c == nullptr) {
        session.Abort(s.line,
                      s.source + ": " + DialogName(form) + " has no control " + std::to_string(id));
        return nullptr;
    }
    // The first kind that fits is enough. When none fits, the failure names the kind the control
    // really has.
    for (const ControlKind k : kinds) {
        if (c->control->kind == k) {
            return c;
        }
    }
    session.Abort(s.line, s.source + ": control " + std::to_string(id) + " is a " +
                              KindName(c->control->kind));
    return nullptr;
}

// A person can reach only a control that is shown and enabled.
bool Reachable(Session& session, const Statement& s, const ControlState& c) {
    // A control that is both hidden and disabled is reported as hidden.
    if (!c.shown || !c.enabled) {
        session.Abort(s.line, s.source + ": " + KindName(c.control->kind) + " " +
                                  std::to_string(c.control->id) + " is " +
                                  (c.shown ? "disabled" : "hidden"));
        return false;
    }
    return true;
}

// Line N of a list box, or the first that starts with the statement's prefix.
int ListLine(Session& session, const Statement& s, const ControlState& c) {
    // Returns a zero-based line, or -1 once the failure has been told, so a caller only has to
    // stop.
    const int count = static_cast<int>(c.lines.size());
    if (s.IsString(1)) {
        for (int i = 0; i < count; ++i) {
            if (c.lines[i].starts_with(s.Text(1))) {
                return i;
            }
        }
        session.Abort(s.line, s.source + ": no line of list box " + std::to_string(c.control->id) +
                                  " starts so; its lines are " + Quote(JoinLines(c.lines)));
        return -1;
    }
    // The number stays 64 bits wide until the range check, so a huge value cannot be narrowed into
    // a valid line. With 3 lines, 0 to 2 pass; an empty list refuses every number.
    const std::int64_t line = s.Number(1);
    if (line < 0 || line >= count) {
        session.Abort(s.line, s.source + ": list box " + std::to_string(c.control->id) + " has " +
                                  std::to_string(count) + " lines");
        return -1;
    }
    return static_cast<int>(line);
}

// Differences go to Expectation, not to Abort as in the helpers above. Reachable is not asked,
// because a check may look at a hidden or disabled control.
void ExpectControl(Session& session, RobotForm& form, const Statement& s) {
    const ControlState* c = form.Find(static_cast<int>(s.Number(0)));
    if (c == nullptr) {
        session.Expectation(s, DialogName(form) + " has no such control");
        return;
    }
    const ControlKind kind = c->control->kind;
    // A string as second argument is compared with the whole content: a list's lines joined by
    // newlines, the text of any other kind. A prefix is not enough here, unlike in ListLine.
    if (s.IsString(1)) {
        const std::string actual = kind == ControlKind::List ? JoinLines(c->lines) : c->text;
        if (actual != s.Text(1)) {
            session.Expectation(s, std::string("the ") +
                                       (kind == ControlKind::List ? "lines are " : "text is ") +
                                       Quote(actual));
        }
        return;
    }
    // Anything other than a string is a state word. Words besides the four named below reach the
    // last branch, where "enabled" expects an enabled control and any other word a disabled one.
    const std::string& word = s.Text(1);
    if (word == "ticked" || word == "unticked") {
        if (kind != ControlKind::Check && kind != ControlKind::Radio) {
            // The kind is checked before the state, so asking for a tick on a button names the
            // kind instead of comparing a tick that has no meaning there.
            session.Expectation(s, std::string("control is a ") + KindName(kind));
        } else if (c->ticked != (word == "ticked")) {
            session.Expectation(s, c->ticked ? "it is ticked" : "it is unticked");
        }
    } else if (word == "shown" || word == "hidden") {
        if (c->shown != (word == "shown")) {
            session.Expectation(s, c->shown ? "it is shown" : "it is hidden");
        }
    } else if (c->enabled != (word == "enabled")) {
        session.Expectation(s, c->enabled ? "it is enabled" : "it is disabled");
    }
}

}  // namespace

// Hands out the next statement meant for a dialog, running on the way those allowed anywhere. A
// null result means the run cannot go on in this dialog, and RunDialog then returns cancel. quiet_
// is tested before every statement, so nothing more is taken once the session falls quiet.
const Statement* Session::NextInDialog(const RobotForm& form) {
    while (!quiet_) {
        const Statement* s = Next();
        if (s == nullptr) {
            // There is no statement to blame at the end of the script, so the failure carries the
            // last line.
            Abort(LastLine(), "the script ended while " + DialogName(form) + " is open");
            return nullptr;
        }
        switch (PlaceOf(s->op)) {
            case Place::Anywhere:
                RunAnywhere(*s);
                // This continues the while loop, not the switch: the statement is used up and the
                // next one is fetched.
                continue;
            case Place::Dialog:
            case Place::Title:
                return s;
            case Place::Program:
                Abort(s->line, s->source + ": " + DialogName(form) + " is still open");
                return nullptr;
            case Place::Answer:
                // An answer statement belongs to something the program has just shown. Met here,
                // it means the program showed nothing for it to answer.
                Abort(s->line,
                      s->source + ": the program showed nothing; " + DialogName(form) + " is open");
                return nullptr;
        }
    }
    return nullptr;
}

// Does what a person would do to the form, then tells the dialog's logic where the action calls
// for it. Failures are told to the session rather than returned, so the caller must test Quiet()
// afterwards.
void Session::RunInDialog(RobotForm& form, DialogLogic& logic, const Statement& s) {
    // Statements without a number in first place, such as a title check, leave id at 0 and do not
    // use it.
    const int id = s.Count() > 0 && !s.IsString(0) ? static_cast<int>(s.Number(0)) : 0;
    switch (s.op) {
        case Op::Set: {
            ControlState* c = Control(*this, form, s, {ControlKind::Edit, ControlKind::Memo});
            // Control and Reachable tell their own failures, so returning is enough. The null test
            // must come first because Reachable takes a reference.
            if (c == nullptr || !Reachable(*this, s, *c)) {
                return;
            }
            // Read-only binds the person only; the program's own SetText on the form does not look
            // at it.
            if (c->control->readOnly) {
                Abort(s.line, s.source + ": edit " + std::to_string(id) + " is read-only");
                return;
            }
            // A limit of 0 or less means none. Longer text is cut as typing would stop: with a
            // limit of 5, "abcdefg" becomes "abcde". The limit counts bytes of the string.
            const int limit = c->control->limit;
            const std::string& text = s.Text(1);
            c->text = limit > 0 && static_cast<int>(text.size()) > limit
                          ? text.substr(0, static_cast<std::size_t>(limit))
                          : text;
            return;
        }
        case Op::Tick:
        case Op::Untick: {
            const bool tick = s.op == Op::Tick;
            ControlState* c = Control(*this, form, s, {ControlKind::Check, ControlKind::Radio});
            if (c == nullptr || !Reachable(*this, s, *c)) {
                return;
            }
            // A radio button loses its tick only when another of its group is ticked, so this is
            // refused before any state changes.
            if (!tick && c->control->kind == ControlKind::Radio) {
                Abort(s.line,
                      s.source + ": a click cannot untick radio button " + std::to_string(id));
                return;
            }
            // A click would flip the state the wrong way here, so a script that misjudges the
            // current state fails instead of passing over it.
            if (c->ticked == tick) {
                Abort(s.line, s.source + ": " + KindName(c->control->kind) + " " +
                                  std::to_string(id) + " is " + (tick ? "ticked" : "unticked") +
                                  " already");
                return;
            }
            // The new state is stored before the logic hears of the click, so a handler that reads
            // the tick sees the result of the click.
            form.SetTicked(id, tick);
            logic.Click(form, id);
            return;
        }
        case Op::Select:
        case Op::DoubleClick: {
            ControlState* c = Control(*this, form, s, {ControlKind::List});
            if (c == nullptr || !Reachable(*this, s, *c)) {
                return;
            }
            const int line = ListLine(*this, s, *c);
            if (line < 0) {
                return;
            }
            // The line is selected before the double click is passed on, so the handler finds it
            // through Selection. A plain select only stores the line and calls no handler.
            c->selection = line;
            if (s.op == Op::DoubleClick) {
                logic.DoubleClick(form, id, line);
            }
            return;
        }
        case Op::Press: {
            ControlState* c = Control(*this, form, s, {ControlKind::Button});
            if (c == nullptr || !Reachable(*this, s, *c)) {
                return;
            }
            // Pressing does not close the dialog by itself; that takes a call of the form's Close.
            logic.Press(form, id);
            return;
        }
        case Op::Cancel:
            logic.Cancel(form);
            return;
        case Op::ExpectControl:
            ExpectControl(*this, form, s);
            return;
        case Op::ExpectTitle:
            if (form.Title() != s.Text(0)) {
                Expectation(s, "the dialog's title is " + Quote(form.Title()));
            }
            return;
        case Op::Snapshot:
            transcript_.Write("snapshot " + std::to_string(form.TemplateId()) + " " +
                              Quote(form.Title()));
            for (const std::string& line : form.DescribeControls()) {
                transcript_.Write(line);
            }
            return;
        default:
            return;
    }
}

}  // namespace pawlodge::robot
