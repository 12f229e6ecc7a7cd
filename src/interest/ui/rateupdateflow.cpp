/*
 * Runs the two rate-update paths of "Sazby ČNB". updateFromBank opens a window-modal progress
 * dialog and starts the fetcher, whose finished signal lands in fetched. updateFromFiles takes
 * files from chooseFiles and orders them. Both paths end in offer: a refused plan gives a warning
 * and a plan with no differences gives a notice. Otherwise offer asks confirm, then takeRateUpdate
 * writes to the user folder and tableTaken is emitted. confirm and chooseFiles are public members,
 * set here to the dialogs, that can be replaced.
 */
#include "interest/ui/rateupdateflow.h"

#include "shell/appsettings.h"
#include "shell/messages.h"
#include "widgets/calculatorpage.h"
#include "widgets/changesdialog.h"

#include <QDate>
#include <QFileDialog>
#include <QProgressDialog>

using namespace interest;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

const char* const kCaption = "Sazby ČNB";

} // namespace

RateUpdateFlow::RateUpdateFlow(PageContext& context, QWidget* parent)
    : QObject(parent)
    , m_context(context)
    , m_parent(parent)
{
    // The defaults are set here, so whoever assigns confirm or chooseFiles later replaces the
    // dialog for its path.
    confirm = [this](const QStringList& preview) { return askToTake(preview); };
    chooseFiles = [this] { return askForFiles(); };
    connect(&m_fetcher, &RateFetcher::finished, this, &RateUpdateFlow::fetched);
    connect(&m_fetcher, &RateFetcher::progress, this, [this](int file, qint64 received, qint64 total) {
        if (!m_progress)
            return;
        m_progress->setLabelText(u("Stahuji sazby ČNB (soubor %1 ze 2)…").arg(file));
        if (total > 0) {
            m_progress->setMaximum(1000);
            // Two files share a scale of 0 to 1000, 500 each. For file 2 with 300 of 600 bytes
            // received: (2-1)*500 + 300*500/600 = 750. While the total is unknown (0 or less), the
            // bar keeps whatever range and value it already had.
            m_progress->setValue(int((file - 1) * 500 + received * 500 / total));
        }
    });
}

void RateUpdateFlow::updateFromBank()
{
    // A click while a download runs is ignored, so at most one progress dialog exists.
    if (m_fetcher.isRunning())
        return;
    m_progress = new QProgressDialog(u("Stahuji sazby ČNB…"), u("Storno"), 0, 0, m_parent);
    m_progress->setObjectName(QStringLiteral("dlgStahovaniSazeb"));
    m_progress->setWindowTitle(u(kCaption));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(0);
    // Auto close and auto reset are off so the dialog stays up at the maximum until fetched closes
    // it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    connect(m_progress, &QProgressDialog::canceled, &m_fetcher, &RateFetcher::cancel);
    m_progress->show();
    m_fetcher.start(readRateSources(m_context.settings.settingsFile()));
}

void RateUpdateFlow::fetched()
{
    if (m_progress) {
        // The dialog is disconnected before close, so nothing it emits while closing reaches the
        // fetcher or this flow. deleteLater then frees it after the current event.
        m_progress->disconnect(this);
        m_progress->disconnect(&m_fetcher);
        m_progress->close();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    const RateFetcher::Result& r = m_fetcher.result();
    if (r.cancelled)
        return; // the user's own "Storno": nothing to tell
    if (!r.ok()) {
        m_context.messages.warning(r.error);
        return;
    }
    offer(planRateUpdate(r.repo, r.repoSource, r.discount, r.discountSource, m_context.programFolder,
                         m_context.settings.userFolder(), QDate::currentDate()));
}

void RateUpdateFlow::updateFromFiles()
{
    const QStringList files = chooseFiles();
    // A cancelled file dialog gives an empty list and ends the path silently.
    if (files.isEmpty())
        return;
    const auto ordered = orderHistoryFiles(files);
    // Without an ordered pair from orderHistoryFiles, the user is told to choose both files and
    // nothing is planned.
    if (!ordered) {
        m_context.messages.warning(chooseBothFilesMessage());
        return;
    }
    offer(planRateUpdateFromFiles(ordered->first, ordered->second, m_context.programFolder,
                                  m_context.settings.userFolder(), QDate::currentDate()));
}

void RateUpdateFlow::offer(const RatePlan& plan)
{
    if (plan.refused()) {
        m_context.messages.warning(plan.refusal);
        return;
    }
    if (!plan.differs()) {
        m_context.messages.show(ratesCurrentMessage(), u(kCaption), msg::code(msg::Kind::InformationIcon));
        return;
    }
    // Declining the preview stops here, before anything is written.
    if (!confirm(plan.preview))
        return;
    const RateWrite written = takeRateUpdate(plan, m_context.settings.userFolder());
    // A failed write warns, and tableTaken is not emitted.
    if (!written.ok) {
        m_context.messages.warning(written.error);
        return;
    }
    // tableTaken is emitted before the success message is shown.
    emit tableTaken();
    m_context.messages.show(rateUpdateTakenMessage(plan, written), u(kCaption), msg::code(msg::Kind::InformationIcon));
}

bool RateUpdateFlow::askToTake(const QStringList& preview)
{
    return askToTakeChanges(m_parent, u("Sazby ČNB – změny"), preview);
}

QStringList RateUpdateFlow::askForFiles()
{
    return QFileDialog::getOpenFileNames(m_parent, u("Historie sazeb ČNB (repo i diskontní sazba)"), QString(),
                                         u("Textové soubory (*.txt);;Všechny soubory (*)"));
}
