// The server's access lines as a write gives them to the modem, and which
// of them the form knows. No widgets here.
//
// A line is written as the form shows it: its address or password while
// its check is on, else the value that means no check. A line the form
// does not know is not written, so the modem keeps its own: one whose
// query the last read could not answer, or answered with a value the form
// cannot take (or whose check the read could not set, the server count
// being unanswered), and that nobody has edited since. An edit is a line
// the user typed into or whose check the user switched, saved in the
// access dialog; or a line whose value differs from the value it had when
// the modem last gave or took it (or at the start).
//
// That last value is the form's own record of each line, kept only to
// tell an edit: it is not a copy of a modem's settings, and a write never
// sends it. The marks describe the form, so they outlive a modem found
// anew: writing an unknown line to any modem would send a value nobody
// meant, and a known one is what the form shows, whichever modem is in
// hand.
#ifndef ACCESS_LINES_H
#define ACCESS_LINES_H

#include <QString>
#include <array>

class access_lines
{
public:
    enum kind { address, password };
    // Why the form does not know a line.
    enum class unknown_reason {
        none,      // it knows it
        no_value,  // the last read got no value for it
        refused,   // the last read got a value for it that the form cannot take
        no_count,  // the last read got no server count, so no check
    };
    static constexpr int line_count = 5;

    // What a write gives a line: its text while the check is on, else
    // "0.0.0.0" (no IP check) or an empty password (no password check).
    static QString line_value(kind k, bool check_on, const QString &text);

    // The line is as the modem has it: a read answered it, or a write took
    // it. `value` is what the form now holds.
    void settled(kind k, int line, const QString &value);
    // A read could not give the line, for `reason`. Unless it was edited
    // since it was last settled, the form does not know it.
    void unanswered(kind k, int line, unknown_reason reason);
    // The user typed into the line or switched its check, and saved.
    void edited(kind k, int line);
    // Why a write does not send the line, which holds `value`; none when it
    // sends it.
    unknown_reason held_back(kind k, int line, const QString &value) const;

private:
    struct line_state
    {
        QString value;  // as last settled; null: the start value
        unknown_reason unknown = unknown_reason::none;
        bool edited = false;  // by the user since it was last settled
    };
    line_state &at(kind k, int line);
    const line_state &at(kind k, int line) const;
    QString last_value(kind k, int line) const;

    std::array<std::array<line_state, line_count>, 2> lines_{};
};

#endif
