/*
 * Produces the reports as files in the working directory and opens each result in a viewer window.
 * The public report methods describe their report in an SBerichtsart, supply a writer for the XML
 * and leave the rest to erzeuge_bericht, which copies the template, writes, transforms and
 * displays in that order. Subject, mail text and attachments travel through the base class: they
 * have to be set before erzeuge_bericht runs, because it reads them back for the viewer. fstoerung
 * and faktionscode steer the viewer's mail handling, so an object used for several reports has to
 * reset them. A customer notice leaves this path early and is sent without a report.
 */
#include "zevav/evaluations/cixmlbericht.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"
#include "evaluations/reports/berichtstags.h"
#include "zevav/evaluations/mailtext_variablen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/stoerung_xmltext.h"
#include "zevav/model/struktur.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

ORV_KLASSE_DEF(CIXmlBericht, CGXmlBericht)

namespace {

// Holds the replaceable mail handler. As a function-local static it is constructed on first use,
// so it can be set from other static initialisation as well. Empty means that no replacement is
// installed.
FMailOeffner& mail_oeffner()
{
    static FMailOeffner oeffner;
    return oeffner;
}

// Fills the one marker of a message. The inserted value is not scanned again, so a path containing
// "%1" appears unchanged.
QString fuelle(const QString& muster, const QString& wert) { return muster.arg(wert, 0, QLatin1Char(' ')); }

// The designation of a damage, built from its key.
QString gib_schadensbezeichnung(const CSchaden& schaden)
{
    const CSchadenSchluessel& k = schaden.gib_schluessel();
    // The year is inserted first; the call with three arguments then replaces %2 to %4 in a single
    // pass, so a percent sign inside one key part cannot be mistaken for the marker of the next.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(k.schluessel.jahr)
        .arg(QString(k.schluessel.evunummer), QString(k.schluessel.netz_nr), QString(k.nummer));
}

}  // namespace

FMailOeffner setze_mail_oeffner(FMailOeffner oeffner)
{
    FMailOeffner alt = std::move(mail_oeffner());
    // After the move the stored function has an unspecified state; this assignment gives it a
    // defined value again.
    mail_oeffner() = std::move(oeffner);
    return alt;
}

bool uebergib_mailadresse(const QUrl& adresse)
{
    // The handler is tested before the call because calling an empty std::function throws.
    return mail_oeffner() ? mail_oeffner()(adresse) : QDesktopServices::openUrl(adresse);
}

QString gib_sicheren_namensteil(const QString& text)
{
    QString ergebnis = text;
    // Works character by character, so the length stays the same. The bound 0x250 keeps Latin
    // letters including umlauts, while Greek or Cyrillic letters become "-", as do dot, underscore
    // and space: "Plan_2.b" turns into "Plan-2-b".
    for (QChar& z : ergebnis)
        if (!(z.isLetterOrNumber() && z.unicode() < 0x250) && z != QLatin1Char('-')) z = QLatin1Char('-');
    return ergebnis;
}

// Describes one report run for erzeuge_bericht. The values are fixed before the call and only read
// there.
struct CIXmlBericht::SBerichtsart {
    // Caption of the viewer, and the title the stylesheet puts on the page.
    QString fenstertitel;
    QString titel;
    // A bare file name such as "netz.xsl", not a path; the working copy gets the same name with a
    // dot in front.
    QString vorlage;
    // Stem of the generated files: "netzbericht" leads to ".netzbericht.xml" and
    // ".netzbericht.html". It also names the viewer when the object has no name of its own.
    QString basisname;
    // Passed on to the template lookup. Only the fault report derives it from a setting; the other
    // reports keep true.
    bool suche_installation = true;
    // Mail the report as soon as its viewer is shown.
    bool senden = false;
};

CIXmlBericht::CIXmlBericht(QWidget* eltern, const CQString& name, bool browseroption)
    : CGXmlBericht(eltern, name), fbrowseroption(browseroption), fname(name)
{
    // Its creators keep it on the stack or in their own pointers.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // For other customer versions fbearbeiter stays empty until setze_bearbeiter is called; the
    // empty text is still handed to the stylesheet and the viewer.
    if (gib_ovmisc_kundenversion() == 3) {
        fbearbeiter = gib_text_einstellung("/Orvesta/Abteilungsbezeichnung");
        if (fbearbeiter.isEmpty()) fbearbeiter = CQString("NF");
        setze_kopfzeilentext(fbearbeiter);
    }
    fdokumentordner = gib_text_einstellung("/Orvesta/DocUploadFolder");
}

