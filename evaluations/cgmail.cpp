#include "evaluations/cgmail.h"

#include "evaluations/mimetext.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/coutlook_interface.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/anmeldung/anwenderabfragen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

ORV_KLASSE_DEF(CGMail, CObjekt)

namespace {

const QString CRLF = QStringLiteral("\r\n");

CGMail::FStarter& starter()
{
    static CGMail::FStarter s;
    return s;
}

// The process-wide mail-send guard.
struct SVersandWache {
    bool aktiv = false;
    int zaehler = 0;
};

SVersandWache& versandwache()
{
    static SVersandWache wache;
    return wache;
}

QString einstellung(const char* schluessel) { return gib_text_einstellung(schluessel); }

void protokolliere(int typ, const char* methode, const QString& text)
{
    protokolliere_meldung(typ, nullptr, CQString(methode), CQString(text));
}

QString empfaenger_einstellung(int art)
{
    switch (art) {
    case 1:
    case 11:
    case 12:
    case 13:
    case 14:
        return einstellung("/Privat/MapiToPresse");
    case 2:
        return einstellung("/Privat/MapiToDULVEM");
    default:
        return einstellung("/Privat/MapiTo");
    }
}

QString profil_zeile(int art)
{
    switch (art) {
    case 0:
        return einstellung("/Privat/MapiProfil");
    case 1:
        return einstellung("/Privat/MapiProfilPresse");
    case 2:
        return einstellung("/Privat/MapiProfilDULVEM");
    case 11:
        return gib_smtp_beginn();
    case 12:
        return gib_smtp_ende();
    case 13:
        return gib_smtp_beginn_ext();
    case 14:
        return gib_smtp_ende_ext();
    default:
        return QString();
    }
}

// Directory and base name (without the last suffix) of a path.
QString verzeichnis_von(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isDir() ? pfad : info.path();
}

QString stamm_von(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt >= 0 ? name.left(punkt) : name;
}

// Codec and byte-order mark by the program language; "charset=utf-8" in the
// text asks for UTF-8.
bool schreibe_textdatei(const QString& pfad, const QString& text)
{
    CQIODatei datei{CQString(pfad)};
    if (!datei.oeffne(false, true, true, false, true)) return false;
    datei.schreibe_utf8_bom(false);
    QTextStream* strom = datei.gib_stream();
    if (text.contains(QLatin1String("charset=utf-8"), Qt::CaseInsensitive)) strom->setCodec("UTF-8");
    *strom << text << CRLF;
    strom->flush();
    const bool gut = strom->status() == QTextStream::Ok;
    datei.schliesse();
    return gut;
}

}  // namespace

CGMail::CGMail() : fbasisverzeichnis(gib_arbeitsverzeichnis_dir().absolutePath()) {}

CGMail::~CGMail() { setze_versand_beendet(true); }

void CGMail::setze_berichtsdatei(const CQString& datei, bool lesen)
{
    fberichtsdatei = datei;
    if (!lesen) return;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream ein(&f);
    finhalt = CQString(ein.readAll());
}

void CGMail::setze_xml_bericht(const CQString& xml_datei, const CQString& html_datei, bool lesen)
{
    fxmlquelle = xml_datei;
    setze_berichtsdatei(html_datei, lesen);
}

void CGMail::setze_html_teil(const CQString& html)
{
    fhtmlteil = true;
    fhtmlteiltext = html;
}

CGMail::FStarter CGMail::setze_starter(FStarter neu)
{
    FStarter alt = std::move(starter());
    starter() = std::move(neu);
    return alt;
}

bool CGMail::pruefe_mailversand(bool meldung)
{
    SVersandWache& wache = versandwache();
    if (!wache.aktiv) return true;
    if (++wache.zaehler >= 5) {
        wache.zaehler = 0;
        return true;
    }
    if (meldung) {
        const QString text = tr("Ein Mailversand ist bereits aktiv!") + QLatin1Char('\n') +
                             tr("Beenden Sie das 'Senden'-Fenster Ihres Mail-Clients.") + QLatin1Char('\n') +
                             tr("Danach wiederholen Sie bitte den Vorgang.");
        protokolliere(E_WARNUNG, "CGMail::pruefe_mailversand", text);
        CQMessageBox::warning(gib_hauptwidget(), gib_programmname(), CQString(text));
    }
    return false;
}

void CGMail::setze_versand_beendet(bool beendet)
{
    versandwache().zaehler = 0;
    versandwache().aktiv = !beendet;
}

