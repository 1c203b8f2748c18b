// Values the shell is configured with, kept in one place.
#ifndef SHELL_SETTINGS_H
#define SHELL_SETTINGS_H

#include <QString>

// The four web resources of the help page (the maker's site; only https
// addresses are opened).
inline const QString ask_question_url = QStringLiteral("https://tervan.example/support/ask/");
inline const QString knowledge_base_url = QStringLiteral("https://tervan.example/support/kb/");
inline const QString download_center_url = QStringLiteral("https://tervan.example/support/kb/downloads/");
inline const QString user_guide_url = QStringLiteral("https://tervan.example/docs/tervan-user-guide.pdf");

// Hosts the modem pings to check its connection, until the user sets others:
// a well-known web host and a public DNS server.
inline const QString default_ping_host1 = QStringLiteral("www.example.com");
inline const QString default_ping_host2 = QStringLiteral("192.0.2.53");

// The protocol password the form starts with (the modem's factory value).
inline const QString default_protocol_password = QStringLiteral("8163");

#endif
