// Network files of the exchange XML import: the element values of a network,
// its feeding and virtual networks and components, the valid element names,
// and the completion at the element ends.
#include "zevav/model/xmlparser.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/struktur.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/xmlparser_pruefung.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/core/textwert.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <memory>
#include <utility>

// Turns the elements of a network XML file into network records and passes the completed ones to
// the import service. lies_netz_xml drives Qt's SAX reader with a CXmlParser; lese_netzdaten
// stores the text of the current element, and ende_netzdaten completes, imports or discards what
// has been gathered when an element closes. Between the two, the parser's members carry the state:
// the open network, the keys of feeding and virtual networks, and fnetz_merkmal, which influences
// the recording mode. Most numeric elements are routed by one lookup table instead of separate
// branches.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Marks a number that was not given, both for element values and for the recording mode. It is
// small enough to be exact in a double, so the equality test in lese_netzdaten works for decimal
// values too.
constexpr int NICHT_GESETZT = 99999999;

// The translation context is fixed to the parser's class name, so the free functions here look up
// their texts in the same place as its methods.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlParser", text)); }

const char* const METHODE_WERTE = "lese_netzdaten";
// Kept untranslated, because wirf_xml_eingabefehler passes it through tr() when the error is
// raised.
const char* const KOPF = "Fehler beim Netzimport ";

// Selects the adding method of CGGDatensatz that addiere() calls; a new value needs a case there
// as well.
enum class ETabelle { netz, schutz, freileitung, kabelisolierung, stationstyp, felder, leistungsschalter,
                      trennschalter, transformator, scheinleistung };

// Target of one value element: the table, the key within that table, and whether the text is read
// with gib_double or with gib_int.
struct SNetzWert {
    ETabelle tabelle;
    int schluessel;
    bool dezimal;
};