void CGMail::sende_bericht()
{
    ffehler = false;
    flogo_ersetzen = false;
    fremote_logo.clear();
    flokales_logo.clear();
    if (!fanlagen.isEmpty()) {
        const QString erste =
            lese_support_datei(QStringLiteral("remote_logo.txt"), true, false).section(QLatin1Char('\n'), 0, 0);
        if (!erste.isEmpty()) {
            fremote_logo = CQString(erste);
            flokales_logo = CQString(gib_logo_url(fbasisverzeichnis, false, false, true));
            flogo_ersetzen = true;
        }
    }
    fhtmldatei = fberichtsdatei;
    fhtmldatei2.clear();
    fkoerper.clear();
    if (fhtmlteil) {
        fhtmldatei2 = CQString(verzeichnis_von(fhtmldatei) + QLatin1Char('/') + stamm_von(fhtmldatei) +
                               QStringLiteral("2.html"));
        // The second file named in the mail holds the HTML part.
        if (!schreibe_textdatei(fhtmldatei2, fhtmlteiltext)) {
            protokolliere(E_EINGABEFEHLER, "CGMail::sende_bericht",
                          tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(fhtmldatei2));
            ffehler = true;
        }
    }
    // The XML method renders the HTML file from the XML source; without a
    // source the content is written here as well.
    const bool aus_xml = gib_uint_einstellung("/Privat/MethodeXmlBericht") == 2 && !fxmlquelle.isEmpty();
    if (fhtmldatei.size() > 1 && !aus_xml) {
        if (!schreibe_html_datei(fhtmldatei, flogo_ersetzen)) {
            setze_versand_beendet(true);
            ffehler = true;
        }
    }
    if (fhtmlteil || fhtmldatei.isEmpty()) {
        sende_mailSlot();
        return;
    }
    // The PDF of the report goes with the mail.
    const QString pdf = verzeichnis_von(fhtmldatei) + QLatin1Char('/') + stamm_von(fhtmldatei) +
                        QStringLiteral(".pdf");
    QFile::remove(pdf);
    if (html_als_pdf(fhtmldatei) != pdf || !QFileInfo(pdf).isFile()) {
        protokolliere(E_EINGABEFEHLER, "CGMail::sende_bericht",
                      tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(pdf));
        setze_versand_beendet(true);
        ffehler = true;
        return;
    }
    fanlagen.append(pdf);
    sende_mailSlot();
}

bool CGMail::schreibe_html_datei(const CQString& datei, bool logo_ersetzen)
{
    QString text = finhalt;
    if (fhtmlteil) text += fhtmlteiltext;
    if (flinkmodus == 0 || flinkmodus == 2) {
        for (const QString& a : fanlagen) {
            if (a.isEmpty()) continue;
            const QString name = QFileInfo(a).fileName();
            const QString rel = QStringLiteral("./") + name;
            QString a2 = a;
            a2.replace(QLatin1Char('\\'), QLatin1Char('/'));
            text.replace(QStringLiteral("file:") + a2, rel);
            text.replace(a2, rel);
            if (flinkmodus == 2 && name.size() > 1 && name.startsWith(QLatin1Char('.')))
                text.replace(rel, QStringLiteral("./") + name.mid(1));
        }
    }
    if (logo_ersetzen && !flokales_logo.isEmpty()) text.replace(flokales_logo, fremote_logo);
    if (!schreibe_textdatei(datei, text)) {
        protokolliere(E_EINGABEFEHLER, "CGMail::schreibe_html_datei",
                      tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(datei));
        return false;
    }
    return true;
}

bool CGMail::versand_fehler(const QString& text, bool mit_detail)
{
    protokolliere(E_EINGABEFEHLER, "CGMail::sende_mailSlot", text);
    setze_versand_beendet(true);
    ffehler = true;
    zeige_versandfehler(mit_detail ? CQString(text) : CQString());
    return false;
}

