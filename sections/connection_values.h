// The values of the client and server keys as text, without widgets: the
// port of an address "host,port" and the rule for hosts that go to the
// modem unchanged.
#ifndef CONNECTION_VALUES_H
#define CONNECTION_VALUES_H

#include <QString>
#include <QValidator>

namespace connection_values {

constexpr int max_port = 65535;
// What the client dialogs' host fields hold: a longer host from a file or
// the modem is cut to it (else its record would outgrow a settings file).
constexpr int max_host_length = 255;

// A host the modem takes as it stands: printable ASCII without a blank,
// ",", ";" or "%" (the separators of the address, of the modem's lists
// and of a file record). The empty host passes.
bool host_acceptable(const QString &host);

// Keeps other characters out of a host field as the user types.
class host_validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// The port field of an address ("host,port").
struct port_reading
{
    int port = 0;  // 0 for an empty field or none
    bool out_of_range = false;  // then port holds the nearest bound
};
port_reading read_port(const QString &digits);

// Whether the modem's value of at$srv_rcipN turns that line's IP check on,
// with the number of server connections it reported.
bool ip_check_on(const QString &address, int server_connections);
// The same for at$srv_rcpwdN.
bool password_check_on(const QString &password, int server_connections);

} // namespace connection_values

#endif