CIXmlBericht::~CIXmlBericht() = default;

// Builds the text that serves as subject, as page title source and as mail text when no body
// template can be read. A null fault is allowed: the number stays empty and the voltage reads
// "UNBEKANNT".
CQString CIXmlBericht::gib_mailbetreff(CStoerung* stoerung)
{
    const CQString spannung =
        stoerung ? CQString(QString(gib_spannung_text_kv(stoerung->schluessel().spgruppe)).trimmed())
                 : CQString("UNBEKANNT");
    if (gib_ovmisc_kundenversion() == 2) {
        const CQString nummer = stoerung ? stoerung->gib_o() : CQString();
        const CQString fehlerart =
            stoerung ? xml_katalogtext("Fehlerart", CQString(stoerung->gib_fehlerart_code())) : CQString();
        return CQString(tr("Bericht zur Störung %1 (Fehlerart %2, Netz %3)")
                            .arg(nummer, 0, QLatin1Char(' '))
                            .arg(fehlerart, 0, QLatin1Char(' '))
                            .arg(spannung, 0, QLatin1Char(' ')));
    }
    CQString nummer;
    if (stoerung) {
        nummer = stoerung->gib_o();
        // Here the number is extended only if the second part exists: "4711" and "12" give
        // "4711_12", while an empty second part leaves "4711" without a trailing underscore.
        if (gib_kundenversion() == 33 && !stoerung->gib_kokrs_nr().isEmpty())
            nummer = CQString(QString(nummer) + QLatin1Char('_') + QString(stoerung->gib_kokrs_nr()));
    }
    return CQString(tr("Bericht zur Störung %1 (Netz %2)")
                        .arg(nummer, 0, QLatin1Char(' '))
                        .arg(spannung, 0, QLatin1Char(' ')));
}

// Appends, so that several messages of one failure collect on the page before zeige_fehlerseite
// displays it. Escaping keeps characters such as "<" in paths visible as text. If the page cannot
// be opened, the message is in the log alone.
void CIXmlBericht::melde_fehler(const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    QFile seite(gib_protokollseite());
    if (seite.open(QIODevice::WriteOnly | QIODevice::Append)) seite.write(text.toHtmlEscaped().toUtf8() + "<BR>\n");
}

void CIXmlBericht::zeige_fehlerseite() { zeige_fehlerbericht(gib_protokollseite(), true); }

