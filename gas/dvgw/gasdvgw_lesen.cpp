// Read-back of inventory and event data from the DVGW portal as an HTML
// page in the report viewer.
#include "gas/dvgw/gasdvgw_lesen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/g410_codelisten.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/evaluations/cgasauswertereignis_regeln.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/cqhtml.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString tr_dvgw(const char* text) { return QCoreApplication::translate("CGasDVGWKonvert", text); }

// The error text is returned as page content, so a caller can show it in the viewer exactly like a
// filled page.
CQString fehlerseite(const QString& text)
{
    return CQString(QStringLiteral("ACHTUNG interner Fehler <br />\n") + text);
}

using FRueckwaerts = CQString (*)(const CQString&);

// One row ties a reply field to the function that maps the portal's code back to a key, and to the
// catalogue in which that key is looked up.
struct SAnzeige {
    const char* feld;
    FRueckwaerts rueckwaerts;
    const char* katalog;
};

// Coded fields of the house-connection event shown by their catalogue text.
const SAnzeige kHausanschlussAnzeige[] = {
    {"EHA_LART", gib_kz_leitungsart, "Stoerungsort"},
    {"EHA_LA_MOP", gib_kz_mop, "MOP"},
    {"EHA_LA_DN", gib_kz_dn, "Nominaldurchmesser"},
    {"EHA_LA_MA_CODEID", gib_kz_werkstoff, "Material"},
    {"EHA_EU_CODEID", gib_kz_ursache_hal, "Ereignisursache"},
    {"EHA_EM", gib_kz_em, "Erstmeldung"},
    {"EHA_LECKGROESSE", gib_kz_leckgroesse, "Leckagegroesse"},
    {"EHA_BAUTEIL", gib_kz_bauteil, "Bauteil"},
    {"EHA_EREIG_ART", gib_kz_ereignisart, "Unfallart"},
    {"EHA_LA_BJ", gib_kz_baujahr, "Baujahr"},
};
// Kind 7 has no such table, so its values are shown as delivered.
const SAnzeige kKundenanlageAnzeige[] = {{"EKA_GAS", gib_kz_gasart, "Versorgungsart"}};

// Works in two steps: the code becomes a key, and the key selects the catalogue row whose first
// text equals it. A missing catalogue or key gives an empty text, so the bare code does not appear
// on the page.
CQString katalogtext(const SAnzeige& a, const CQString& wert)
{
    const CQString kz = a.rueckwaerts(wert);
    const CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(CQString(a.katalog));
    if (!katalog || !katalog->ist_text1_vorhanden(kz)) return CQString();
    return katalog->gib_text2_zu_text1(kz);
}

// The field name depends on the event kind. Inventory kinds get nullptr, which makes
// fuelle_dvgw_seite skip the date replacement.
const char* datumsfeld(int art)
{
    return art == 6 ? "EHA_DATUM" : art == 7 ? "EGA_DATUM" : art == 8 ? "EKA_DATUM" : nullptr;
}
const char* zeitfeld(int art)
{
    return art == 6 ? "EHA_ZEIT" : art == 7 ? "EGA_ZEIT" : art == 8 ? "EKA_ZEIT" : nullptr;
}

// The closing mark keeps a name from matching inside a longer one: "#EHA_EM#" does not hit
// "#EHA_EM_X#".
QString platzhalter(const QString& name) { return QLatin1Char('#') + name + QLatin1Char('#'); }

}  // namespace

