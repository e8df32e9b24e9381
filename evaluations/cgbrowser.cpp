#include "evaluations/cgbrowser.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/drucke_dokument.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

struct SMailversand {
    bool aktiv = false;
    int versuche = 0;
    FMailOeffner oeffner;
};

SMailversand& mailversand()
{
    static SMailversand zustand;
    return zustand;
}

}  // namespace

bool mailversand_moeglich(bool warn)
{
    SMailversand& m = mailversand();
    if (!m.aktiv) return true;
    if (++m.versuche >= 5) {
        m.versuche = 0;
        return true;
    }
    if (warn)
        CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                              CQString(QObject::tr("Ein Mailversand ist bereits aktiv!") + QLatin1Char('\n') +
                                       QObject::tr("Beenden Sie das 'Senden'-Fenster Ihres Mail-Clients.") +
                                       QLatin1Char('\n') + QObject::tr("Danach wiederholen Sie bitte den Vorgang.")));
    return false;
}

void setze_mailversand_aktiv(bool aktiv)
{
    mailversand().aktiv = aktiv;
    if (!aktiv) mailversand().versuche = 0;
}

FMailOeffner setze_mail_oeffner(FMailOeffner oeffner)
{
    FMailOeffner alt = std::move(mailversand().oeffner);
    mailversand().oeffner = std::move(oeffner);
    return alt;
}

CGBrowser::CGBrowser(QWidget* eltern, const CQString& name) : QTextBrowser(eltern)
{
    if (!name.isEmpty()) setObjectName(name);
    setOpenExternalLinks(true);
}

QString CGBrowser::gib_ausgabeverzeichnis() const
{
    return fverzeichnis.isEmpty() ? gib_arbeitsverzeichnis_dir().absolutePath() : fverzeichnis;
}

QString CGBrowser::gib_ausgabedatei(bool zweite_seite) const { return fdatei[zweite_seite ? 1 : 0]; }

QString CGBrowser::gib_dateipfad(const CQString& name, bool zweite_seite, const QString& endung) const
{
    // The name stays a file name inside the output folder.
    QString basis = name.isEmpty() ? QStringLiteral("browser") : QString(name);
    for (QChar& z : basis)
        if (!z.isLetterOrNumber() && z != QLatin1Char('-') && z != QLatin1Char('_') && z != QLatin1Char(' '))
            z = QLatin1Char('_');
    return QDir(gib_ausgabeverzeichnis())
        .filePath(QLatin1Char('.') + basis + (zweite_seite ? QStringLiteral("2") : QString()) + endung);
}

bool CGBrowser::schreibe_ausgabedatei(const QString& text, const CQString& name, bool zweite_seite)
{
    const QString pfad = gib_dateipfad(name, zweite_seite);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        const CQString meldung(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(pfad));
        CQCat::gib_instanz()->error(meldung);
        CQMessageBox::critical(this, gib_programmname(), meldung);
        return false;
    }
    QTextStream aus(&datei);
    aus.setCodec("UTF-8");
    aus << text;
    aus.flush();
    datei.close();
    fdatei[zweite_seite ? 1 : 0] = pfad;
    if (!zweite_seite) setSource(QUrl::fromLocalFile(pfad));
    return true;
}

void CGBrowser::entferne_zweite_seite()
{
    if (!fdatei[1].isEmpty()) QFile::remove(fdatei[1]);
    fdatei[1].clear();
}

QString CGBrowser::lies_seite(int seite) const
{
    QFile datei(fdatei[seite == 2 ? 1 : 0]);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QTextStream ein(&datei);
    ein.setCodec("UTF-8");
    return ein.readAll();
}

CQString CGBrowser::gib_fusszeile() const
{
    const QString anfang = fstoerungsmeldung ? tr("Störungsmeldung gedruckt am:") : tr("Bericht gedruckt am:");
    QString zeile = anfang + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    if (!fdruckname.isEmpty()) zeile += QLatin1Char(' ') + QString(fdruckname);
    return CQString(zeile);
}

void CGBrowser::drucke(int seite)
{
    QTextDocument dokument;
    QString html = seite == 2 ? lies_seite(2) : lies_seite(1);
    if (seite == 0 && !fdatei[1].isEmpty()) html += lies_seite(2);
    dokument.setHtml(html);
    drucke_dokument(&dokument, this, gib_fusszeile(), 0);
}

bool CGBrowser::exportiere_pdf(const QString& datei)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    document()->print(&drucker);
    return QFile::exists(datei);
}