// Each stage depends on the files of the one before, so a failure ends the run at once with
// messages, error page and false. The writer is called before this method returns, which is why
// the callers may capture references.
bool CIXmlBericht::erzeuge_bericht(const SBerichtsart& art,
                                   const std::function<bool(const QString&, const QString&)>& schreibe)
{
    const QString w = gib_basisverzeichnis();
    // The directory is joined without a separator and therefore has to end with one. For
    // "netz.xsl" the copy is ".netz.xsl" in that directory.
    const QString name = QLatin1Char('.') + art.vorlage;
    const QString ziel = w + name;
    const QString xml = w + QLatin1Char('.') + art.basisname + QStringLiteral(".xml");
    // The name is checked before the lookup, so a rejected name never reaches the file search.
    // Rejected name, missing template and failed copy then share one message below.
    const QString vorlage =
        ist_berichtsvorlagenname(art.vorlage) ? suche_support_datei(art.vorlage, art.suche_installation, true) : QString();
    if (!ist_berichtsvorlagenname(art.vorlage) || vorlage.isEmpty() || !kopiere_vorlage(CQString(vorlage), CQString(ziel))) {
        melde_fehler(fuelle(tr("Konnte XSL-Vorlage '%1' nicht generieren."), ziel));
        zeige_fehlerseite();
        return false;
    }
    setze_htmldatei(CQString(w + QLatin1Char('.') + art.basisname + QStringLiteral(".html")));

    const unsigned methode = gib_methode();
    // Only methods 2 and 3 put a reference to the copied stylesheet into the XML. It is a bare
    // file name, which resolves because both files lie in the same directory.
    const QString verweis = methode == 2 || methode == 3 ? name : QString();
    bool geschrieben = false;
    try {
        geschrieben = schreibe(xml, verweis);
    } catch (CFehlerBasis& f) {
        // The exception ends here and geschrieben stays false, so the general message below
        // follows and the page shows both.
        f.melde(false);
        melde_fehler(fuelle(tr("Fehler beim Export in %1"), xml));
    }
    if (!geschrieben) {
        melde_fehler(fuelle(tr("Konnte XML-Bericht '%1' nicht generieren."), xml));
        zeige_fehlerseite();
        return false;
    }

    CBerichtParameter parameter;
    parameter.emplace(CQString("titel"), CQString(art.titel));
    parameter.emplace(CQString("bearbeiter"), fbearbeiter);
    QString fehler;
    const QString html = transformiere(xml, ziel, parameter, fehler);
    // Success is judged by the error text, not by whether the HTML is empty.
    if (!fehler.isEmpty()) {
        melde_fehler(fehler);
        melde_fehler(fuelle(tr("Konnte XSL-Vorlage '%1' nicht generieren."), ziel));
        zeige_fehlerseite();
        return false;
    }
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), fname.isEmpty() ? CQString(art.basisname) : fname);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    CGBrowser* browser = fenster->gib_browser();
    if (!browser->schreibe_ausgabedatei(CQString(html), CQString(art.basisname))) {
        // The window has not been shown yet, so no close event would ever delete it; it has to be
        // removed by hand.
        delete fenster;
        melde_fehler(fuelle(tr("Fehler beim Export in %1"), QString(gib_htmldatei())));
        zeige_fehlerseite();
        return false;
    }
    // The network, structure and damage reports set fstoerung to null beforehand, so their viewers
    // are not marked as fault messages.
    if (fstoerung) browser->setze_stoerungsmeldung();
    browser->setze_kopfzelle(fbearbeiter);
    browser->setze_anlagen(gib_anlagen());
    browser->setze_betreff(gib_betreff());
    browser->setze_titel(gib_mailtext());
    fenster->setWindowTitle(art.fenstertitel);
    // The window deletes itself on closing; the QPointer then becomes null instead of dangling.
    ffenster = fenster;
    fenster->show();
    if (!art.senden) return true;
    if (faktionscode == AKTION_PRESSE || faktionscode == AKTION_DULVEM) {
        // The action chooses the recipients of the mail.
        const CQString aktion(faktionscode == AKTION_PRESSE ? "senden_an_presse" : "senden_an_dulvem");
        fuehre_aktion_aus(browser->gib_ausgabedatei(), {{CQString("automatische_aktion"), aktion}});
    } else {
        browser->sende_mail();
    }
    return true;
}

bool CIXmlBericht::erzeuge_stoerungsbericht(CStoerung* stoerung, const CQString& xsl, const CQString& titel)
{
    return erzeuge_stoerungsbericht(stoerung, CBerichtParameter(), xsl, CQString(), titel);
}

// Takes the same path as the fault report; only the template and title passed in set it apart.
bool CIXmlBericht::erzeuge_arbeitsnachweis(CStoerung* stoerung, const CQString& xsl, const CQString& titel)
{
    return erzeuge_stoerungsbericht(stoerung, CBerichtParameter(), xsl, CQString(), titel);
}

