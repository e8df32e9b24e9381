// Structure files of the exchange XML import: the element values of a
// network area, the valid element names and the completion at the area's end.
#include "zevav/model/xmlparser.h"

#include "zevav/model/struktur.h"
#include "zevav/model/xmlparser_pruefung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/textwert.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <cmath>

// Fills the open structure record from the element text and decides at the end of the area whether
// that record stays in the collection. lese_strukturdaten picks the target by ftag and changes
// either the key or a data column. ende_strukturdaten appends remark lines at the end of an item
// and, at the end of Netzgebiet, counts the record as imported or skipped. verwerfe_struktur drops
// a record that was left incomplete. The three share fstruktur: null means that no area is open,
// so a record has to be set there before area values can land.
QT_WARNING_DISABLE_DEPRECATED

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlParser", text)); }

const char* const METHODE_WERTE = "lese_strukturdaten";
const char* const KOPF = "Fehler beim Strukturdatenimport ";
// The number that stands for "not set". It would pass the test for negative years, so the year is
// compared with it separately.
constexpr int NICHT_GESETZT = 99999999;

// A decimal point or a decimal comma, no group separators; finite.
double lies_dezimal(const QString& text, bool& ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double wert = t.toDouble(&ok);
    ok = ok && std::isfinite(wert);
    return wert;
}

// The identity for the duplicate test. Two records with the same three parts count as one area
// even if their names or values differ.
std::tuple<QString, QString, uint32_t> gebiet(const CSchluessel& k) { return {k.evunummer, k.netz_nr, k.jahr}; }

}  // namespace

// Reports the key, then removes and deletes the open record. The message needs the key, so it has
// to come before the delete. With no record open it returns at once.
void CXmlParser::verwerfe_struktur(const char* methode)
{
    if (fstruktur == nullptr) return;
    protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(methode),
                          CQString(tr("Struktur %1 unvollständig eingelesen! Struktur wird entfernt.")
                                       .arg(gib_struktur_schluessel_text(fstruktur->gib_schluessel(), CQString()))));
    protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(methode),
                          tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
    // Removal comes before the delete so that the collection keeps no pointer to freed memory. The
    // null afterwards makes later area elements skip.
    CStrukturen::entferne_struktur(fstruktur);
    delete fstruktur;
    fstruktur = nullptr;
}

// Version and reporting year come before the null test because they also count outside an area;
// the other elements need an open record. Each return gives true, so the result does not tell
// whether a value was stored.
bool CXmlParser::lese_strukturdaten(const CQString& text)
{
    const CQString& tag = ftag;
    if (tag == "version") {
        pruefe_xml_version(*this, text, METHODE_WERTE, KOPF);
        return true;
    }
    if (tag == "berichtsjahr") {
        const int jahr = lies_xml_berichtsjahr(text, METHODE_WERTE, KOPF);
        // The year is the key's (unsigned); "not set" is no year.
        if (jahr < 0 || jahr == NICHT_GESETZT)
            wirf_xml_eingabefehler(METHODE_WERTE, KOPF, "Berichtsjahr nicht auswertbar %1", text);
        fberichtsjahr = jahr;
        if (fstruktur != nullptr) {
            CSchluessel k = fstruktur->gib_schluessel();
            k.jahr = static_cast<uint32_t>(jahr);
            setze_strukturschluessel(k);
            // Tested again because fstruktur is a member that the re-keying can change. The key
            // and the column both hold the year and have to be set together.
            if (fstruktur != nullptr) fstruktur->setze_uint(edbk_i_jahr, jahr);
        }
        return true;
    }
    if (fstruktur == nullptr) return true;
    if (tag == "netzbetreibernummer") {
        CSchluessel k = fstruktur->gib_schluessel();
        // The key takes the normalised number while the column below keeps the text as it came, so
        // the two may differ.
        k.evunummer = normiere_netzbetreibernummer(text);
        setze_strukturschluessel(k);
        if (fstruktur != nullptr) fstruktur->setze_string(edbk_s_evunummer, text);
    } else if (tag == "netzgebietsnummer") {
        CSchluessel k = fstruktur->gib_schluessel();
        k.netz_nr = text;
        setze_strukturschluessel(k);
        if (fstruktur != nullptr) fstruktur->setze_string(edbk_s_netz_nr, text);
    } else if (tag == "netzname") {
        fstruktur->setze_string(edbk_s_netz_name, text);
    } else if (tag == "bemerkungen") {
        // A remark that starts with a line break is made of item elements, and ftextart 1 turns on
        // their collection. Other text, including empty text, is stored whole. The empty test has
        // to come first because front() needs a character.
        if (!text.isEmpty() && (text.front() == QLatin1Char('\r') || text.front() == QLatin1Char('\n'))) {
            ftextart = 1;
        } else {
            fstruktur->setze_string(edbk_s_kommentar, text);
            ftextart = 0;
        }
    } else if (tag == "item") {
        // The text is only held here; ende_strukturdaten appends it when the item closes.
        if (ftextart == 1) fitem_text = text;
    } else {
        // The change stamps are the importing user's and the clock's, set at
        // the area's start; the file's are not taken over.
        const SStrukturFeld* feld = suche_struktur_feld(tag);
        // Elements without a column in the field table are skipped with no message.
        if (feld == nullptr) return true;
        // A text that does not read is reported and gives 0.
        bool ok = false;
        if (feld->dezimal) {
            const double zahl = lies_dezimal(text, ok);
            fstruktur->setze_double(feld->spalte, ok ? zahl : 0.0);
        } else {
            const int zahl = string_zu_int(text.toStdString(), &ok);
            fstruktur->setze_uint(feld->spalte, ok ? zahl : 0);
        }
        if (!ok)
            melde(E_EINGABEFEHLER, METHODE_WERTE,
                  CQString(tr("Datenfeld: %1 (Zeile %2, Spalte %3)")
                               .arg(tag)
                               .arg(gib_zeilennummer())
                               .arg(gib_spaltennummer())));
    }
    return true;
}