// The value elements of a network by lower-case name ("trenn_lasttrennschalter"
// and "netzkunden" are handled apart).
const QHash<QString, SNetzWert>& netzwerte()
{
    // Built once, on the first call, and shared afterwards. A name can have one target, since a
    // second insert under the same name would replace the first; several names may share a target,
    // and their values are then added under the same key.
    static const QHash<QString, SNetzWert> werte = [] {
        QHash<QString, SNetzWert> w;
        const auto tab = [&w](ETabelle t, bool dezimal, std::initializer_list<std::pair<const char*, int>> namen) {
            for (const auto& n : namen) w.insert(QLatin1String(n.first), SNetzWert{t, n.second, dezimal});
        };
        tab(ETabelle::netz, true, {{"nennspannung", 0}, {"uebertragene_energie", 1}, {"skl_kabel", 3}});
        tab(ETabelle::netz, false,
            {{"industrienetz", 8}, {"hausanschluesse", 4}, {"letztverbraucher", 2},
             {"letztverbraucher_weiterverteiler", 6}, {"ns-verteiler", 5}, {"letztverbraucherabgaenge", 7}});
        tab(ETabelle::schutz, false, {{"anzahl_netze", 4}});
        tab(ETabelle::freileitung, true,
            {{"skl_freileitung", 0}, {"trassenlaenge_mehrfachleitung", 1}, {"skl_mehrfachleitung", 2}});
        tab(ETabelle::kabelisolierung, true,
            {{"skl_kabel_kunststoff_sonstige", 0}, {"skl_kabel_pe", 1}, {"skl_kabel_vpe", 2},
             {"skl_kabel_oel", 3}, {"skl_kabel_papierisoliert", 4}, {"skl_kabel_gasinnendruck", 5},
             {"skl_kabel_gasaussendruck", 6}, {"skl_kabel_sonstige", 7}});
        tab(ETabelle::kabelisolierung, false, {{"muffen", 10}, {"endverschluesse", 11}});
        // Keys are unique neither across tables nor within one: summe_schaltanlagen and
        // umspannwerke_schaltstationen both add to 18, so a file giving both contributes both
        // values.
        tab(ETabelle::stationstyp, false,
            {{"sa_sonstige", 0}, {"freiluft_sa_luftisoliert", 1}, {"innenraum_sa_luftisoliert_offen", 2},
             {"innenraum_sa_luftisoliert_metallgekapselt", 3}, {"sa_gasisoliert", 4},
             {"ringkabelfelder_sonstige", 5}, {"einbaustationen_luftisoliert", 7},
             {"einbaustationen_gasisoliert", 8}, {"gebaeudestationen_luftisoliert", 10},
             {"gebaeudestationen_gasisoliert", 11}, {"kompaktstationen_luftisoliert", 13},
             {"kompaktstationen_gasisoliert", 14}, {"maststationen", 15}, {"ortsnetzstationen_sonstige", 16},
             {"ortsnetzstationen", 17}, {"summe_schaltanlagen", 18}, {"umspannwerke_schaltstationen", 18},
             {"kundenstationen", 20}, {"ortsnetzstationen_fernsteuerbar", 26}});
        tab(ETabelle::felder, false,
            {{"felder_sa_sonstige", 0}, {"felder_freiluft_sa_luftisoliert", 1},
             {"felder_innenraum_sa_luftisoliert_offen", 2}, {"felder_innenraum_sa_luftisoliert_metallgekapselt", 3},
             {"felder_sa_gasisoliert", 4}, {"felder_ringkabelfelder_sonstige", 5},
             {"felder_einbaustationen_luftisoliert", 7}, {"felder_einbaustationen_gasisoliert", 8},
             {"felder_gebaeudestationen_luftisoliert", 10}, {"felder_gebaeudestationen_gasisoliert", 11},
             {"felder_kompaktstationen_luftisoliert", 13}, {"felder_kompaktstationen_gasisoliert", 14},
             {"felder_maststationen", 15}, {"felder_ortsnetzstationen_sonstige", 16},
             {"felder_umspannwerke-schaltstationen", 19}});
        // The elements with key 5, those with key 13 and those with key 16 are alternative names
        // for one target each. The voltage-specific names with the endings 04 to 220 have keys of
        // their own, 6 to 12, and do not add to 5.
        tab(ETabelle::scheinleistung, true,
            {{"netztransformatoren_bemessungsscheinleistung", 5},
             {"ortsnetztransformatoren_bemessungsscheinleistung", 5},
             {"netztransformatoren_bemessungsscheinleistung_04", 6},
             {"netztransformatoren_bemessungsscheinleistung_10", 7},
             {"netztransformatoren_bemessungsscheinleistung_20", 8},
             {"netztransformatoren_bemessungsscheinleistung_30", 9},
             {"netztransformatoren_bemessungsscheinleistung_60", 10},
             {"netztransformatoren_bemessungsscheinleistung_110", 11},
             {"netztransformatoren_bemessungsscheinleistung_220", 12},
             {"kundentransformatoren_bemessungsscheinleistung", 13},
             {"letztverbrauchertransformatoren_bemessungsscheinleistung", 13},
             {"sonstigenetzkuppeltransformatoren_bemessungsscheinleistung", 16},
             {"netzkuppeltransformatoren_bemessungsscheinleistung", 16},
             {"sonstige_netzkuppeltransformatoren_bemessungsscheinleistung", 16},
             {"weiterverteiler_bemessungsscheinleistung", 17}});
        tab(ETabelle::leistungsschalter, false, {{"leistungsschalter", 8}});
        tab(ETabelle::trennschalter, false, {{"trenn_trennschalter", 1}, {"fahrwagenanlage", 4}});
        tab(ETabelle::transformator, false, {{"netztransformatoren", 5}, {"kundentransformatoren", 6}});
        return w;
    }();
    return werte;
}

