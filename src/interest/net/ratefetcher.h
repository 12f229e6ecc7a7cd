#pragma once
// Downloads the central bank's two rate histories over HTTPS, one after the
// other, for "Aktualizovat z ČNB" and `tolarius-cli rates-update`.
//
// Careful by design: only https (plain http only to the machine itself, which
// is what the tests serve), the system's certificates and no way around a
// certificate error, a redirect followed only within the same host and
// scheme, at most 1 MB a file, and a time limit on each file's whole
// download (not only on silence), so that a server trickling bytes cannot
// hold the user. Whatever goes wrong ends the download with a Czech message
// naming the address; what was downloaded is then not used.
//
// Kept out of the core libraries: only the window and the command line link
// the network module.

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;

namespace interest {

struct RateSources;

class RateFetcher : public QObject {
    Q_OBJECT
public:
    struct Result {
        QByteArray repo;
        QByteArray discount;
        QString repoSource; // the addresses, for the messages of the check
        QString discountSource;
        QString error; // not empty: the download failed, nothing to use
        bool cancelled = false;
        bool ok() const { return error.isEmpty() && !cancelled; }
    };

    explicit RateFetcher(QObject* parent = nullptr);
    ~RateFetcher() override;

    // Starts both downloads; finished() follows, also when an address is
    // refused before anything is sent.
    void start(const RateSources& sources);
    // "Storno": ends the download; finished() follows with cancelled set.
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }
    const Result& result() const { return m_result; }

    // Both downloads, waiting in a local event loop (the command line).
    static Result fetch(const RateSources& sources);

    // Whether `address` may be fetched: https, or http to a loopback address.
    // The refusal's text when not; empty when it may.
    static QString refusalOf(const QUrl& address);

signals:
    // Which file (1 or 2 of 2) and its bytes so far; `total` -1 when the
    // server did not say.
    void progress(int file, qint64 received, qint64 total);
    void finished();

private:
    void fetchNext();
    void onRedirected(const QUrl& target);
    void onReadyRead();
    void onFinished();
    void fail(const QString& message);
    void done();

    QNetworkAccessManager* m_network = nullptr;
    QTimer* m_timer = nullptr;
    QPointer<QNetworkReply> m_reply;
    QUrl m_urls[2];
    int m_file = 0; // 0: repo, 1: discount
    int m_timeoutMs = 0;
    QByteArray m_body;
    QString m_failure; // set by a check while the reply runs
    bool m_timedOut = false;
    bool m_cancelled = false;
    Result m_result;
};

} // namespace interest
