// libFuzzer entry for the config/opr.ini reader: the whole file, and each of
// its lines on its own. Any broken promise of the reader aborts.
#include "operator_file.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace operator_file;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool stored_safely(const operator_profile &p)
{
    return value_acceptable(p.operator_name, false) && value_acceptable(p.user, true)
        && value_acceptable(p.password, true) && value_acceptable(p.apn, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const contents c = read(bytes);
    if (c.status != read_status::ok) {
        require(c.profiles.isEmpty() && c.kept_lines.isEmpty());
        return 0;
    }
    // Every line is either a profile or kept as it stood, with a note.
    require(c.line_count == count_lines(bytes));
    require(c.profiles.size() + c.kept_lines.size() == c.line_count);
    require(c.notes.size() == c.kept_lines.size());
    for (const operator_profile &p : c.profiles) {
        // Nothing that could end a value or a line, or reach the modem as
        // a second command, is ever taken.
        require(stored_safely(p));
        const line_result again = parse_line(format_line(p));
        require(again.ok && again.profile == p);
    }
    for (const QByteArray &kept : c.kept_lines)
        require(!kept.contains('\n'));

    // Written back, the file reads the same.
    const contents rewritten = read(file_bytes(c.profiles, c.kept_lines));
    if (rewritten.status == read_status::ok)
        require(rewritten.profiles == c.profiles);

    // One line on its own.
    const line_result one = parse_line(QString::fromUtf8(bytes.left(2000)));
    require(one.ok == one.problem.isEmpty());
    if (one.ok)
        require(stored_safely(one.profile));
    else
        require(one.profile == operator_profile());
    return 0;
}