void addiere(CGGDatensatz& netz, ETabelle tabelle, int schluessel, double wert)
{
    // There is no default case: a table added to ETabelle without a case here would lose its
    // values without any message at run time. Field values take an extra first argument, fixed at
    // 1.
    switch (tabelle) {
    case ETabelle::netz: netz.addiere_vdn_netzwert(schluessel, wert); break;
    case ETabelle::schutz: netz.addiere_vdn_schutzwert(schluessel, wert); break;
    case ETabelle::freileitung: netz.addiere_vdn_freileitungwert(schluessel, wert); break;
    case ETabelle::kabelisolierung: netz.addiere_vdn_kabelisolierungwert(schluessel, wert); break;
    case ETabelle::stationstyp: netz.addiere_vdn_stationstypwert(schluessel, wert); break;
    case ETabelle::felder: netz.addiere_vdn_feldwert(1, schluessel, wert); break;
    case ETabelle::leistungsschalter: netz.addiere_vdn_leistungsschalterwert(schluessel, wert); break;
    case ETabelle::trennschalter: netz.addiere_vdn_trennschalterwert(schluessel, wert); break;
    case ETabelle::transformator: netz.addiere_vdn_transformatorwert(schluessel, wert); break;
    case ETabelle::scheinleistung: netz.addiere_vdn_scheinleistungwert(schluessel, wert); break;
    }
}

// Group elements hold no value of their own. Meeting one inside a network sets fnetz_merkmal,
// which changes how ortsnetzstationen is treated and which recording mode is derived at the end.
bool ist_gruppe(const CQString& tag)
{
    return tag == "freileitungen_kabel" || tag == "umspannwerke" || tag == "schaltgeraete" ||
           tag == "transformatoren";
}

// Sets the field of a key element; false for another element. The code
// conversions throw for codes they do not know, leaving the key unchanged.
bool setze_schluesselfeld(CSchluessel& k, const CQString& tag, const CQString& text)
{
    // The code conversions work on this Latin-1 form, while the operator number and the network
    // number are taken from the text itself.
    const std::string code = text.toLatin1().toStdString();
    if (tag == "netzbetreibernummer")
        k.evunummer = normiere_netzbetreibernummer(text);
    else if (tag == "spannungsgruppe")
        k.spgruppe = gib_vdn_spannungsgruppe(code);
    else if (tag == "netzart")
        k.setze_vdn_netzart(code);
    else if (tag == "sternpunktbehandlung")
        k.setze_vdn_sternpunkt(code);
    else if (tag == "es_erfassung")
        k.setze_vdn_erdschluss(code);
    else if (tag == "netznummer")
        k.netz_nr = text;
    else
        return false;
    return true;
}

// Has to list the same elements as setze_schluesselfeld: the caller asks here first and then
// ignores the other function's result, so an element named in one place alone would be dropped
// silently.
bool ist_schluesselelement(const CQString& tag)
{
    return tag == "netzbetreibernummer" || tag == "spannungsgruppe" || tag == "netzart" ||
           tag == "sternpunktbehandlung" || tag == "es_erfassung" || tag == "netznummer";
}

}  // namespace

// Does not return; the checks below rely on that. Heading and message are translated separately
// and joined by a line break, and the text replaces %1 in the message. With version text 7 the
// second line reads "Falsche Versionsnummer 7" before translation.
void wirf_xml_eingabefehler(const char* methode, const char* kopf, const char* meldung, const CQString& text)
{
    throw CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(methode),
                   CQString(tr(kopf) + QLatin1Char('\n') + tr(meldung).arg(text)));
}

void pruefe_xml_version(CXmlParser& parser, const CQString& text, const char* methode, const char* kopf)
{
    if (!parser.pruefe_version(text)) wirf_xml_eingabefehler(methode, kopf, "Falsche Versionsnummer %1", text);
}

int lies_xml_berichtsjahr(const CQString& text, const char* methode, const char* kopf)
{
    bool ok = false;
    const int jahr = string_zu_int(text.toStdString(), &ok);
    if (!ok) wirf_xml_eingabefehler(methode, kopf, "Berichtsjahr nicht auswertbar %1", text);
    return jahr;
}

