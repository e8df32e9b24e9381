// Structure files of the exchange XML import: the element values of a
// network area, the valid element names and the completion at the area's end.
#include "zevav/model/xmlparser.h"

#include "zevav/model/struktur.h"
#include "zevav/model/xmlparser_pruefung.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

QT_WARNING_DISABLE_DEPRECATED

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlParser", text)); }

const char* const METHODE_WERTE = "lese_strukturdaten";
const char* const KOPF = "Fehler beim Strukturdatenimport ";

bool ist_andere_struktur(const CStruktur* s)
{
    const CSchluessel& k = s->gib_schluessel();
    for (const CStruktur* andere : CStrukturen::gib_strukturen()) {
        if (andere == s) continue;
        const CSchluessel& a = andere->gib_schluessel();
        if (a.jahr == k.jahr && a.evunummer == k.evunummer && a.netz_nr == k.netz_nr) return true;
    }
    return false;
}

}  // namespace

bool CXmlParser::lese_strukturdaten(const CQString& text)
{
    const CQString& tag = ftag;
    if (tag == "version") {
        pruefe_xml_version(*this, text, METHODE_WERTE, KOPF);
        return true;
    }
    if (tag == "berichtsjahr") {
        const int jahr = lies_xml_berichtsjahr(text, METHODE_WERTE, KOPF);
        fberichtsjahr = jahr;
        if (fstruktur != nullptr) {
            CSchluessel k = fstruktur->gib_schluessel();
            k.jahr = static_cast<uint32_t>(jahr);
            setze_strukturschluessel(k);
            if (fstruktur != nullptr) fstruktur->setze_uint(edbk_i_jahr, jahr);
        }
        return true;
    }
    if (fstruktur == nullptr) return true;
    if (tag == "netzbetreibernummer") {
        CSchluessel k = fstruktur->gib_schluessel();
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
        if (!text.isEmpty() && (text.front() == QLatin1Char('\r') || text.front() == QLatin1Char('\n')))
            ftextart = 1;
        else
            fstruktur->setze_string(edbk_s_kommentar, text);
    } else if (tag == "item") {
        if (ftextart == 1) fitem_text = text;
    } else {
        // The change stamps are the importing user's and the clock's, set at
        // the area's start; the file's are not taken over.
        const SStrukturFeld* feld = suche_struktur_feld(tag);
        if (feld == nullptr) return true;
        if (feld->dezimal)
            fstruktur->setze_double(feld->spalte, gib_double(text));
        else
            fstruktur->setze_uint(feld->spalte, gib_int(text));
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
        fstruktur = nullptr;
        s->setze_marke(17);
        const CSchluessel& k = s->gib_schluessel();
        if (k.ist_vollstaendig() && ist_andere_struktur(s)) {
            // Re-keying a record does not report a clash: a second record of
            // the same operator, area and year is not added.
            ++fanz_ueberlesen;
            melde(E_EINGABEFEHLER, METHODE,
                  CQString(tr("Struktur %1 ist bereits vorhanden !").arg(gib_struktur_schluessel_text(k, CQString()))));
            CStrukturen::entferne_struktur(s);
            delete s;
            CStrukturen::aktualisiere_index();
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
        if (bemerkung.size() + fitem_text.size() <= MAX_TEXTLAENGE) {
            bemerkung += fitem_text;
            fstruktur->setze_string(edbk_s_kommentar, bemerkung);
        }
    }
    return true;
}
