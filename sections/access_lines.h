// The server's access lines as a write gives them to the modem, and which
// of them the form knows. No widgets here.
//
// A line is written as the form shows it: its address or password while
// its check is on, else the value that means no check. A line the form
// does not know is not written, so the modem keeps its own: one whose
// query the last read could not answer (or whose check the read could not
// set, the server count being unanswered) and that nobody has edited
// since. An edit is told by the line's value: it differs from the value
// the line had when it was last read or written (or at the start).
//
// Nothing here belongs to a modem: a modem found anew is written what the
// form shows, whatever another modem had.
#ifndef ACCESS_LINES_H
#define ACCESS_LINES_H

#include <QString>
#include <array>

class access_lines
{
public:
    enum kind { address, password };
    static constexpr int line_count = 5;

    // What a write gives a line: its text while the check is on, else
    // "0.0.0.0" (no IP check) or an empty password (no password check).
    static QString line_value(kind k, bool check_on, const QString &text);

    // A read answered the line; `value` is what the form now holds.
    void answered(kind k, int line, const QString &value);
    // A read could not answer the line; `value` is what the form holds. The
    // line is not known unless it was edited since it was last read or
    // written.
    void unanswered(kind k, int line, const QString &value);
    // A write took the line's value.
    void written(kind k, int line, const QString &value);
    // Whether a write sends the line, which holds `value`: it is known, or
    // was edited since it became unknown.
    bool to_write(kind k, int line, const QString &value) const;

private:
    struct line_state
    {
        QString value;  // as last read or written; null: the start value
        bool unknown = false;
    };
    line_state &at(kind k, int line);
    const line_state &at(kind k, int line) const;
    QString last_value(kind k, int line) const;

    std::array<std::array<line_state, line_count>, 2> lines_{};
};

#endif
