/*
 * Shows downloads as rows and carries the list over to the next run through the settings. A row
 * listens to its web engine item, turns progress into bar and text, and emits statusChanged when
 * it is stopped or completes; the manager answers in updateRow(), which may remove the row. The
 * list fdownloads lives in the manager and the model reaches it through a back pointer, so a
 * change to it has to be wrapped in the model's insert or remove calls. Removal goes through
 * DownloadModel::removeRows(), which spares entries that are not ist_erfolgreich().
 */
#include "browser/downloadmanager.h"

#include "browser/autosaver.h"
#include "browser/browserapplication.h"
#include "browser/editviews.h"
#include "browser/squeezelabel.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>

#include <cmath>
#include <limits>

namespace {

const QString GRUPPE = QStringLiteral("downloadmanager");
constexpr int SYMBOLGROESSE = 48;

// Entries are numbered from 0, so the first one has download_0_url, download_0_location and
// download_0_done.
QString schluessel(int nummer, const char* feld)
{
    return QStringLiteral("download_%1_%2").arg(nummer).arg(QLatin1String(feld));
}

// The single-page browser never browses privately; the tabbed one may.
bool privates_surfen()
{
    return BrowserApplication::isPrivateBrowsing();
}

QString gib_pfad(const QWebEngineDownloadItem* download)
{
    const QString verzeichnis = download->downloadDirectory();
    if (verzeichnis.isEmpty()) return download->downloadFileName();
    return QDir(verzeichnis).filePath(download->downloadFileName());
}

bool existiert_verzeichnis(const QString& pfad)
{
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}

// The desktop folder, or the download folder where there is no desktop.
QString gib_standardablage()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (existiert_verzeichnis(desktop)) return desktop;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (existiert_verzeichnis(downloads)) return downloads;
    return QDir::homePath();
}

// "name (1).ext" and so on, so that no file of the folder is overwritten.
QString gib_freien_namen(const QDir& verzeichnis, const QString& name)
{
    if (!verzeichnis.exists(name)) return name;
    const QFileInfo info(name);
    // Only the last suffix is split off: archive.tar.gz gives the stem archive.tar and the
    // candidate "archive.tar (1).gz".
    const QString rumpf = info.completeBaseName();
    const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1; i < 10000; ++i) {
        const QString kandidat = QStringLiteral("%1 (%2)%3").arg(rumpf).arg(i).arg(endung);
        if (!verzeichnis.exists(kandidat)) return kandidat;
    }
    return name;
}

// The progress bar holds int: larger figures are scaled down alike.
int gib_verschiebung(qint64 gesamt)
{
    // Finds the smallest right shift that fits the figure into int. 5368709120 is still too large
    // after one step (2684354560) and fits after two (1342177280), so the result is 2.
    int verschiebung = 0;
    while ((gesamt >> verschiebung) > std::numeric_limits<int>::max()) ++verschiebung;
    return verschiebung;
}

}  // namespace

// ---------------------------------------------------------------------------
// DownloadWidget

DownloadWidget::DownloadWidget(QWebEngineDownloadItem* download, QWidget* parent) : QWidget(parent), fdownload(download)
{
    setupUi(this);
    QPalette palette = downloadInfoLabel->palette();
    palette.setColor(QPalette::Text, Qt::darkGray);
    downloadInfoLabel->setPalette(palette);
    progressBar->setMaximum(0);
    connect(stopButton, &QPushButton::clicked, this, &DownloadWidget::stop);
    connect(openButton, &QPushButton::clicked, this, &DownloadWidget::open);

    if (download) {
        fziel = QFileInfo(gib_pfad(download));
        furl = download->url();
        connect(download, &QWebEngineDownloadItem::downloadProgress, this, &DownloadWidget::downloadProgress);
        connect(download, &QWebEngineDownloadItem::finished, this, &DownloadWidget::finished);
    }
    downloadInfoLabel->clear();
    progressBar->setValue(0);
    // Needs fziel from the item, so it comes after the block above. Without an item it sets only a
    // provisional target, which stelle_wieder_her() replaces.
    waehle_zieldatei();
    // zeige_info() reads this clock, so it has to run before the first progress signal arrives.
    fzeit.start();
}

