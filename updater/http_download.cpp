/*
 * Runs one HTTP GET inside a local event loop, streaming the body into the caller's device under a
 * byte cap, a transfer timeout and an overall deadline. Every failure goes through fail, which
 * keeps only the first reason and aborts the reply. The reply's finished slot then classifies how
 * the download ended and quits the loop, and fetch returns the recorded result.
 */
#include "http_download.h"

#include <QDebug>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

const char* outcome_name(http_download::outcome o)
{
    switch (o) {
    case http_download::outcome::ok: return "ok";
    case http_download::outcome::network_error: return "network error";
    case http_download::outcome::bad_status: return "bad HTTP status";
    case http_download::outcome::too_large: return "too large";
    case http_download::outcome::timed_out: return "timed out";
    case http_download::outcome::write_failed: return "write failed";
    }
    return "?";
}

http_download::http_download(QObject* parent) : QObject(parent) {}

http_download::outcome http_download::fetch(const QUrl& url, QIODevice* target,
                                            const limits& lim)
{
    sink = target;
    received = 0;
    max_bytes = lim.max_bytes;
    result = outcome::ok;
    failed = false;
    error_text.clear();

    manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // A redirect ends the download as a failure instead of leading anywhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(lim.transfer_timeout_ms);

    QEventLoop wait;
    loop = &wait;
    QTimer overall;
    overall.setSingleShot(true);
    deadline = &overall;
    connect(&overall, &QTimer::timeout, this, &http_download::deadline_passed);

    reply = manager->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &http_download::httpReadyRead);
    connect(reply, &QNetworkReply::finished, this, &http_download::httpDownloadFinished);
    // The deadline bounds the whole download, while the transfer timeout only bounds a stall
    // within it.
    overall.start(lim.deadline_ms);
    if (reply)
        wait.exec(QEventLoop::ExcludeUserInputEvents);

    overall.stop();
    deadline = nullptr;
    loop = nullptr;
    sink = nullptr;
    manager->deleteLater();
    manager = nullptr;
    return result;
}

void http_download::fail(outcome why, const QString& text)
{
    // Only the first failure counts. The abort below raises finished, and without this guard its
    // checks would overwrite the reason with timed_out.
    if (failed)
        return;
    failed = true;
    result = why;
    error_text = text;
    if (reply)
        reply->abort(); // finished() follows and ends the wait
}

void http_download::httpReadyRead()
{
    if (!reply || failed)
        return;
    // The status is checked on every chunk, so no byte of a non-200 body reaches the sink.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        fail(outcome::bad_status, QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length over the cap fails before anything is written. The running count below
    // catches bodies that are longer than announced or have no announced length.
    if (announced.isValid() && announced.toLongLong() > max_bytes) {
        fail(outcome::too_large,
             QStringLiteral("announced %1 bytes, at most %2").arg(announced.toLongLong()).arg(max_bytes));
        return;
    }
    const QByteArray chunk = reply->readAll();
    received += chunk.size();
    if (received > max_bytes) {
        fail(outcome::too_large, QStringLiteral("more than %1 bytes").arg(max_bytes));
        return;
    }
    if (sink->write(chunk) != chunk.size())
        fail(outcome::write_failed, sink->errorString());
}

void http_download::httpDownloadFinished()
{
    qDebug() << "httpDownloadFinished()";
    // reply is cleared first so that fail, when called below, does not abort a reply that has
    // already finished; slots that arrive later find no reply and return.
    QNetworkReply* done = reply;
    reply = nullptr;
    if (!done)
        return;
    if (!failed) {
        // Data that arrived together with the end has not been read yet.
        if (done->bytesAvailable() > 0) {
            reply = done;
            httpReadyRead();
            reply = nullptr;
        }
    }
    if (!failed) {
        // Status 0 with a network error means no HTTP answer came, which ends as network_error.
        // Any other non-200 status, or 0 with no error, is bad_status; a 404, for example, gives
        // bad_status.
        const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A cancelled or timed-out transfer that fail did not cause counts as timed_out.
        if (done->error() == QNetworkReply::OperationCanceledError
            || done->error() == QNetworkReply::TimeoutError)
            fail(outcome::timed_out, done->errorString());
        else if (status != 200 && (status != 0 || done->error() == QNetworkReply::NoError))
            fail(outcome::bad_status, QStringLiteral("HTTP status %1").arg(status));
        else if (done->error() != QNetworkReply::NoError)
            fail(outcome::network_error, done->errorString());
    }
    done->deleteLater();
    if (loop)
        loop->quit();
}

void http_download::deadline_passed()
{
    // This goes through fail, so a deadline that comes after another failure keeps the first
    // reason; the abort then ends the wait.
    fail(outcome::timed_out, QStringLiteral("download took too long"));
}