// Stores the text of the element named in ftag. The tests run from top to bottom and the first
// match ends the call, so their order counts: the general key elements come before the fields that
// need an open network, and the table lookup comes after the names handled apart. The result is
// true on every path, also for elements nobody uses; a wrong version or year leaves by exception
// instead.
bool CXmlParser::lese_netzdaten(const CQString& text)
{
    const CQString& tag = ftag;
    if (tag == "version") {
        pruefe_xml_version(*this, text, METHODE_WERTE, KOPF);
        return true;
    }
    if (tag == "berichtsjahr") {
        fberichtsjahr = lies_xml_berichtsjahr(text, METHODE_WERTE, KOPF);
        return true;
    }
    if (tag == "netz" || tag == "virtuelles_netz" || tag == "einspeisendes_netz") return true;
    const bool mit_netz = static_cast<bool>(fnetz);
    if (mit_netz && tag == "netzdaten_a") return true;
    if (mit_netz && tag == "erfassungsmodus") {
        const int modus = CStoerung::gib_erfassungsmodus(text);
        // Remembered besides being set in the network: a mode given by the file keeps
        // ende_netzdaten from deriving one.
        ferfassungsmodus = modus;
        fnetz->setze_schema(static_cast<uint32_t>(modus));
        return true;
    }
    if (tag == "jahr") {
        // The year belongs to the feeding network's key here; anywhere else the element is
        // accepted and ignored.
        if (fim_einsp_netz) feinsp_schluessel.jahr = static_cast<uint32_t>(string_zu_int(text.toStdString()));
        return true;
    }
    if (ist_schluesselelement(tag)) {
        const bool merkmal = tag == "sternpunktbehandlung" || tag == "es_erfassung";
        // The feeding network is tested first because its element closes while fnetz is still set.
        // With the order reversed, its key elements would overwrite the key of the network that
        // contains it.
        if (fim_einsp_netz) {
            setze_schluesselfeld(feinsp_schluessel, tag, text);
        } else if (mit_netz) {
            // Works on a copy and gives back the whole key, so a code that makes the conversion
            // throw leaves the network with the key it had.
            CSchluessel k = fnetz->gib_schluessel_wert();
            setze_schluesselfeld(k, tag, text);
            if (merkmal) fnetz_merkmal = true;
            setze_netzschluessel(k);
        } else if (fim_virtuellen_netz) {
            setze_schluesselfeld(fvirt_schluessel, tag, text);
            if (merkmal) fnetz_merkmal = true;
        }
        return true;
    }
    if (mit_netz && tag == "netzbetreibername") return true;
    if (tag == "regionkennung") {
        fregionkennung = text;
        return true;
    }
    if (tag == "standortkennung") {
        fstandortkennung = text;
        if (mit_netz) haenge_standort_an();
        return true;
    }
    if (tag == "netznummer_virtuell") {
        if (fim_virtuellen_netz) fvirt_netznummer = text;
        return true;
    }
    if (mit_netz) {
        if (tag == "netzgebietsnummer") {
            fnetz->setze_BNA_NetzNr(text);
            return true;
        }
        if (tag == "bnanetzbetreibernummer") {
            fnetz->setze_BNA_EVUNr(text);
            return true;
        }
        if (tag == "netzname") {
            fnetz->setze_beschreibung(text);
            return true;
        }
        // Both elements go to the same setter, so when a file has both, the later one is the last
        // to be handed over.
        if (tag == "betriebsstuetzpunkt" || tag == "email") {
            fnetz->setze_betriebsstuetzpunkt(text);
            return true;
        }
        // The change stamps are the importing user's and the clock's, set
        // at the network's start; the file's are not taken over.
        if (tag == "userersteaenderung" || tag == "userletzteaenderung" || tag == "zeitersteaenderung" ||
            tag == "zeitletzteaenderung")
            return true;
    }
    if (tag == "netzname_virtuell") {
        if (fim_virtuellen_netz) fvirt_netzname = text;
        return true;
    }
    // Null without an open network and also for one of another class, so the numeric elements
    // below are then left out.
    auto* netz = dynamic_cast<CGGDatensatz*>(fnetz.get());
    if (netz != nullptr) {
        if (ist_gruppe(tag)) {
            fnetz_merkmal = true;
            return true;
        }
        if (tag == "netzkunden") {
            // Set rather than added, under key 2 of the network table, the key that
            // letztverbraucher adds to. A value not given leaves it untouched.
            const int wert = gib_int(text);
            if (wert != NICHT_GESETZT) netz->setze_vdn_netzwert(2, wert);
            return true;
        }
        // Reads the text by the kind of number the element has and brings both kinds to double, so
        // that one comparison and one adding function serve them all.
        const auto wert_element = [&](ETabelle tabelle, int schluessel, bool dezimal) {
            const double wert = dezimal ? gib_double(text) : static_cast<double>(gib_int(text));
            // A value not given is no term of the sum.
            if (wert != NICHT_GESETZT) addiere(*netz, tabelle, schluessel, wert);
        };
        if (tag == "trenn_lasttrennschalter") {
            // Customer version 23 keeps these switches apart under key 0; otherwise they are added
            // to key 1, together with trenn_trennschalter.
            wert_element(ETabelle::trennschalter, gib_kundenversion() == 23 ? 0 : 1, false);
            return true;
        }
        const auto it = netzwerte().find(tag);
        if (it != netzwerte().end()) {
            // Once fnetz_merkmal is set, the plain ortsnetzstationen count is passed over but
            // still accepted as a known element. The outcome depends on the order in the file: a
            // count that comes before the first group element or the first sternpunktbehandlung is
            // added, the same count after it is not.
            if (!(tag == "ortsnetzstationen" && fnetz_merkmal))
                wert_element(it->tabelle, it->schluessel, it->dezimal);
            return true;
        }
    }
    // Matches k00 to k42 with a first digit of 0 to 4 and a second of 0 to 2; k03 or k50 do not
    // match.
    if (tag.size() == 3 && tag.startsWith(QLatin1Char('k')) && tag[1] >= QLatin1Char('0') &&
        tag[1] <= QLatin1Char('4') && tag[2] >= QLatin1Char('0') && tag[2] <= QLatin1Char('2')) {
        if (static_cast<int>(fkomponenten.size()) == ANZAHL_KOMPONENTEN) {
            // Three columns to a row: k00 goes to 0, k31 to 3 * 3 + 1 = 10 and k42 to 14. The size
            // test above keeps the index from being used on a list that has not been set up.
            const int index = 3 * (tag[1].unicode() - '0') + (tag[2].unicode() - '0');
            fkomponenten[static_cast<size_t>(index)] = gib_int(text);
        }
        return true;
    }
    if (mit_netz && tag == "bemerkungen") {
        // Opens the remark for the item elements that may follow and restarts their count. Text
        // standing directly in the element becomes the comment for now.
        ftextart = 1;
        fzeile = 0;
        if (netz != nullptr) netz->setze_kommentar(text);
        return true;
    }
    if (mit_netz && tag == "item" && ftextart == 1) {
        // The first item clears what the enclosing element left as comment, so the remark is built
        // from the items alone. Each item's text waits in fitem_text until its end element appends
        // it: for items A and B the comment goes from empty to A and then to AB, with no separator
        // added.
        if (fzeile == 0 && netz != nullptr) netz->setze_kommentar(CQString());
        fitem_text = text;
        ++fzeile;
        return true;
    }
    return true;
}