// isVisibleTo(this) asks only whether the bar was hidden within the row, so a closed downloads
// window does not make a running entry look finished.
bool DownloadWidget::laeuft() const
{
    return progressBar->isVisibleTo(this);
}

// A hidden Stop button also counts while an item exists. An entry stopped by the user is therefore
// treated as done: it can be cleaned up and is stored as done.
bool DownloadWidget::ist_erfolgreich() const
{
    if (fdownload && fdownload->isFinished() && fdownload->state() == QWebEngineDownloadItem::DownloadCompleted)
        return true;
    return !stopButton->isVisibleTo(this);
}

void DownloadWidget::waehle_zieldatei()
{
    // The folder proposed by the item is only the fallback for the downloadDirectory setting, and
    // gives way to gib_standardablage() if it does not exist.
    const QString eigenes = fziel.filePath().isEmpty() ? QString() : fziel.absolutePath();
    const QString standard = existiert_verzeichnis(eigenes) ? eigenes : gib_standardablage();
    QString verzeichnis = QSettings().value(GRUPPE + QStringLiteral("/downloadDirectory"), standard).toString();
    // An empty setting would put the file into the working folder.
    if (verzeichnis.isEmpty()) verzeichnis = standard;

    // The item is given a new folder and name only in the requested state, since the web engine
    // needs its destination before the download starts.
    const bool angefragt = fdownload && fdownload->state() == QWebEngineDownloadItem::DownloadRequested;
    // The path of a saved page was chosen by the user in the save dialog.
    if (!(angefragt && fdownload->isSavePageDownload())) {
        const QDir ablage(verzeichnis);
        QString name = fziel.fileName();
        // A free name is sought only if the file goes to a folder other than the proposed one.
        // Both paths are cleaned first, so that /a/b/../c and /a/c compare equal.
        if (angefragt && QDir::cleanPath(ablage.absolutePath()) != QDir::cleanPath(eigenes))
            name = gib_freien_namen(ablage, name);
        fziel = QFileInfo(ablage.absoluteFilePath(name));
        if (angefragt) {
            fdownload->setDownloadDirectory(fziel.absolutePath());
            fdownload->setDownloadFileName(fziel.fileName());
        }
    }
    fileNameLabel->setText(fziel.fileName());
}

// To be called after the constructor, whose target and label it overwrites. Hiding the Stop button
// makes ist_erfolgreich() true without an item, and disabling it keeps the entry out of
// gib_aktive_downloads().
void DownloadWidget::stelle_wieder_her(const QUrl& url, const QString& pfad)
{
    fziel = QFileInfo(pfad);
    fileNameLabel->setText(fziel.fileName());
    furl = url;
    stopButton->hide();
    stopButton->setEnabled(false);
    progressBar->hide();
}

// The button changes before the signal goes out, because updateRow() reads its state to decide on
// removal and on the clean-up button.
void DownloadWidget::stop()
{
    setUpdatesEnabled(false);
    stopButton->setEnabled(false);
    stopButton->hide();
    setUpdatesEnabled(true);
    // Restored entries have no item, and the QPointer also turns null once the item has been
    // deleted.
    if (fdownload) fdownload->cancel();
    emit statusChanged();
}