bool uebergib_mailadresse(const QUrl& adresse)
{
    setze_mailversand_aktiv(true);
    const FMailOeffner& oeffner = mailversand().oeffner;
    const bool ok = oeffner ? oeffner(adresse) : QDesktopServices::openUrl(adresse);
    setze_mailversand_aktiv(false);
    return ok;
}

bool CGBrowser::sende_mail()
{
    if (!mailversand_moeglich(true)) return false;
    QString text = fmailtext.isEmpty() ? toPlainText() : QString(fmailtext);
    QStringList dateien = fdateien;
    if (!fdatei[0].isEmpty()) dateien.prepend(fdatei[0]);
    if (!dateien.isEmpty()) text += QStringLiteral("\n\n") + dateien.join(QLatin1Char('\n'));
    QUrlQuery anfrage;
    anfrage.addQueryItem(QStringLiteral("subject"), QString(fbetreff));
    anfrage.addQueryItem(QStringLiteral("body"), text);
    QUrl adresse(QStringLiteral("mailto:"));
    adresse.setQuery(anfrage);
    setze_mailversand_aktiv(true);
    const FMailOeffner& oeffner = mailversand().oeffner;
    const bool ok = oeffner ? oeffner(adresse) : QDesktopServices::openUrl(adresse);
    setze_mailversand_aktiv(false);
    if (!ok) CQCat::gib_instanz()->error(CQString(tr("Mailversand fehlgeschlagen: %1").arg(QString(fbetreff))));
    return ok;
}

CGBrowserDiag::CGBrowserDiag(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags, bool zweiseitig)
    : QDialog(eltern, flags), fzweiseitig(zweiseitig)
{
    if (!name.isEmpty()) setObjectName(name);
    setWindowTitle(name);
    resize(800, 700);
    auto* layout = new QVBoxLayout(this);
    fbrowser = new CGBrowser(this, CQString("CGBrowser"));
    layout->addWidget(fbrowser);
    auto* knoepfe = new QHBoxLayout();
    fdrucken = new QPushButton(tr("Drucken"), this);
    fdrucken->setObjectName(QStringLiteral("druckenButton"));
    auto* speichern = new QPushButton(tr("Speichern"), this);
    speichern->setObjectName(QStringLiteral("speichernButton"));
    auto* pdf = new QPushButton(tr("PDF"), this);
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* mail = new QPushButton(tr("Mail"), this);
    mail->setObjectName(QStringLiteral("mailButton"));
    auto* schliessen = new QPushButton(tr("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("schliessenButton"));
    for (QPushButton* k : {fdrucken, speichern, pdf, mail}) knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);

    if (zweiseitig) {
        fdruckmenue = new QMenu(this);
        fdruckmenue->addAction(tr("Drucken alles"), this, [this] { fbrowser->drucke(0); });
        fdruckmenue->addAction(tr("Drucken Seite 1"), this, [this] { fbrowser->drucke(1); });
        fdruckmenue->addAction(tr("Drucken Seite 2"), this, [this] { fbrowser->drucke(2); });
        fdrucken->setMenu(fdruckmenue);
    } else {
        connect(fdrucken, &QPushButton::clicked, this, [this] { fbrowser->drucke(0); });
    }
    connect(speichern, &QPushButton::clicked, this, &CGBrowserDiag::speichere);
    connect(pdf, &QPushButton::clicked, this, &CGBrowserDiag::speichere_pdf);
    connect(mail, &QPushButton::clicked, this, [this] { fbrowser->sende_mail(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void CGBrowserDiag::einseitig()
{
    if (!fzweiseitig) return;
    fzweiseitig = false;
    fdrucken->setMenu(nullptr);
    delete fdruckmenue;
    fdruckmenue = nullptr;
    connect(fdrucken, &QPushButton::clicked, this, [this] { fbrowser->drucke(0); });
    fbrowser->entferne_zweite_seite();
}

void CGBrowserDiag::speichere_pdf()
{
    const QString datei = QFileDialog::getSaveFileName(this, windowTitle(), QString(), tr("PDF (*.pdf)"));
    if (!datei.isEmpty()) fbrowser->exportiere_pdf(datei);
}

void CGBrowserDiag::speichere()
{
    const QString datei = QFileDialog::getSaveFileName(this, windowTitle(), QString(), tr("HTML (*.html)"));
    if (datei.isEmpty()) return;
    QFile::remove(datei);
    QFile::copy(fbrowser->gib_ausgabedatei(), datei);
}