namespace {

bool ist_netztag_name(const QString& name)
{
    // Built once from two sources: the names written here and the keys of netzwerte(). A new value
    // element in that table is therefore valid at once, whereas an element handled by a branch of
    // its own has to be entered in this list too.
    static const QSet<QString> namen = [] {
        QSet<QString> n;
        for (const char* name :
             {"fnn-daten", "vdn-daten", "vdn_daten", "xuev-daten", "version", "orvestaversion", "version1",
              "version2", "version3", "version4", "netzdaten", "allgemeine_angaben", "freileitungen_kabel",
              "umspannwerke", "schaltgeraete", "transformatoren", "berichtsjahr", "netz", "virtuelles_netz",
              "erfassungsmodus", "netzdaten_a", "netzbetreibernummer", "netzbetreibername", "netznummer",
              "netzgebietsnummer", "bnanetzbetreibernummer", "netzname", "regionkennung", "regionname",
              "standortkennung", "standortname", "betriebsstuetzpunkt", "email", "netznummer_virtuell",
              "netzname_virtuell", "spannungsgruppe", "netzart", "sternpunktbehandlung",
              "sternpunktbehandlung_erweitert", "es_erfassung", "konfiguration", "netzkunden",
              "trenn_lasttrennschalter", "bemerkungen", "userersteaenderung", "zeitersteaenderung",
              "userletzteaenderung", "zeitletzteaenderung", "item", "strukturdaten", "datum", "uhrzeit",
              "kundenversion", "datenbankid", "einspeisendes_netz", "einsp_name", "jahr", "komponenten", "k00",
              "k01", "k02", "k10", "k11", "k12", "k20", "k21", "k22", "k30", "k31", "k32", "k40", "k41", "k42", ""})
            n.insert(QLatin1String(name));
        for (auto it = netzwerte().begin(); it != netzwerte().end(); ++it) n.insert(it.key());
        return n;
    }();
    return namen.contains(name);
}

}  // namespace