void DownloadWidget::open()
{
    const QString pfad = fziel.absoluteFilePath();
    // A restored entry's file may be gone.
    if (fziel.filePath().isEmpty() || !QFileInfo(pfad).isFile()) {
        qWarning() << "DownloadWidget: no file to open:" << pfad;
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

// A negative total means unknown: fgesamt becomes 0, which gib_infotext() shows as a question
// mark, and the range 0 to 0 turns the bar into a busy indicator.
void DownloadWidget::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    fempfangen = bytesReceived;
    if (bytesTotal < 0) {
        fgesamt = 0;
        progressBar->setRange(0, 0);
        progressBar->setValue(0);
    } else {
        fgesamt = bytesTotal;
        // Both figures are shifted alike, so their ratio stays. With 5368709120 bytes in total and
        // half of them received, the shift is 2, the maximum 1342177280 and the value 671088640.
        const int verschiebung = gib_verschiebung(qMax(bytesTotal, bytesReceived));
        progressBar->setRange(0, static_cast<int>(bytesTotal >> verschiebung));
        // QProgressBar ignores values outside its range, so received bytes beyond the total are
        // capped.
        progressBar->setValue(static_cast<int>(qMin(bytesReceived, bytesTotal) >> verschiebung));
    }
    zeige_info();
}

void DownloadWidget::finished()
{
    if (fdownload) {
        // The cancelled and interrupted cases return at once, because zeige_info() further down
        // would overwrite their text.
        switch (fdownload->state()) {
        case QWebEngineDownloadItem::DownloadCancelled:
            downloadInfoLabel->setText(tr("Download cancelled"));
            return;
        case QWebEngineDownloadItem::DownloadInterrupted:
            downloadInfoLabel->setText(tr("Download interrupted"));
            return;
        case QWebEngineDownloadItem::DownloadCompleted:
            // The last progress report may not have arrived.
            downloadProgress(fdownload->receivedBytes(), fdownload->totalBytes());
            break;
        default:
            break;
        }
    }
    progressBar->hide();
    stopButton->setEnabled(false);
    stopButton->hide();
    zeige_info();
    emit statusChanged();
}

void DownloadWidget::zeige_info()
{
    downloadInfoLabel->setText(gib_infotext(fempfangen, fgesamt, fzeit.elapsed(), ist_erfolgreich()));
}

// Units are whole and rounded down: 1023 stays in bytes, 1536 becomes 1 kB, 1048575 becomes 1023
// kB and 1048576 becomes 1 MB.
QString DownloadWidget::gib_groessentext(qint64 bytes)
{
    if (bytes < 1024) return QStringLiteral("%1 %2").arg(bytes).arg(tr("bytes"));
    if (bytes >= 1048576) return QStringLiteral("%1 %2").arg(bytes / 1048576).arg(tr("MB"));
    return QStringLiteral("%1 %2").arg(bytes / 1024).arg(tr("kB"));
}

// The speed is the average over the elapsed time, not the current rate. 1048576 of 10485760 bytes
// after 2000 ms give 524288 bytes per second and 18 seconds left, hence "1 MB of 10 MB (512
// kB/sec) - 18 seconds remaining".
QString DownloadWidget::gib_infotext(qint64 empfangen, qint64 gesamt, qint64 verstrichen_ms, bool erfolgreich)
{
    if (erfolgreich) {
        if (empfangen == gesamt) return gib_groessentext(empfangen);
        return tr("%1 of %2 - Stopped").arg(gib_groessentext(empfangen), gib_groessentext(gesamt));
    }
    // No time has passed before the first millisecond.
    const double tempo = static_cast<double>(empfangen) * 1000.0 / static_cast<double>(qMax<qint64>(verstrichen_ms, 1));
    QString rest;
    if (gesamt != 0 && tempo > 0) {
        double zeit = qMax(0.0, static_cast<double>(gesamt - empfangen) / tempo);
        QString einheit = tr("seconds");
        // Exactly 60 seconds stay seconds; 90 become 1.5 minutes and are then rounded down to 1.
        if (zeit > 60) {
            zeit /= 60;
            einheit = tr("minutes");
        }
        zeit = std::floor(zeit);
        // While downloading the estimate never says 0.
        if (zeit == 0) zeit = 1;
        rest = tr("- %4 %5 remaining").arg(QString::number(zeit, 'g', QLocale::FloatingPointShortest)).arg(einheit);
    }
    return tr("%1 of %2 (%3/sec) %4")
        .arg(gib_groessentext(empfangen), gesamt == 0 ? tr("?") : gib_groessentext(gesamt),
             gib_groessentext(static_cast<qint64>(tempo)), rest);
}

// ---------------------------------------------------------------------------
// DownloadManager

DownloadManager::DownloadManager(QWidget* parent) : QDialog(parent), fautosaver(new AutoSaver(this))
{
    setupUi(this);
    downloadsView->setShowGrid(false);
    downloadsView->verticalHeader()->hide();
    downloadsView->horizontalHeader()->hide();
    downloadsView->setAlternatingRowColors(true);
    downloadsView->horizontalHeader()->setStretchLastSection(true);
    // lade() adds rows through the model and gives them widgets in the view, so the model must be
    // created and set before it runs.
    fmodell = new DownloadModel(this, this);
    downloadsView->setModel(fmodell);
    connect(cleanupButton, &QPushButton::clicked, this, &DownloadManager::cleanup);
    lade();
}

// The save is triggered here, while the list and its rows still exist. The destructor needs the
// full QFileIconProvider type, which the header only forward-declares, for the unique_ptr to
// delete it.
DownloadManager::~DownloadManager()
{
    fautosaver->changeOccurred();
    fautosaver->saveNowIfPending();
    fsymbole.reset();
}

int DownloadManager::gib_aktive_downloads() const
{
    int anzahl = 0;
    for (const DownloadWidget* eintrag : fdownloads)
        if (eintrag->stopButton->isEnabled()) ++anzahl;
    return anzahl;
}

void DownloadManager::setze_entfernen_regel(RemovePolicy regel)
{
    if (regel == fregel) return;
    fregel = regel;
    fautosaver->changeOccurred();
}

void DownloadManager::download(QWebEngineDownloadItem* download)
{
    fuege_hinzu(new DownloadWidget(download, this));
}

// The list grows between beginInsertRows() and endInsertRows(), as rowCount() reads it directly.
// Only then is there a valid index for setIndexWidget(), which also hands the row widget over to
// the view.
void DownloadManager::fuege_hinzu(DownloadWidget* eintrag)
{
    connect(eintrag, &DownloadWidget::statusChanged, this, &DownloadManager::updateRow);
    const int zeile = fdownloads.count();
    fmodell->beginInsertRows(QModelIndex(), zeile, zeile);
    fdownloads.append(eintrag);
    fmodell->endInsertRows();
    zeige_anzahl();
    // The first entry of an empty list opens the window, also when lade() restores it.
    if (zeile == 0) show();
    downloadsView->setIndexWidget(fmodell->index(zeile, 0), eintrag);
    eintrag->fileIcon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(SYMBOLGROESSE, SYMBOLGROESSE));
    downloadsView->setRowHeight(zeile, eintrag->sizeHint().height());
}