bool CIXmlBericht::erzeuge_stoerungsbericht(CStoerung* stoerung, const CBerichtParameter& aktionen,
                                            const CQString& xsl, const CQString& mailtext, const CQString& titel)
{
    if (!stoerung) return false;
    bool automatisch = !aktionen.empty();
    // Clears what an earlier run on the same object left behind, so that an old action code cannot
    // decide how this report is mailed.
    faktionscode = AKTION_KEINE;
    fmailstatus = MAIL_KEIN_VERSAND;
    fstoerung = stoerung;
    setze_stoerungsbezug(stoerung);

    SBerichtsart art;
    art.fenstertitel = titel.isEmpty() ? tr("Störungsbericht") : QString(titel);
    art.titel = art.fenstertitel;
    const CQString berichtstitel = gib_mailbetreff(stoerung);

    QString mailvorlage = QStringLiteral("mailbody.txt");
    bool direkt = false;
    if (!automatisch) {
        setze_betreff(berichtstitel);
    } else {
        for (const auto& aktion : aktionen) {
            const QString schluessel = aktion.first;
            const QString wert = aktion.second;
            // An unknown value changes nothing: the run stays automatic with AKTION_KEINE and is
            // not mailed by this entry.
            if (schluessel == QLatin1String("automatische_aktion")) {
                if (wert == QLatin1String("senden_an")) {
                    art.senden = true;
                    // This value leaves automatic mode: the full fault export is written as
                    // ".stoerungsbericht.xml" and mailed, whereas the press and dulvem actions
                    // below keep the tag export ".bericht.xml".
                    automatisch = false;
                } else if (wert == QLatin1String("senden_an_presse")) {
                    art.senden = true;
                    faktionscode = AKTION_PRESSE;
                } else if (wert == QLatin1String("senden_an_dulvem")) {
                    art.senden = true;
                    faktionscode = AKTION_DULVEM;
                } else if (wert == QLatin1String("smtp_beginn")) {
                    // The four smtp values only record a code; they do not request sending, so the
                    // report is just displayed.
                    faktionscode = AKTION_SMTP_BEGINN;
                } else if (wert == QLatin1String("smtp_ende")) {
                    faktionscode = AKTION_SMTP_ENDE;
                } else if (wert == QLatin1String("smtp_beginn_ext")) {
                    faktionscode = AKTION_SMTP_BEGINN_EXT;
                } else if (wert == QLatin1String("smtp_ende_ext")) {
                    faktionscode = AKTION_SMTP_ENDE_EXT;
                }
            } else if (schluessel == QLatin1String("huvanto_aktion")) {
                art.senden = true;
                direkt = true;
                // The value itself names the body template of the notice.
                mailvorlage = wert;
            }
        }
    }

    // The mail text: the caller's, else the filled-in body template.
    QString betreff;
    bool vorlage_gelesen = false;
    // The report mailed as a normal one carries its title as subject.
    if (aktionen.size() > 0 && !automatisch) setze_betreff(berichtstitel);
    // A customer notice ignores the caller's text and is built from its template alone.
    if (!mailtext.isEmpty() && !direkt) {
        // The caller's lines go through the fault's variables as well.
        QStringList zeilen = QString(mailtext).split(QLatin1Char('\n'));
        // The replacement hook is optional. Empty lines bypass it and survive the join, so "A", an
        // empty line and "B" keep their paragraph break.
        if (gib_mailzeilen_ersetzung())
            for (QString& zeile : zeilen)
                if (!zeile.isEmpty()) zeile = gib_mailzeilen_ersetzung()(*stoerung, CQString(zeile));
        setze_mailtext(CQString(zeilen.join(QLatin1Char('\n'))));
    } else {
        // The title is the fallback text when the template is rejected, not found or cannot be
        // opened.
        QString text = berichtstitel;
        const QString pfad = ist_berichtsvorlagenname(mailvorlage) ? suche_support_datei(mailvorlage, direkt, false) : QString();
        CQIODatei datei{CQString(pfad)};
        if (!pfad.isEmpty() && datei.oeffne(true, false, true, false, false)) {
            QStringList zeilen;
            QTextStream* ein = datei.gib_stream();
            while (ein && !ein->atEnd()) zeilen << ein->readLine();
            datei.schliesse();
            text = erzeuge_mailtext(stoerung, zeilen, betreff);
            // A subject stated in the template overrides the one set earlier; without one the
            // earlier subject remains.
            if (!betreff.isEmpty()) setze_betreff(CQString(betreff));
            vorlage_gelesen = true;
        }
        setze_mailtext(CQString(text));
    }
    if (direkt) {
        if (!vorlage_gelesen) {
            // A notice without its template would go out as a bare title.
            CQCat::gib_instanz()->error(CQString(fuelle(tr("Mailvorlage '%1' nicht gefunden"), mailvorlage)));
            fmailstatus = MAIL_GESTARTET;
            mailrelay_slot(true, true);
            return false;
        }
        // Direct sending ends here, before documents are attached and before any report file is
        // written.
        return sende_direkt(aktionen, gib_mailtext(), gib_betreff());
    }

    art.vorlage = xsl.isEmpty() ? QStringLiteral("stoerung.xsl") : QString(xsl);
    art.basisname = automatisch ? QStringLiteral("bericht") : QStringLiteral("stoerungsbericht");
    // An unset setting counts as yes.
    art.suche_installation = einstellung_ist_ja("/Privat/XML_Stoerungsbericht") ||
                             gib_ebool_einstellung("/Privat/XML_Stoerungsbericht") == E_NICHT_GESETZT;
    // Has to come before erzeuge_bericht, which hands the attachment list to the viewer.
    haenge_dokumente_an(stoerung);
    const QString punktname = QLatin1Char('.') + art.vorlage;
    if (automatisch)
        return erzeuge_bericht(art, [this, &aktionen](const QString& xml, const QString& verweis) {
            return exportiere_tags_xml(aktionen, CQString(xml), CQString(verweis));
        });
    // Ignores the offered reference and names the copied stylesheet for every method, unlike the
    // tag export above.
    return erzeuge_bericht(art, [stoerung, punktname](const QString& xml, const QString&) {
        return stoerung->exportiere_stoerung_xml(CQString(xml), CQString(punktname), true) != 0;
    });
}