// Negated on purpose of the call: true means that the current name is not among the valid ones.
bool CXmlParser::ist_kein_netztag() const { return !ftag.hat(CElementname::NETZTAG, ist_netztag_name); }

// Completes what lese_netzdaten gathered, chosen by the element that closes. The names are
// compared in the spelling of the file, such as "Netz", and not in the lower case of ftag. Inner
// elements close before their network does, so the feeding network, the components and the remark
// are already in the record when Netz is imported.
bool CXmlParser::ende_netzdaten(const QString& name)
{
    static const char* const METHODE = "ende_netzdaten";
    if (name == QLatin1String("Netz") && fnetz) {
        // Derives the mode when the file gave none. With fnetz_merkmal set, variants 1 and 3
        // stand, and another variant becomes 3 if ist_oesterreich() holds, otherwise 1. Without
        // it, 1 becomes 0, 3 becomes 2, and 0 and 2 stand. For example, variant 3 without the mark
        // gives 2, while variant 2 with it gives 3 or 1. For an unknown variant without the mark
        // the schema stays as it was.
        if (ferfassungsmodus == NICHT_GESETZT) {
            int modus = NICHT_GESETZT;
            if (fnetz_merkmal)
                modus = fvariante == 1 || fvariante == 3 ? fvariante : (ist_oesterreich() ? 3 : 1);
            else if (fvariante == 1)
                modus = 0;
            else if (fvariante == 3)
                modus = 2;
            else if (fvariante == 0 || fvariante == 2)
                modus = fvariante;
            if (modus != NICHT_GESETZT) fnetz->setze_schema(static_cast<uint32_t>(modus));
        }
        const uint32_t jahr = fnetz->gib_schluessel_wert().jahr;
        const bool gesperrt = fnetz->ist_jahr_gesperrt();
        if (gesperrt)
            melde(E_WARNUNG, METHODE,
                  CQString(tr("Eingabesperre! Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den "
                              "Orvesta-Administrator !")
                               .arg(jahr)));
        // Both conditions are needed for an import; a locked year or an incomplete key leads to
        // the branch that counts the network as skipped and removes it.
        if (fnetz->gib_schluessel_wert().ist_vollstaendig() && !gesperrt) {
            fnetz->setze_protokollaktion(5);
            const auto& senden = gib_xml_import_dienste().import_netz;
            // An empty text means success. When no import service is registered the text is empty
            // too, so the network stays and counts as imported.
            const CQString fehler = senden ? senden(fnetz) : CQString();
            if (fehler.isEmpty()) {
                ++fanz_importiert;
                melde_direkt(METHODE, CQString(tr("importiert: Netz %1").arg(gib_bezeichnung())));
            } else {
                // Refused by the data service: skipped.
                melde(E_FATALER_FEHLER, METHODE, fehler);
                ++fanz_ueberlesen;
                CGGDatensaetze::entferne_netz(fnetz);
            }
        } else {
            ++fanz_ueberlesen;
            melde(E_SYNTAXFEHLER, METHODE,
                  CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(gib_bezeichnung())));
            CGGDatensaetze::entferne_netz(fnetz);
        }
        // Letting go of both networks ends the network state: until another one is opened,
        // elements that need a network no longer reach this one.
        fvirtuelles_netz.reset();
        fnetz.reset();
    } else if (name == QLatin1String("Virtuelles_Netz")) {
        // An error while the virtual network is being created is reported and counted as skipped,
        // and reading goes on with the next element.
        try {
            CGGDatensaetze::aktualisiere_felder();
            if (std::shared_ptr<CGGDatensatz> mutter = gib_netz_zu_schluessel(fvirt_schluessel)) {
                fvirtuelles_netz = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, fvirt_netznummer, fvirt_netzname);
                CGGDatensaetze::verknuepfe_mutternetze();
                ++fanz_importiert;
                melde_direkt(METHODE, CQString(tr("importiert: Virtuelles Netz %1").arg(gib_bezeichnung())));
            }
        } catch (CFehlerBasis& f) {
            f.melde(true);
            ++fanz_ueberlesen;
        }
        fvirtuelles_netz.reset();
        fnetz.reset();
    } else if (name == QLatin1String("Einspeisendes_Netz") && fnetz) {
        if (auto* netz = dynamic_cast<CGGDatensatz*>(fnetz.get()))
            if (feinsp_schluessel.spgruppe != E_SPG_NICHT_GESETZT) netz->setze_keyeinspeisenetz(feinsp_schluessel);
    } else if (name == QLatin1String("Komponenten") && fnetz) {
        auto* netz = dynamic_cast<CGGDatensatz*>(fnetz.get());
        // Components are taken over for schemas 2 and 3 and with a full list. The schema tested is
        // the one set by the time Komponenten closes, as the derived mode follows later, at the
        // end of Netz.
        const uint32_t schema = fnetz->gib_schema();
        if (netz != nullptr && (schema == 2 || schema == 3) &&
            static_cast<int>(fkomponenten.size()) == ANZAHL_KOMPONENTEN)
            netz->setze_komponenten(std::vector<int32_t>(fkomponenten.begin(), fkomponenten.end()), true);
    } else if (name == QLatin1String("item") && fnetz && ftextart == 1) {
        if (auto* netz = dynamic_cast<CGGDatensatz*>(fnetz.get()))
            if (netz->gib_kommentar().size() + fitem_text.size() <= MAX_TEXTLAENGE)
                netz->setze_kommentar(CQString(netz->gib_kommentar() + fitem_text));
    }
    return true;
}

