// The values of the client and server keys as text, without widgets: the
// address "host,port" and the rule for hosts that go to the modem
// unchanged.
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

// "host,port".
QString address_value(const QString &host, int port);

struct address
{
    QString host;  // before the first ","; the whole value without one
    int port = 0;  // after it, up to a CR; 0 when empty or no number
    bool port_out_of_range = false;  // then port holds the nearest bound
};
address parse_address(const QString &value);

// Whether the modem's value of at$srv_rcipN turns that line's IP check on,
// with the number of server connections it reported.
bool ip_check_on(const QString &address, int server_connections);
// The same for at$srv_rcpwdN.
bool password_check_on(const QString &password, int server_connections);

} // namespace connection_values

#endif