QIcon DownloadManager::gib_dateisymbol(const QFileInfo& datei)
{
    if (!fsymbole) fsymbole = std::make_unique<QFileIconProvider>();
    QIcon symbol = fsymbole->icon(datei);
    if (symbol.isNull()) symbol = style()->standardIcon(QStyle::SP_FileIcon);
    return symbol;
}

// Works only as a slot: the row is found through sender(), and a sender that is not in the list is
// ignored.
void DownloadManager::updateRow()
{
    auto* eintrag = qobject_cast<DownloadWidget*>(sender());
    const int zeile = fdownloads.indexOf(eintrag);
    if (zeile < 0) return;
    // Icon and height are set before a possible removal, after which zeile would no longer refer
    // to this entry.
    eintrag->fileIcon->setPixmap(gib_dateisymbol(eintrag->gib_zieldatei()).pixmap(SYMBOLGROESSE, SYMBOLGROESSE));
    downloadsView->setRowHeight(zeile, eintrag->minimumSizeHint().height());

    bool entfernen = false;
    if (!eintrag->laeuft() && privates_surfen()) entfernen = true;
    if (eintrag->ist_erfolgreich() && fregel == SuccessFullDownload) entfernen = true;
    if (entfernen) fmodell->removeRow(zeile);
    pruefe_aufraeumknopf();
}

void DownloadManager::pruefe_aufraeumknopf()
{
    cleanupButton->setEnabled(fdownloads.count() - gib_aktive_downloads() > 0);
}

void DownloadManager::zeige_anzahl()
{
    const int anzahl = fdownloads.count();
    itemCount->setText(anzahl == 1 ? tr("1 Download") : tr("%1 Downloads").arg(anzahl));
}

// The whole range is offered to the model, which leaves unfinished entries in place. The icon
// provider is dropped only when no row is left; gib_dateisymbol() builds it anew on demand.
void DownloadManager::cleanup()
{
    if (fdownloads.isEmpty()) return;
    fmodell->removeRows(0, fdownloads.count());
    zeige_anzahl();
    if (fdownloads.isEmpty()) fsymbole.reset();
    fautosaver->changeOccurred();
}