SDvgwLeseArt gib_dvgw_leseart(int art)
{
    SDvgwLeseArt a;
    // Folded before the range check, so 27 becomes 7 with kopf set and uses the same table row as
    // a plain 7.
    if (art >= 26 && art <= 28) {
        art -= 20;
        a.kopf = true;
    }
    struct SEintrag {
        const char* methode;
        const char* vorlage;
        const char* vorlage_meldepflichtig;
        const char* titel;
    };
    // The kind is the index into this table, so the order of the rows must match the numbers in
    // the header. Inventory rows leave the template for reportable events empty.
    static const SEintrag kArten[] = {
        {"LeseBestandHALE5bar", "hale5bar.html", "", "Bestandsdaten für Hausanschlüsse (<= 5 bar)"},
        {"LeseBestandTsoGt16bar", "tsogt16bar.html", "", "Bestandsdaten für Gasleitungen > 16 bar"},
        {"LeseBestandTsoLe16bar", "tsole16bar.html", "", "Bestandsdaten für Gasleitungen < 16 bar"},
        {"LeseBestandDsoGt16bar", "dsogt16bar.html", "",
         "Bestandsdaten für Gasleitungen > 16 bar ohne Hausanschlüsse"},
        {"LeseBestandDsoLe16bar", "dsole16bar.html", "",
         "Bestandsdaten für Gasleitungen < 16 bar ohne Hausanschlüsse"},
        {"LeseBestandGasTechnischeAnlagen", "gta.html", "", "Bestandsdaten für Gastechnische Anlagen"},
        {"LeseEreignisHausanschluss", "ereignis_ha.html", "ereignis_hal.html",
         "Ereignisdaten für Leitungen und Hausanschlüsse"},
        {"LeseEreignisGasTechnischeAnlage", "ereignis_ta.html", "ereignis_gta.html",
         "Ereignisdaten für Gastechnische Anlagen"},
        {"LeseEreignisKundenanlage", "ereignis_ku.html", "ereignis_kuu.html", "Ereignis an Kundenanlage"},
    };
    // Negative kinds, 9 to 25 and those above 28 end here. art keeps its default of -1, which
    // lese_dvgw_daten tests for.
    if (art < 0 || art > 8) {
        a.kopf = false;
        return a;
    }
    const SEintrag& e = kArten[art];
    a.art = art;
    a.methode = QLatin1String(e.methode);
    a.vorlage = QLatin1String(e.vorlage);
    a.vorlage_meldepflichtig = QLatin1String(e.vorlage_meldepflichtig);
    // The titles contain umlauts and need UTF-8 decoding; the method and file names above are
    // plain ASCII.
    a.titel = QString::fromUtf8(e.titel);
    return a;
}

// On failure text holds the error page instead of the template, so the caller has something to
// show in both cases.
bool lies_dvgw_vorlage(const QString& pfad, CQString& text)
{
    if (!QFileInfo::exists(pfad)) {
        text = fehlerseite(tr_dvgw("Die Datei '%1' ist nicht vorhanden!").arg(pfad));
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = fehlerseite(tr_dvgw("Die Datei '%1' kann nicht zum Lesen geöffnet werden!").arg(pfad));
        return false;
    }
    text = CQString(dekodiere_dvgw_text(datei.readAll()));
    return true;
}

// Takes the direct children of the result. A name that occurs twice gives two pairs; the first one
// fills the "#name#" placeholder, because none is left for the second.
CDvgwFelder gib_dvgw_felder(const QtSoapType& ergebnis)
{
    CDvgwFelder felder;
    for (int i = 0; i < ergebnis.count(); ++i) {
        const QtSoapType& kind = ergebnis[i];
        felder << qMakePair(kind.name().name(), kind.toString());
    }
    return felder;
}

// A hit in the table returns the catalogue text even when it is empty. For kind 6, "EHA_LART" goes
// through gib_kz_leitungsart and the catalogue "Stoerungsort", while "EHA_DATUM" is in no row and
// comes back unchanged.
CQString gib_dvgw_anzeigewert(int art, const QString& feld, const CQString& wert)
{
    if (art == 6) {
        for (const SAnzeige& a : kHausanschlussAnzeige)
            if (feld == QLatin1String(a.feld)) return katalogtext(a, wert);
    } else if (art == 8) {
        for (const SAnzeige& a : kKundenanlageAnzeige)
            if (feld == QLatin1String(a.feld)) return katalogtext(a, wert);
    }
    return wert;
}