// Adds the fault's documents to the attachments already set and records them separately in
// fdokumentanlagen. A document that is refused or cannot be copied is logged and skipped; the
// others still go along.
void CIXmlBericht::haenge_dokumente_an(CStoerung* stoerung)
{
    // Cleared before the early return, so a fault without documents does not show those of the
    // previous one.
    fdokumentanlagen.clear();
    const QStringList namen = stoerung->gib_dokumente().first;
    if (namen.isEmpty()) return;
    const QString praefix = QString(stoerung->gib_schluessel_kennung()) + QLatin1Char('_');
    // Absolute and normalised, without a trailing slash, so that it can be compared as text with
    // each document's folder.
    const QString ordner = QDir::cleanPath(QDir(fdokumentordner).absolutePath());
    const int modus = gib_verweismodus();
    QStringList anlagen = gib_anlagen();
    for (const QString& eintrag : namen) {
        // The stored document must lie in the document folder itself.
        const QString quelle = ordner + QLatin1Char('/') + praefix + eintrag;
        const QFileInfo info(quelle);
        const QString name = praefix + eintrag;
        // With prefix "K1_" the entry "../x.pdf" gives "K1_../x.pdf" and is refused for its slash.
        // An empty entry would leave only the prefix.
        if (eintrag.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            QDir::cleanPath(info.absolutePath()) != ordner) {
            CQCat::gib_instanz()->error(CQString(fuelle(tr("Dokument '%1' liegt nicht im Dokumentenordner"), eintrag)));
            continue;
        }
        // Mode 0 attaches the stored original; the other modes attach a copy in the working
        // directory, in mode 1 with a leading dot.
        if (modus == 0) {
            anlagen << quelle;
            fdokumentanlagen << quelle;
            continue;
        }
        // The copy's name keeps letters, digits and "-" of the key and the
        // document name, and the extension after its own dot.
        const QString stamm = gib_sicheren_namensteil(info.completeBaseName());
        // suffix() is the part after the last dot, so "K1_plan.v2.pdf" is split into "K1_plan.v2"
        // and "pdf" and becomes "K1-plan-v2.pdf", in mode 1 ".K1-plan-v2.pdf".
        const QString endung = gib_sicheren_namensteil(info.suffix());
        const QString ziel = QString(gib_basisverzeichnis()) + (modus == 1 ? QStringLiteral(".") : QString()) + stamm +
                             (endung.isEmpty() ? QString() : QLatin1Char('.') + endung);
        // QFile::copy does not overwrite, so a copy from an earlier report would make it fail.
        QFile::remove(ziel);
        if (!QFile::copy(quelle, ziel)) {
            CQCat::gib_instanz()->error(CQString(
                tr("Fehler beim Kopieren von '%1' nach '%2'").arg(eintrag, 0, QLatin1Char(' ')).arg(ziel, 0, QLatin1Char(' '))));
            continue;
        }
        anlagen << ziel;
        fdokumentanlagen << ziel;
    }
    setze_anlagen(anlagen);
}