bool CXmlParser::ist_kein_strukturtag() const { return !ist_struktur_element(ftag); }

bool CXmlParser::ende_strukturdaten(const QString& name)
{
    static const char* const METHODE = "ende_strukturdaten";
    if (fstruktur == nullptr) return true;
    if (name == QLatin1String("Netzgebiet")) {
        CStruktur* s = fstruktur;
        // The parser lets go of the record first, so no area is open afterwards, whichever branch
        // decides its fate.
        fstruktur = nullptr;
        s->setze_marke(17);
        const CSchluessel& k = s->gib_schluessel();
        // insert both tests and remembers the key. The first area with a given operator, number
        // and year is kept, the second gets false and is deleted. The completeness test comes
        // first so that a partial key does not enter the set.
        if (k.ist_vollstaendig() && !fstruktur_schluessel.insert(gebiet(k)).second) {
            // Re-keying a record does not report a clash: a second record of
            // the same operator, area and year is not added.
            ++fanz_ueberlesen;
            melde(E_EINGABEFEHLER, METHODE,
                  CQString(tr("Struktur %1 ist bereits vorhanden !").arg(gib_struktur_schluessel_text(k, CQString()))));
            CStrukturen::entferne_struktur(s);
            delete s;
        } else if (k.ist_vollstaendig()) {
            ++fanz_importiert;
            melde_direkt(METHODE, CQString(tr("importiert: Netzgebiet %1").arg(s->gib_item_text())));
        } else {
            ++fanz_ueberlesen;
            melde(E_SYNTAXFEHLER, METHODE,
                  CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netzgebiet %1").arg(gib_bezeichnung())));
            CStrukturen::entferne_struktur(s);
            delete s;
        }
    } else if (name == QLatin1String("item") && ftextart == 1) {
        CQString bemerkung = fstruktur->gib_string(edbk_s_kommentar);
        if (!bemerkung.isEmpty()) bemerkung += QLatin1Char('\n');
        // The line break already counts here: "abc" plus a break and a five-letter item need 9
        // characters. An item that does not fit is left out whole and the stored remark stays as
        // it was; a shorter item after it can still fit.
        if (bemerkung.size() + fitem_text.size() <= MAX_TEXTLAENGE) {
            bemerkung += fitem_text;
            fstruktur->setze_string(edbk_s_kommentar, bemerkung);
        }
    }
    return true;
}