CQString fuelle_dvgw_seite(const CQString& vorlage, const CQString& kopf, bool meldepflichtig, int art,
                           const CDvgwFelder& felder)
{
    CQString seite = vorlage;
    // The header goes in first, so that placeholders it contains are filled by the replacements
    // that follow.
    seite.replace(QStringLiteral("#PDF-HEADER#"), kopf);
    seite.replace(QStringLiteral("#PFLICHT#"),
                  meldepflichtig ? QStringLiteral("Meldepflichtiges Ereignis") : QStringLiteral("Jahresmeldung"));
    const char* datum = datumsfeld(art);
    const char* zeit = zeitfeld(art);
    for (const auto& feld : felder) {
        const QString& name = feld.first;
        const CQString wert(feld.second);
        const QString kreuz = platzhalter(name + QStringLiteral("_X"));
        // An empty value removes its placeholder here. A field absent from the reply is left to
        // the pattern at the end.
        if (wert.isEmpty()) {
            seite.replace(platzhalter(name), QString());
        } else {
            // Gets the raw value, before the catalogue text takes its place in anzeige.
            setze_g410_markierungen(seite, CQString(name), wert);
            CQString anzeige = gib_dvgw_anzeigewert(art, name, wert);
            // The date is used twice: formatted in "#E_DATUM#" and as delivered in the field's own
            // placeholder. The time below works the same way.
            if (datum && name == QLatin1String(datum))
                seite.replace(QStringLiteral("#E_DATUM#"), gib_datum_ttmmjjjj(wert));
            if (zeit && name == QLatin1String(zeit))
                seite.replace(QStringLiteral("#E_ZEIT#"), gib_uhrzeit_hhmm(wert));
            // The raw value is tested, so a boolean overrides the display text. For a field F,
            // "true" turns "#F_X#" into "X" and "#F#" into "ja".
            if (wert == QLatin1String("true")) {
                seite.replace(kreuz, QStringLiteral("X"));
                anzeige = CQString("ja");
            } else if (wert == QLatin1String("false")) {
                seite.replace(kreuz, QStringLiteral("&nbsp;"));
                anzeige = CQString("nein");
            }
            // Reply text may contain "<" or "&", which would otherwise be read as markup of the
            // page.
            seite.replace(platzhalter(name), CQHtml::ersetze_html_zeichen(anzeige));
        }
        // Clears the tick box of empty and non-boolean values. After "true" or "false" the
        // placeholder is already gone.
        seite.replace(kreuz, QStringLiteral("&nbsp;"));
    }
    // Matches a placeholder that stands alone between two tags: without that field in the reply,
    // "<td>#EHA_BAUTEIL#</td>" becomes "<td>&nbsp;</td>". Names with lower-case letters, or
    // placeholders next to other text, stay as they are.
    static const QRegularExpression leer(QStringLiteral(">#([ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789]*)#<"));
    seite.replace(leer, QStringLiteral(">&nbsp;<"));
    return seite;
}