bool CIXmlBericht::exportiere_tags_xml(CBerichtParameter aktionen, const CQString& xml, const CQString& stylesheet)
{
    // Declared first so that it is in force while the tags are written and lives until the
    // function is left, by return or by exception.
    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei datei(xml);
    if (!datei.oeffne(false, true, true, false, true))
        throw CQFehler(E_FATALER_FEHLER, klassen_id(), CQString("exportiere_tags_xml"),
                       CQString(fuelle(tr("Kann Datei '%1' nicht zum Schreiben oeffnen"), xml)));
    schreibe_berichtstags(datei, aktionen, stylesheet, static_cast<int>(gib_kundenversion()));
    // The result of closing is the result of the export, so a failure at this point makes the
    // caller discard the report.
    return datei.schliesse();
}

bool CIXmlBericht::ist_stoerungsbericht_xsl_vorhanden()
{
    // Repeats the rule of erzeuge_stoerungsbericht. Both have to change together, otherwise the
    // answer here would not match the template the report finds.
    const bool installation = einstellung_ist_ja("/Privat/XML_Stoerungsbericht") ||
                              gib_ebool_einstellung("/Privat/XML_Stoerungsbericht") == E_NICHT_GESETZT;
    const QString pfad = suche_support_datei(QStringLiteral("stoerung.xsl"), installation, true);
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

bool CIXmlBericht::erzeuge_netzbericht(const CNetzZeiger& netz)
{
    // A null pointer and a network of another type both give null here and end in false, without a
    // log entry or error page.
    const auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz);
    if (!voll) return false;
    fstoerung = nullptr;
    setze_netzbezug(voll.get());
    SBerichtsart art;
    art.fenstertitel = tr("Netzbericht");
    art.titel = fuelle(tr("Bericht zum Netz %1"), QString(voll->gib_text(0, false)));
    art.vorlage = QStringLiteral("netz.xsl");
    art.basisname = QStringLiteral("netzbericht");
    setze_mailtext(CQString(art.titel));
    // A name given to the object takes precedence over the report title as subject.
    setze_betreff(fname.isEmpty() ? CQString(art.titel) : fname);
    // Capturing the shared pointer by value keeps the network alive during the export. The
    // collection inside is a local one that only provides the export function.
    return erzeuge_bericht(art, [voll](const QString& xml, const QString& verweis) {
        CGGDatensaetze sammlung;
        return sammlung.exportiere_netz_xml(voll, CQString(xml), CQString(verweis), true);
    });
}

bool CIXmlBericht::erzeuge_strukturbericht(const CStruktur& struktur)
{
    fstoerung = nullptr;
    SBerichtsart art;
    art.titel = fuelle(tr("Bericht zu Strukturdaten %1"), QString(struktur.gib_schluessel_text(CQString())));
    art.vorlage = QStringLiteral("struktur.xsl");
    art.basisname = QStringLiteral("strukturbericht");
    art.fenstertitel = tr("Strukturdatenbericht");
    setze_mailtext(CQString(art.titel));
    return erzeuge_bericht(art, [&struktur](const QString& xml, const QString& verweis) {
        return struktur.exportiere_xml(CQString(xml), CQString(verweis), true);
    });
}

bool CIXmlBericht::erzeuge_schadensbericht(CSchaden* schaden)
{
    if (!schaden) return false;
    fstoerung = nullptr;
    const auto& schreiber = gib_schadenssatz_dienste().schreibe_xml;
    // Checked before mail text or files are touched; this refusal is logged but opens no error
    // page.
    if (!schreiber) {
        CQCat::gib_instanz()->error(CQString(tr("Schadensbericht nicht möglich: kein Schadensmodul angemeldet")));
        return false;
    }
    SBerichtsart art;
    art.titel = fuelle(tr("Bericht zum Schaden %1"), gib_schadensbezeichnung(*schaden));
    art.vorlage = QStringLiteral("schaden.xsl");
    art.basisname = QStringLiteral("schadensbericht");
    art.fenstertitel = tr("Schadensbericht");
    setze_mailtext(CQString(art.titel));
    return erzeuge_bericht(art, [schaden, &schreiber](const QString& xml, const QString& verweis) {
        return schreiber(*schaden, CQString(xml), CQString(verweis), true);
    });
}