void CGMail::sende_mailSlot()
{
    const QString empfaenger = empfaenger_einstellung(fversandart);
    protokolliere(E_DEBUG, "CGMail::sende_mailSlot", QStringLiteral("To:%1:").arg(empfaenger));
    const QStringList liste = empfaenger.split(QLatin1Char(';'), Qt::SkipEmptyParts);

    if (ftitel.isEmpty()) ftitel = CQString(gib_programmname() + QLatin1Char(' ') + tr("Bericht"));
    if (fbetreff.isEmpty()) fbetreff = ftitel;
    fkoerper = ftitel;

    QStringList pfade;
    QStringList namen;
    int i = 0;
    if (!fhtmldatei.isEmpty()) {
        i = 1;
        pfade << fhtmldatei;
        namen << gib_anlagenname(1, fhtmldatei);
    }
    if (!fhtmldatei2.isEmpty()) {
        i = 2;
        pfade << fhtmldatei2;
        namen << gib_anlagenname(2, fhtmldatei2);
    }
    for (QString e : fanlagen) {
        if (e.isEmpty() || (flogo_ersetzen && e == flokales_logo)) continue;
        if (QFileInfo(e).path() == QLatin1String(".")) e = fbasisverzeichnis + QLatin1Char('/') + e;
        ++i;
        pfade << e;
        namen << gib_anlagenname(i, CQString(e));
    }

    const QString profil = profil_zeile(fversandart);
    // One-line fields must stay one line each in the interface file.
    for (const QString& feld : QStringList{profil, fbetreff} + liste + pfade + namen)
        if (mime::hat_zeilenumbruch(feld)) {
            versand_fehler(tr("Zeilenumbruch in einem einzeiligen Feld der Mail: '%1'").arg(feld.simplified()), true);
            return;
        }
    for (const QString& p : pfade) {
        const QFileInfo info(p);
        if (!info.exists() || !info.isFile()) {
            versand_fehler(tr("Die Anlage '%1' ist keine Datei.").arg(p), true);
            return;
        }
    }

    const QString schnittstelle = fbasisverzeichnis + QStringLiteral("/.mapi.txt");
    CQIODatei datei{CQString(schnittstelle)};
    if (!datei.oeffne(false, true, true, false, true)) {
        versand_fehler(tr("Konnte Interfacedatei '%1' nicht oeffnen.").arg(schnittstelle), true);
        return;
    }
    fsmtp = profil.startsWith(QLatin1String("SMTP;"));
    QString absender;
    if (fsmtp) {
        absender = profil.section(QLatin1Char(';'), 4, 4);
        QString meldung;
        if (absender.isEmpty() && mit_benutzerverwaltung()) {
            absender = gib_anwender_emailadresse(gib_anwender());
            if (absender.isEmpty())
                meldung = tr("Dem Benutzer '%1' ist KEINE Mailadresse zugeordnet. Für SMTP Mailversand ist eine "
                             "Absender Mailadresse erforderlich!")
                              .arg(gib_anwender());
        } else if (absender.isEmpty()) {
            meldung = tr("Für SMTP Mailversand ist eine Absender Mailadresse erforderlich!");
        }
        if (!meldung.isEmpty() || mime::hat_zeilenumbruch(absender)) {
            datei.schliesse();
            versand_fehler(meldung.isEmpty() ? tr("Zeilenumbruch in der Absender Mailadresse.") : meldung, false);
            return;
        }
    } else {
        setze_versand_beendet(false);
    }

    // UTF-8 with byte-order mark, so that every character reaches the mailer.
    datei.schreibe_utf8_bom(true);
    QTextStream* strom = datei.gib_stream();
    auto zeile = [strom](const QString& z) { *strom << z << CRLF; };
    zeile(profil);
    zeile(QString());
    zeile(fbetreff);
    zeile(QString::number(liste.size()));
    for (const QString& a : liste) zeile(a);
    zeile(QStringLiteral("0"));
    zeile(QStringLiteral("0"));
    zeile(QString::number(pfade.size()));
    for (const QString& p : pfade) zeile(p);
    zeile(QString::number(namen.size()));
    for (const QString& n : namen) zeile(n);
    zeile(fkoerper);
    zeile(QString());
    strom->flush();
    const bool geschrieben = strom->status() == QTextStream::Ok;
    datei.schliesse();
    if (!geschrieben) {
        versand_fehler(tr("Konnte Interfacedatei '%1' nicht oeffnen.").arg(schnittstelle), true);
        return;
    }

    const QString programm =
        COutlook_Interface::gib_mailer_pfad(profil.isEmpty() ? einstellung("/Privat/MapiProfil") : profil);
    if (!QFileInfo(programm).isFile() || !QFileInfo(programm).isExecutable()) {
        versand_fehler(tr("Das Mailprogramm '%1' wurde nicht gefunden.").arg(programm), true);
        if (fsmtp) emit mailrelay_signal();
        return;
    }

    delete fprozess;
    fprozess = new CProzess(this, tr("Mailversand"), tr("Bitte warten ! Mailversand ist aktiv"));
    fprozess->setze_programm(programm);
    fprozess->haenge_argument_an(schnittstelle);
    if (fsmtp && !absender.isEmpty()) fprozess->haenge_argument_an(absender);
    fprozess->haenge_argument_an(QStringLiteral("-na"));
    fprozess->setze_zeitlimit(-1);
    fprozess->setze_modal(fsmtp);
    connect(fprozess, SIGNAL(prozessfertig_signal()), this, SLOT(prozessfertig_slot()));
    const bool gestartet = starter() ? starter()(*fprozess) : fprozess->work();
    if (!gestartet) {
        // No end will come: the guard must not stay set.
        setze_versand_beendet(true);
        zeige_versandfehler(CQString());
    }
    // Set before the signal: its receivers read gib_fehler.
    ffehler = ffehler || !gestartet;
    if (fsmtp) emit mailrelay_signal();
}

void CGMail::prozessfertig_slot()
{
    setze_versand_beendet(true);
    if (fprozess && fprozess->ist_fehler()) ffehler = true;
    if (fsmtp) return;
    emit mailrelay_signal();
    if (fprozess) {
        fprozess->deleteLater();
        fprozess = nullptr;
    }
}

CQString CGMail::gib_anlagenname(int nummer, const CQString& pfad)
{
    QString name = QFileInfo(pfad).fileName();
    if (name.size() > 1 && name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = tr("Anlage_%1").arg(nummer).remove(QLatin1Char(' '));
    return CQString(name);
}

void CGMail::zeige_versandfehler(const CQString& detail)
{
    zeige_protokollfenster();
    QString text = tr("Beim Versuch eine Mail zu versenden sind Fehler aufgetreten!");
    if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
    text += QStringLiteral("\n\n") + tr("Hinweise finden Sie im Protokollfenster");
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(text));
}