// Runs from the kind through request and reply check to the modal viewer. False means that no page
// was shown; a missing template still gives true, because its error page is displayed.
bool CGasDVGWKonvert::lese_dvgw_daten(int art, CGasStoerung* stoerung)
{
    SDvgwLeseArt leseart = gib_dvgw_leseart(art);
    if (leseart.art < 0) return false;
    QString vorlage = leseart.vorlage;
    CQString referenz;
    bool meldepflichtig = false;
    if (stoerung) {
        // Called before the job and the request below take over the access values.
        lade_dvgw_zugang(stoerung);
        referenz = gas_dvgw_ereignis::gib_referenznummer(*stoerung);
        // Inventory kinds have no template for reportable events, hence the additional test of the
        // kind.
        if (gas_dvgw_ereignis::ist_sofortmeldung(*stoerung) && leseart.ist_ereignis()) {
            vorlage = leseart.vorlage_meldepflichtig;
            meldepflichtig = true;
        }
    } else if (leseart.ist_ereignis()) {
        // An event is requested by its reference number, which comes from stoerung. Inventory
        // kinds are selected by year and work without one.
        return false;
    }

    auto* job = new CDvgwSoap(this, dvgw_benutzer, dvgw_passwort, 1, dvgw_verbose, dvgw_testsystem);
    job->setWindowTitle(tr("Orvesta - GAS Datenabfrage DVGW"));
    job->neue_titelzeile(CQString(QStringLiteral("Lese ") + leseart.titel));
    QtSoapMessage anfrage;
    anfrage.setMethod(leseart.methode, dvgw_proc_pfad);
    anfrage.addMethodArgument(QStringLiteral("jahr"), QString(), QString(dvgw_jahr));
    if (leseart.ist_ereignis()) anfrage.addMethodArgument(QStringLiteral("referenzNr"), QString(), QString(referenz));
    QByteArray antwort;
    job->sende(&anfrage, &antwort);
    if (CDvgwSoap::war_abgebrochen() || CDvgwSoap::hatte_fehler()) return false;
    // A true result means the reply was refused, and no viewer is opened.
    if (pruefe_dvgw_antwort(antwort, CQString(leseart.titel))) return false;

    const QString ordner = gib_dvgw_export_verzeichnis();
    CQString seite;
    CQString kopf;
    // If the header cannot be read, kopf already holds the error page, and the main template is
    // not tried.
    if (leseart.kopf && !lies_dvgw_vorlage(ordner + QStringLiteral("sofort_header.html"), kopf)) {
        seite = kopf;
    } else {
        CQString text;
        if (!lies_dvgw_vorlage(ordner + vorlage, text)) {
            seite = text;
        } else {
            QtSoapMessage nachricht;
            // The job delivers raw bytes; they are parsed once the templates have been loaded.
            nachricht.setContent(antwort);
            // Passes leseart.art and not art: a call with 26 must be filled as kind 6, otherwise
            // the coded fields and the date would be skipped.
            seite = fuelle_dvgw_seite(text, kopf, meldepflichtig, leseart.art,
                                      gib_dvgw_felder(nachricht.returnValue()));
        }
    }

    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), CQString(leseart.titel));
    // The window deletes itself on closing, so fenster must not be used after exec().
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->schreibe_ausgabedatei(seite, CQString("dvgw"));
    fenster->setWindowTitle(leseart.titel);
    fenster->gib_browser()->setze_titel(CQString(leseart.titel));
    ::setze_wartecursor(false);
    fenster->exec();
    return true;
}

// The slots pass fixed row numbers of kArten; moving a row there changes what they request.
void CGasDVGWKonvert::LeseBestandHA_slot() { lese_dvgw_daten(0, nullptr); }
void CGasDVGWKonvert::LeseBestandTsoGt16bar_slot() { lese_dvgw_daten(1, nullptr); }
void CGasDVGWKonvert::LeseBestandTsoLe16bar_slot() { lese_dvgw_daten(2, nullptr); }
void CGasDVGWKonvert::LeseBestandDsoGt16bar_slot() { lese_dvgw_daten(3, nullptr); }
void CGasDVGWKonvert::LeseBestandDsoLe16bar_slot() { lese_dvgw_daten(4, nullptr); }
void CGasDVGWKonvert::LeseBestandGasTechnischeAnlagen_slot() { lese_dvgw_daten(5, nullptr); }
void CGasDVGWKonvert::LeseEreignisHausanschluss_slot() { lese_dvgw_daten(6, nullptr); }
void CGasDVGWKonvert::LeseEreignisGasTechnischeAnlage_slot() { lese_dvgw_daten(7, nullptr); }
void CGasDVGWKonvert::LeseEreignisKundenanlage_slot() { lese_dvgw_daten(8, nullptr); }