// Reads one network file from start to end and returns the counts and the network still open at
// the end, if any. A file that cannot be opened is reported and gives the default result. The log,
// which may be null, serves as import log and progress display, and its presence switches the log
// window on.
SNetzXmlEinlesung lies_netz_xml(const CQString& datei, CCBaseLog* log)
{
    SNetzXmlEinlesung ergebnis;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("lies_netz_xml"),
                              CQString(tr("Datei %1 kann nicht gelesen werden - nichts eingelesen").arg(datei)));
        return ergebnis;
    }
    // The import log is static, so the previous one is kept and put back after the run; a caller
    // that had set its own finds it again.
    CQLogBase* const vorher = CXmlParser::gimport_protokoll;
    CXmlParser::setze_import_protokoll(log);
    CXmlParser parser;
    parser.setze_netzdaten(true);
    parser.setze_fortschritt(log);
    parser.setze_protokollfenster(log != nullptr);
    QXmlInputSource quelle(&f);
    QXmlSimpleReader leser;
    leser.setContentHandler(&parser);
    leser.setErrorHandler(&parser);
    // The parser gets source and file name before parsing starts, as its handler methods run
    // inside parse().
    parser.bereite_vor(&quelle, datei);
    leser.parse(&quelle, false);
    // Source and file are local to this function, so the parser's reference to them is cleared
    // once parsing is over.
    parser.bereite_vor(nullptr, CQString());
    CXmlParser::setze_import_protokoll(vorher);
    ergebnis.gelesen = CXmlParser::fanz_importiert;
    ergebnis.uebersprungen = CXmlParser::fanz_ueberlesen;
    // ende_netzdaten releases the network when Netz closes, so one still held here did not reach
    // its end element.
    ergebnis.unvollstaendig = parser.gib_netz();
    return ergebnis;
}
