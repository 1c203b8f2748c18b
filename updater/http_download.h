#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QEventLoop;
class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One HTTP GET into a device, waited for in a local event loop. It succeeds
// only with status 200, no network error, within the size cap and before the
// time-outs; the caller throws the partial data away otherwise.
class http_download : public QObject
{
    Q_OBJECT

public:
    enum class outcome { ok, network_error, bad_status, too_large, timed_out, write_failed };

    struct limits
    {
        qint64 max_bytes = 0;
        int transfer_timeout_ms = 30000;
        int deadline_ms = 1800000;
    };

    explicit http_download(QObject* parent = nullptr);

    outcome fetch(const QUrl& url, QIODevice* sink, const limits& lim);

    // For the debug output: what went wrong in the last fetch.
    QString last_error() const { return error_text; }

private slots:
    void httpReadyRead();
    void httpDownloadFinished();
    void deadline_passed();

private:
    void fail(outcome why, const QString& text);

    QNetworkAccessManager* manager = nullptr;
    QNetworkReply* reply = nullptr;
    QIODevice* sink = nullptr;
    QEventLoop* loop = nullptr;
    QTimer* deadline = nullptr;
    qint64 received = 0;
    qint64 max_bytes = 0;
    outcome result = outcome::ok;
    bool failed = false;
    QString error_text;
};

const char* outcome_name(http_download::outcome o);