void DownloadManager::save()
{
    QSettings settings;
    settings.beginGroup(GRUPPE);
    settings.setValue(QStringLiteral("removeDownloadsPolicy"),
                      QLatin1String(QMetaEnum::fromType<RemovePolicy>().valueToKey(fregel)));
    settings.setValue(QStringLiteral("size"), size());
    if (fregel == Exit) return;
    for (int i = 0; i < fdownloads.count(); ++i) {
        const DownloadWidget* eintrag = fdownloads.at(i);
        settings.setValue(schluessel(i, "url"), eintrag->gib_url());
        settings.setValue(schluessel(i, "location"), eintrag->gib_zieldatei().filePath());
        settings.setValue(schluessel(i, "done"), eintrag->ist_erfolgreich());
    }
    // Clears what a longer list left behind. If 5 entries were stored and 3 remain, numbers 3 and
    // 4 go; otherwise lade(), which reads up to the first missing number, would bring them back.
    for (int i = fdownloads.count(); settings.contains(schluessel(i, "url")); ++i) {
        settings.remove(schluessel(i, "url"));
        settings.remove(schluessel(i, "location"));
        settings.remove(schluessel(i, "done"));
    }
}

void DownloadManager::lade()
{
    QSettings settings;
    settings.beginGroup(GRUPPE);
    const QSize groesse = settings.value(QStringLiteral("size")).toSize();
    if (groesse.isValid()) resize(groesse);
    const QByteArray regel =
        settings.value(QStringLiteral("removeDownloadsPolicy"), QStringLiteral("Never")).toByteArray();
    // A policy name that the enum does not know leaves bekannt false and falls back to Never.
    bool bekannt = false;
    const int wert = QMetaEnum::fromType<RemovePolicy>().keyToValue(regel.constData(), &bekannt);
    fregel = bekannt ? static_cast<RemovePolicy>(wert) : Never;

    // save() numbers entries without gaps, unfinished ones included, so the first missing url ends
    // the list. An unusable entry is skipped without ending the loop, as later ones may be good.
    for (int i = 0; settings.contains(schluessel(i, "url")); ++i) {
        const QUrl url = settings.value(schluessel(i, "url")).toUrl();
        const QString pfad = settings.value(schluessel(i, "location")).toString();
        const bool fertig = settings.value(schluessel(i, "done"), true).toBool();
        if (!fertig || url.isEmpty() || pfad.isEmpty()) continue;
        auto* eintrag = new DownloadWidget(nullptr, this);
        eintrag->stelle_wieder_her(url, pfad);
        fuege_hinzu(eintrag);
    }
    pruefe_aufraeumknopf();
}

// ---------------------------------------------------------------------------
// DownloadModel

DownloadModel::DownloadModel(DownloadManager* manager, QObject* parent) : QAbstractListModel(parent), fmanager(manager)
{
}

// The rows are drawn by their index widgets, so the model supplies no display text, only a tooltip
// for entries that are not done.
QVariant DownloadModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount(index.parent())) return QVariant();
    if (role == Qt::ToolTipRole) {
        const DownloadWidget* eintrag = fmanager->fdownloads.at(index.row());
        if (!eintrag->ist_erfolgreich()) return eintrag->downloadInfoLabel->text();
    }
    return QVariant();
}

int DownloadModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fmanager->fdownloads.count();
}

bool DownloadModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid()) return false;
    const int erste = qMax(row, 0);
    const int letzte = qMin(row + count, fmanager->fdownloads.count()) - 1;
    // Runs backwards so that taking out a row does not shift those still to be visited. Kept
    // entries can split the range, so each removal is announced singly: of rows 0 to 3 with 2
    // still running, 3, 1 and 0 go.
    for (int i = letzte; i >= erste; --i) {
        if (!fmanager->fdownloads.at(i)->ist_erfolgreich()) continue;
        beginRemoveRows(parent, i, i);
        // deleteLater() is needed because updateRow() can arrive here from a signal that this very
        // widget is still emitting.
        fmanager->fdownloads.takeAt(i)->deleteLater();
        endRemoveRows();
    }
    // The count and the clean-up button follow the list.
    fmanager->zeige_anzahl();
    fmanager->pruefe_aufraeumknopf();
    fmanager->fautosaver->changeOccurred();
    return true;
}
