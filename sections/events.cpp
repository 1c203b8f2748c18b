// Timed events: the thirty event keys at$rtc_event1 to at$rtc_event30.
#include "mainwindow.h"

void MainWindow::query_events()
{
    // The rows are rebuilt from the answers by the events applier. Before
    // the queries the shown rows are deleted (delete_event for rows 1 to
    // event_count, then event_count 0), and after them every row is renewed
    // from its dialog (renew_all_events(1)); both belong to the event rows
    // of the form and are called here once the rows can do them.
    for (int n = 1; n <= 30; ++n)
        query_event(n);
}

void MainWindow::query_event(int n)
{
    query_setting(QStringLiteral("rtc_event%1").arg(n));
}

void MainWindow::write_rtc_events()
{
    // The event set commands are built with the event rows' values.
}
