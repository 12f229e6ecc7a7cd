#include "interest/net/ratefetcher.h"

#include "interest/ratehistory.h"
#include "interest/rateupdate.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

namespace interest {

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kNothingChanged = QString::fromUtf8(" Sazby nebyly změněny.");

// Why a download failed, in Czech; the network library's own English text
// follows in brackets as a technical detail.
QString czechNetworkError(QNetworkReply::NetworkError error, const QString& english)
{
    QString reason;
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        reason = u8("server nebyl nalezen; zkontrolujte připojení k internetu");
        break;
    case QNetworkReply::ConnectionRefusedError:
        reason = u8("server odmítl spojení");
        break;
    case QNetworkReply::RemoteHostClosedError:
        reason = u8("server spojení předčasně ukončil");
        break;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        reason = u8("server neodpověděl včas");
        break;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        reason = u8("připojení k síti není k dispozici");
        break;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        reason = u8("proxy server spojení nezprostředkoval");
        break;
    default:
        reason = u8("chyba sítě");
        break;
    }
    return english.isEmpty() ? reason : reason + QStringLiteral(" (") + english + QLatin1Char(')');
}

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

RateFetcher::RateFetcher(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        m_timedOut = true;
        m_reply->abort();
    });
}

RateFetcher::~RateFetcher()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString RateFetcher::refusalOf(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return u8("Adresa „%1“ není platná adresa ke stažení.").arg(address.toString()) + kNothingChanged;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http") && isLoopback(address))
        return QString();
    return u8("Adresa „%1“ nezačíná https://; sazby se stahují jen šifrovaným spojením.").arg(address.toString())
           + kNothingChanged;
}

void RateFetcher::start(const RateSources& sources)
{
    m_result = Result();
    m_result.repoSource = sources.repo;
    m_result.discountSource = sources.discount;
    m_urls[0] = QUrl(sources.repo.trimmed(), QUrl::StrictMode);
    m_urls[1] = QUrl(sources.discount.trimmed(), QUrl::StrictMode);
    m_timeoutMs = sources.timeoutMs;
    m_file = 0;
    m_cancelled = false;
    for (const QUrl& url : m_urls) {
        const QString refusal = refusalOf(url);
        if (!refusal.isEmpty()) {
            m_result.error = refusal;
            // Always asynchronous, so that the caller has connected first.
            QTimer::singleShot(0, this, &RateFetcher::finished);
            return;
        }
    }
    fetchNext();
}

void RateFetcher::cancel()
{
    if (!m_reply)
        return;
    m_cancelled = true;
    m_reply->abort();
}

void RateFetcher::fetchNext()
{
    m_body.clear();
    m_failure.clear();
    m_timedOut = false;
    QNetworkRequest request(m_urls[m_file]);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tolarius"));
    // A cache or a proxy's copy could be stale: the bank's file itself.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &RateFetcher::onRedirected);
    connect(m_reply, &QNetworkReply::readyRead, this, &RateFetcher::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &RateFetcher::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { emit progress(m_file + 1, received, total); });
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& e : errors)
            texts << e.errorString();
        // Never ignored: a certificate that does not check out ends the download.
        m_failure = u8("Zabezpečené spojení s „%1“ se nepodařilo ověřit (%2).")
                        .arg(m_urls[m_file].host(), texts.join(QStringLiteral("; ")))
                    + kNothingChanged;
    });
    m_timer->start(m_timeoutMs);
}

void RateFetcher::onRedirected(const QUrl& target)
{
    const QUrl from = m_urls[m_file];
    if (sameOrigin(from, target) && refusalOf(target).isEmpty()) {
        m_body.clear(); // whatever came with the redirect is not the file
        emit m_reply->redirectAllowed();
        return;
    }
    m_failure = u8("Server „%1“ přesměroval stažení na jinou adresu (%2); sazby se berou jen z nastaveného serveru.")
                    .arg(from.host(), target.toString())
                + kNothingChanged;
    m_reply->abort();
}

void RateFetcher::onReadyRead()
{
    m_body += m_reply->readAll();
    if (m_body.size() > kMaxHistoryBytes && m_failure.isEmpty()) {
        m_failure = u8("Soubor z „%1“ je větší než 1 MB; historie sazeb ČNB má jen několik kilobajtů.")
                        .arg(m_urls[m_file].toString())
                    + kNothingChanged;
        m_reply->abort();
    }
}

void RateFetcher::onFinished()
{
    m_timer->stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_failure.isEmpty() && reply->error() == QNetworkReply::NoError)
        m_body += reply->readAll();
    const QString address = m_urls[m_file].toString();
    if (m_cancelled) {
        m_result.cancelled = true;
        done();
        return;
    }
    if (!m_failure.isEmpty()) {
        fail(m_failure);
        return;
    }
    if (m_timedOut) {
        fail(u8("Server „%1“ neodpověděl do %2 s; zkuste to později, nebo načtěte soubory ČNB ze souboru.")
                 .arg(m_urls[m_file].host())
                 .arg(QString::number(m_timeoutMs / 1000.0, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(',')))
             + kNothingChanged);
        return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::SslHandshakeFailedError) {
        fail(u8("Zabezpečené spojení s „%1“ se nepodařilo navázat (%2).")
                 .arg(m_urls[m_file].host(), reply->errorString())
             + kNothingChanged);
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200) {
        fail(u8("Server na adrese „%1“ odpověděl kódem %2 místo souboru.").arg(address).arg(status) + kNothingChanged);
        return;
    }
    if (error != QNetworkReply::NoError) {
        fail(u8("Stažení „%1“ se nepodařilo: %2.").arg(address, czechNetworkError(error, reply->errorString()))
             + kNothingChanged);
        return;
    }
    (m_file == 0 ? m_result.repo : m_result.discount) = m_body;
    m_body.clear();
    if (m_file == 0) {
        m_file = 1;
        fetchNext();
        return;
    }
    done();
}

void RateFetcher::fail(const QString& message)
{
    m_result.error = message;
    m_result.repo.clear();
    m_result.discount.clear();
    done();
}

void RateFetcher::done()
{
    m_body.clear();
    emit finished();
}

RateFetcher::Result RateFetcher::fetch(const RateSources& sources)
{
    RateFetcher fetcher;
    QEventLoop loop;
    connect(&fetcher, &RateFetcher::finished, &loop, &QEventLoop::quit);
    fetcher.start(sources);
    loop.exec();
    return fetcher.result();
}

} // namespace interest
