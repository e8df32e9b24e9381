/*
 * Receives the SAX calls for one XML document and builds networks, structure records or faults
 * from it; fnetzdaten is asked first, then fstrukturdaten, and a document that is neither is read
 * as faults. startDocument clears the state, startElement opens records and their parts, and
 * characters and endElement pass text and element ends to the routine for that kind of document.
 * The open record sits in fnetz, fstruktur or fstoerung, and the pointers to parts such as fvu or
 * ffehlerort refer into the open fault. ftag holds the current element and is empty between
 * elements. A CFehlerBasis thrown on the way is reported and the reading goes on, while a false
 * return ends it.
 */
#include "zevav/model/xmlparser.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/struktur.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QHash>

#include "zevav/model/netzliste.h"

#include <algorithm>
#include <cstdint>

QT_WARNING_DISABLE_DEPRECATED

namespace {

// Marks a number that has no value yet. In fvariante it also stands for the formats ending in
// "-Zel", so a test against it there asks for that format.
constexpr int NICHT_GESETZT = 99999999;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlParser", text)); }

CQString gib_anwender() { return gib_infobasis_anwender(); }

CZeitVDN jetzt()
{
    CZeitVDN z;
    z.setze_jetzt();
    return z;
}

// The key reset of a virtual or feeding network.
void setze_zurueck(CSchluessel& s, uint32_t jahr)
{
    s = CSchluessel();
    s.evunummer = CQString();
    s.netz_nr = CQString();
    s.setze_vdn_netzart(std::string());
    s.setze_vdn_sternpunkt(std::string());
    s.setze_vdn_erdschluss(std::string());
    s.jahr = jahr;
}

// Null counts as not empty, so callers may pass a pointer that was not set. A stage is empty when
// both powers and the station count are still 99999999 and the customer count is 99999999 or 0;
// with 12 customers it is not empty.
bool ist_leer_stufe(const CVu_base* v)
{
    if (v == nullptr) return false;
    const uint32_t kunden = v->gib_anz_unterbr_kunden_geregelt();
    return v->gib_unterbr_scheinleistung_direkt() == 99999999.0 &&
           v->gib_unterbr_wirkleistung_direkt() == 99999999.0 &&
           v->gib_anz_unterbr_stationen_direkt() == 99999999u && (kunden == 0 || kunden == 99999999u);
}

}  // namespace

// Compares without decoding as long as the bytes are ASCII. The text ends at n or at a zero byte,
// whichever comes first.
bool ist_elementname_ganz(const QString& name, const char* text, std::size_t n)
{
    const QChar* zeichen = name.constData();
    const std::size_t laenge = static_cast<std::size_t>(name.size());
    std::size_t i = 0;
    for (; i < n && text[i] != '\0'; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // From the first byte beyond ASCII the byte index no longer equals the character index, so
        // the whole text is decoded and compared afresh.
        if (c >= 0x80)
            return name == QString::fromUtf8(text, static_cast<int>(qstrnlen(text, static_cast<uint>(n))));
        // The bytes so far are ASCII, so c is the decoded text's i-th
        // character: what follows cannot make up for a difference here.
        if (i >= laenge || zeichen[i].unicode() != c)
            return false;
    }
    // The text has ended, so the name must end here too: for the name "netz" the text "net" stops
    // at i = 3, which is not 4.
    return i == laenge;
}

// Gives the index of the name in NAMEN, or -1 for a name that is not in it. The table is built at
// the first call and shared by later ones.
int CElementname::suche_nummer(const QString& name)
{
    static const QHash<QString, int> nummern = [] {
        QHash<QString, int> n;
        for (int i = 0; i < xmlparser_namen::ANZAHL; ++i) {
            const std::string_view t = xmlparser_namen::NAMEN[i];
            n.insert(QString::fromLatin1(t.data(), static_cast<int>(t.size())), i);
        }
        return n;
    }();
    return nummern.value(name, -1);
}

// A cache keyed by the address of the string's shared data, not by its characters. Equal text in
// another buffer lands in another place or replaces an entry, which costs a new lookup but gives
// no wrong result.
CElementname::SEintrag& CElementname::suche() const
{
    // A document uses a few hundred names; one that meets another's place
    // takes it.
    constexpr std::size_t kPlaetze = 512;
    if (feintraege.empty()) feintraege.resize(kPlaetze);
    QString::DataPtr d = fname.data_ptr();
    const auto wert = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(d));
    // The shift by 55 leaves the top 9 bits of the product, 0 to 511, which matches the 512
    // places. A change of kPlaetze needs a matching shift.
    SEintrag& e = feintraege[static_cast<std::size_t>((wert * 0x9E3779B97F4A7C15ull) >> 55) & (kPlaetze - 1)];
    if (e.name.data_ptr() != d) {
        // The copy holds a reference to the string data. Without it the buffer could be freed and
        // its address reused by another name, which would then hit this entry.
        e.name = fname;
        e.bekannt = 0;
        e.werte = 0;
        e.nummer = -1;
    }
    faktuell = &e;
    return e;
}

SXmlImportDienste& gib_xml_import_dienste()
{
    static SXmlImportDienste d;
    return d;
}

// ftag goes by felement: startElement reads it straight after the base class has handled the
// element, and the clear in endElement empties it as well.
CXmlParser::CXmlParser() : ftag(felement) {}

CXmlParser::~CXmlParser()
{
    // A fault still held here was not handed on, so the parser deletes it.
    delete fstoerung;
}

// The import log comes first; without one, fstill diverts the message to kein_logger. Otherwise a
// null target is passed on.
void CXmlParser::melde(int typ, const char* methode, const CQString& text) const
{
    CQLogBase* ziel = gimport_protokoll;
    if (ziel == nullptr && fstill) ziel = kein_logger();
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), text, ziel);
}

// With an import log the text goes in as a bare line, without type or method. fstill plays no part
// here, unlike in melde.
void CXmlParser::melde_direkt(const char* methode, const CQString& text) const
{
    if (gimport_protokoll != nullptr)
        gimport_protokoll->neue_textzeile(text, 0);
    else
        protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString(methode), text);
}

int CXmlParser::gib_import_modus() { return static_cast<int>(gib_mode_stoerungs_import()); }

// Modes above 9 are a base mode plus 10, so 13 is treated as 3. While the open fault is marked by
// ist_b_delete the full value stays, and comparisons with 3 or 4 then fail for 13.
int CXmlParser::gib_reduzierter_modus() const
{
    const int modus = gib_import_modus();
    return modus > 9 && !(fstoerung != nullptr && fstoerung->ist_b_delete()) ? modus - 10 : modus;
}

// Drops the open fault and counts it as skipped. The part pointers refer into the fault, so they
// have to be cleared together with it; later elements test them for null.
void CXmlParser::verwerfe_stoerung()
{
    delete fstoerung;
    fstoerung = nullptr;
    ffehlerort = nullptr;
    fschutz = nullptr;
    fspannungseinbruch = nullptr;
    fmeldung = nullptr;
    fvu = fvu_kundentrafo = fvu_weiterverteiler = nullptr;
    fimportiert = false;
    fvu_fnn_werte = false;
    ++fanz_ueberlesen;
}

// ---- SAX ----

bool CXmlParser::startDocument()
{
    // Brings a handler that is used again back to its starting state, so nothing from an earlier
    // document, even one that broke off, reaches this one.
    CXmlBasisHandler::startDocument();
    ftag = CQString();
    fzaehler = fzaehler_start;
    leere_importierte_stoerungen();
    fnetz.reset();
    fregionkennung = CQString();
    fstandortkennung = CQString();
    fstruktur = nullptr;
    fvirtuelles_netz.reset();
    ferfassungsmodus = NICHT_GESETZT;
    fmischen = false;
    ffehler_in_stoerung = false;
    // A fault left open by an earlier document of this handler.
    delete fstoerung;
    fstoerung = nullptr;
    ffehlerort = nullptr;
    fschutz = nullptr;
    fspannungseinbruch = nullptr;
    fmeldung = nullptr;
    fvu = fvu_kundentrafo = fvu_weiterverteiler = nullptr;
    fanz_importiert = fanz_ueberlesen = fanz_umbenannt = fanz_ueberschrieben = fanz_ergaenzt = 0;
    fanz_pruefung_ok = fanz_pruefung_fehler = 0;
    fschaden_index = 0;
    fnetz_merkmal = fim_virtuellen_netz = fim_einsp_netz = fvu_fnn_werte = fimportiert = false;
    fvirt_netznummer = CQString();
    fvirt_netzname = CQString();
    ftextart = 0;
    // Both settings are read once per document; a change during the reading takes effect with the
    // next one.
    fkunde2_modus5 =
        CSessionVars::gib_instanz().gib_int("CAmisc/skunden_version") == 2 && gib_import_modus() == 5;
    // The result is not used: when the list cannot be read, the import goes on with the entries
    // read until then.
    lese_nicht_zu_importierende_tags();
    fanz_netzgebiete = 0;
    fstruktur_schluessel.clear();
    if (fstrukturdaten) {
        // Held until endDocument. One left from a reading that did not get that far is kept and
        // not made a second time.
        if (!findex_aufschub) findex_aufschub = std::make_unique<CStrukturen::CIndexAufschub>();
        for (const CStruktur* s : CStrukturen::gib_strukturen()) {
            const CSchluessel& k = s->gib_schluessel();
            // Notes operator number, network number and year of the records that exist before the
            // document adds its own.
            fstruktur_schluessel.emplace(k.evunummer, k.netz_nr, k.jahr);
        }
    }
    return true;
}

bool CXmlParser::endDocument()
{
    // Released before the base class ends the document, so the hold on the index does not outlast
    // the reading.
    findex_aufschub.reset();
    return CXmlBasisHandler::endDocument();
}

bool CXmlParser::startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                              const QXmlAttributes& attributes)
{
    // Has to come first, because it sets the element name that ftag.nummer() reads next.
    if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, attributes)) return false;
    const int tagnr = ftag.nummer();
    const int beschreibung = attributes.count() == 0 ? -1 : attributes.index(QLatin1String("desc"));
    // An empty desc attribute still counts as present; only this flag tells it from a missing one.
    fhat_beschreibung = beschreibung >= 0;
    if (fhat_beschreibung)
        fbeschreibung = attributes.value(beschreibung);
    else if (!fbeschreibung.isNull())
        fbeschreibung = QString();
    static const char* const METHODE = "startElement";
    // Logs without naming a target, so neither gimport_protokoll nor fstill redirects this
    // warning. An unknown element does not end the reading.
    const auto falscher_tag = [&] {
        protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString(METHODE),
                              CQString(tr("Falscher Tag: %1").arg(ftag)));
    };
    try {
        if (fnetzdaten) {
            if (tagnr == kXml<xn("netz")>) {
                // Returns true where virtuelles_netz and stoerung return false: here the handler
                // does not end the reading itself, it only begins no new network after
                // pruefe_abbruch has emptied the source.
                if (pruefe_abbruch()) return true;
                fnetz_merkmal = fim_virtuellen_netz = fim_einsp_netz = false;
                ferfassungsmodus = NICHT_GESETZT;
                ftextart = 0;
                fnetz.reset();
                // The network is made with an empty key. The real key follows through
                // setze_netzschluessel, which deals with a network that already has it.
                fnetz = CGGDatensaetze::neuesNetz(CSchluessel());
                if (fnetz) {
                    fnetz->setze_zeitersteaenderung(jetzt());
                    fnetz->setze_zeitletzteaenderung(jetzt());
                    fnetz->setze_userersteaenderung(gib_anwender());
                    fnetz->setze_userletzteaenderung(gib_anwender());
                    fnetz->setze_schreibschutz(false);
                    fnetz->setze_iddatenbank(-1);
                    // A variant from 0 to 3 decides the schema; otherwise the country does. With
                    // fvariante 1 the schema is 1 even in Austria, while NICHT_GESETZT is out of
                    // range and gives 2 there and 0 elsewhere.
                    int modus = ist_oesterreich() ? 2 : 0;
                    if (fvariante >= 0 && fvariante <= 3) modus = fvariante;
                    fnetz->setze_schema(static_cast<uint32_t>(modus));
                    CSchluessel s = fnetz->gib_schluessel_wert();
                    if (fberichtsjahr != NICHT_GESETZT) s.jahr = static_cast<uint32_t>(fberichtsjahr);
                    setze_netzschluessel(s);
                    // fnetz is asked again because setze_netzschluessel drops the network when a
                    // key conflict cannot be settled.
                    if (fnetz && !fstandortkennung.isEmpty()) haenge_standort_an();
                }
            } else if (tagnr == kXml<xn("virtuelles_netz")>) {
                if (pruefe_abbruch()) return false;
                fnetz_merkmal = false;
                fim_virtuellen_netz = true;
                ftextart = 0;
                setze_zurueck(fvirt_schluessel,
                              fberichtsjahr != NICHT_GESETZT ? static_cast<uint32_t>(fberichtsjahr) : 0u);
                fvirt_netzname = CQString();
            } else if (tagnr == kXml<xn("einspeisendes_netz")>) {
                fim_einsp_netz = true;
                // The feeding network's key starts with year 0, even when a report year is set.
                setze_zurueck(feinsp_schluessel, 0u);
            } else if (tagnr == kXml<xn("komponenten")>) {
                // Sizes the list and marks each component as not given, so that a 0 from the file
                // stays distinct from a missing value.
                fkomponenten.assign(ANZAHL_KOMPONENTEN, NICHT_GESETZT);
            } else if (ist_kein_netztag() && ist_kein_stoerungstag()) {
                falscher_tag();
            }
        } else if (fstrukturdaten) {
            if (tagnr == kXml<xn("netzgebiet")>) {
                if (pruefe_abbruch()) return true;
                // Counts before comparing: area number MAX_STRUKTUREN_JE_DATEI is still read, the
                // next one ends the reading.
                if (++fanz_netzgebiete > MAX_STRUKTUREN_JE_DATEI) {
                    melde(E_EINGABEFEHLER, METHODE,
                          CQString(tr("Mehr als %1 Netzgebiete in der Datei - Einlesen abgebrochen")
                                       .arg(MAX_STRUKTUREN_JE_DATEI)));
                    return false;
                }
                ferfassungsmodus = NICHT_GESETZT;
                ftextart = 0;
                beginne_struktur();
            } else if (tagnr == kXml<xn("bemerkungen")>) {
                // Remarks come as items unless the element has a text of
                // its own (also when nothing separates it from its items).
                if (fstruktur) ftextart = 1;
            } else if (ist_kein_strukturtag()) {
                falscher_tag();
            }
        } else {
            if (tagnr == kXml<xn("stoerung")> && pruefe_abbruch()) return false;
            // False means only that the element name is unknown. An element that is known but
            // cannot be used at this point gives true and no warning.
            if (!beginne_stoerungselement()) falscher_tag();
        }
        // Emptied at the start so that the text of one item does not run into the next.
        if (tagnr == kXml<xn("item")> || tagnr == kXml<xn("zeile")> || tagnr == kXml<xn("itemp")> ||
            tagnr == kXml<xn("url")>)
            fitem_text = CQString();
        // The break goes in front of an item and not behind it, so a text does not end with one.
        // beginne_stoerungselement sets fzeile to 0 for each new text, which keeps the first item
        // free of it.
        if ((tagnr == kXml<xn("item")> || tagnr == kXml<xn("zeile")>) && fzeile > 0) haenge_zeilenumbruch_an();
    } catch (CFehlerBasis& f) {
        // After the report true is returned, so one faulty element does not end the import.
        f.melde(true);
    }
    return true;
}

// Needs the final key, because the operator number in it selects region and site. When no site is
// found the network stays as it is.
void CXmlParser::haenge_standort_an()
{
    const CQString& betreiber = fnetz->gib_schluessel_wert().evunummer;
    CRegion* region = CRegionen::gib_region(betreiber, fregionkennung);
    if (CStandort* standort = CStandorte::gib_standort(region, betreiber, fstandortkennung))
        fnetz->setze_standort(standort);
}

// Opens a new structure record with stamps, number and year. fstruktur can be null again
// afterwards, see the last step.
void CXmlParser::beginne_struktur()
{
    // An area that has not ended does not stay behind unchecked.
    if (fstruktur != nullptr) verwerfe_struktur("startElement");
    fstruktur = CStrukturen::neueStruktur(CSchluessel());
    // The record's key keeps the voltage group the record gave it.
    CSchluessel s = fstruktur->gib_schluessel();
    s.netz_nr = CQString("99");
    if (fberichtsjahr != NICHT_GESETZT) s.jahr = static_cast<uint32_t>(fberichtsjahr);
    // The importing user and the clock stamp the record.
    const CZeitVDN z = jetzt();
    const CQString anwender = gib_anwender();
    fstruktur->setze_zeit(edbk_v_credat, z);
    fstruktur->setze_zeit(edbk_v_aenderung, z);
    fstruktur->setze_string(edbk_s_crenam, anwender);
    fstruktur->setze_string(edbk_s_user_letzte_aenderung, anwender);
    fstruktur->setze_string(edbk_s_netz_nr, CQString("99"));
    fstruktur->setze_gesichert(false);
    fstruktur->setze_iddatenbank(-1);
    // Year and the number 99 are written to the record's fields as well as to the key, and the two
    // have to agree.
    fstruktur->setze_uint(edbk_i_jahr, static_cast<int>(s.jahr));
    // Must stay the last step: on a key conflict setze_strukturschluessel can delete the record
    // and set fstruktur to null.
    setze_strukturschluessel(s);
}

// Opens the fault or the part of it that the element stands for. False is returned only for a name
// that neither tag list knows.
bool CXmlParser::beginne_stoerungselement()
{
    const int tagnr = ftag.nummer();
    // Parts are created only once the fault has its network. Until then their elements are
    // accepted and pass without effect.
    const bool mit_netz = fstoerung != nullptr && fstoerungsnetz != nullptr;
    // Asked only where it counts, once: it is a settings lookup.
    int modus_wert = 0;
    bool modus_gelesen = false;
    const auto modus = [&] {
        if (!modus_gelesen) modus_wert = gib_reduzierter_modus();
        modus_gelesen = true;
        return modus_wert;
    };
    if (tagnr == kXml<xn("stoerung")>) {
        fmischen = ffehler_in_stoerung = false;
        delete fstoerung;
        fstoerung = new CStoerung();
        // Allows one message about too many entries per fault, whatever their kind.
        fgrenze_gemeldet = false;
        for (CQString* t : {&fuserersteaenderung, &fzeitersteaenderung, &fuserletzteaenderung,
                            &fzeitletzteaenderung, &fvdnrelevant, &fabgeschlossen, &fnetzart_xl,
                            &fsternpunktbehandlung_xs, &fes_erfassung_xe})
            *t = CQString();
        const CZeitVDN z = jetzt();
        fstoerung->setze_userersteaenderung(gib_anwender());
        fstoerung->setze_userletzteaenderung(gib_anwender());
        fstoerung->setze_zeitersteaenderung(z);
        fstoerung->setze_zeitletzteaenderung(z);
        fstoerung->setze_schreibschutz(false);
        // Without this the new fault would pass the mit_netz test with the network of the one
        // before.
        fstoerungsnetz.reset();
        fnetz.reset();
        fvirtuelles_netz.reset();
        ffehlerort = nullptr;
        fschutz = nullptr;
        fspannungseinbruch = nullptr;
        fmeldung = nullptr;
        fvu = fvu_kundentrafo = fvu_weiterverteiler = nullptr;
        ftextart = 0;
        fim_virtuellen_netz = fim_einsp_netz = false;
        // Only a positive report year is taken. A value of -1 gives 0 here, where a plain cast
        // would give 4294967295.
        fstoerung->schluessel().jahr =
            fberichtsjahr != NICHT_GESETZT && fberichtsjahr > 0 ? static_cast<uint32_t>(fberichtsjahr) : 0u;
        fstoerung->setze_datengelesen(true);
        // The id comes from the data service, never from the file: a new
        // fault gets its row when it is handed on.
        fdbid = -1;
        fstoerung->setze_iddatenbank(fdbid);
    } else if (tagnr == kXml<xn("meldung")>) {
        if (fstoerung) fmeldung = fstoerung->gib_meldung();
    } else if (tagnr == kXml<xn("fehlerorte_stoerungsverlauf")>) {
        // In modes 3 and 4 the file's fault locations replace the existing ones, so those go
        // first. The list is fetched anew on each turn because every removal changes it.
        if (mit_netz && (modus() == 3 || modus() == 4))
            while (!fstoerung->gib_fehlerorte().empty())
                fstoerung->entferne_fehlerort(fstoerung->gib_fehlerorte().back(), true);
    } else if (tagnr == kXml<xn("fehlerort")>) {
        if (mit_netz && unter_grenze(fstoerung->gib_fehlerorte().size())) ffehlerort = fstoerung->neuer_fehlerort(true);
        // Damage entries are counted afresh for each fault location.
        fschaden_index = 0;
    } else if (tagnr == kXml<xn("schutzdaten")>) {
        if (mit_netz && (modus() == 3 || modus() == 4))
            while (!fstoerung->gib_schutz().empty()) fstoerung->entferne_schutz(fstoerung->gib_schutz().back());
    } else if (tagnr == kXml<xn("schutz")>) {
        if (mit_netz && unter_grenze(fstoerung->gib_schutz().size())) fschutz = fstoerung->neuer_schutz();
    } else if (tagnr == kXml<xn("spannungseinbruch")>) {
        if (mit_netz && unter_grenze(fstoerung->gib_spannungseinbrueche().size()))
            fspannungseinbruch = fstoerung->neuer_spgeinbruch();
    } else if (tagnr == kXml<xn("versorgungsunterbrechungen")>) {
        if (!mit_netz) return true;
        // In the "-Zel" formats this element only encloses versorgungsstufe elements, which create
        // the stages themselves. The existing stages are cleared in mode 3 alone, not in mode 4 as
        // with fault locations.
        if (fvariante == NICHT_GESETZT) {
            if (modus() == 3)
                while (!fstoerung->gib_versorgungsstufen().empty())
                    fstoerung->entferne_versorgungsstufe(fstoerung->gib_versorgungsstufen().back(), true);
            return true;
        }
        // In the other formats the element itself yields up to three stages, created in advance.
        // Those that get no values are taken out by entferne_leere_vu_stufen.
        fvu = neue_stufe();
        if (fvu == nullptr) return true;
        if (fstoerung->ist_erfassungsmodus_2_oder_3()) {
            // A customer count of 0 still counts as empty in ist_leer_stufe, so this preset does
            // not keep an unused stage alive.
            fvu->setze_anz_unterbr_kunden_direkt(0);
            fvu->setze_vutyp(0);
        } else {
            // Created for faults from 2006 on: 2005 gives none, 2006 gives one. neue_stufe may
            // return null at the limit.
            if (fstoerung->gib_jahr() > 2005) fvu_kundentrafo = neue_stufe();
            if (fstoerung->gilt_modusregel(true)) fvu_weiterverteiler = neue_stufe();
        }
    } else if (tagnr == kXml<xn("versorgungsstufe")>) {
        // Clears away the empty stages of the previous element while fvu and the two extra
        // pointers still refer to them; the next lines overwrite these.
        if (fstoerungsnetz && fvariante != NICHT_GESETZT) entferne_leere_vu_stufen(fstoerung, fvu);
        fvu_kundentrafo = fvu_weiterverteiler = nullptr;
        setze_stufenpuffer_zurueck();
        if (fstoerung && fstoerungsnetz) fvu = neue_stufe();
    } else if (tagnr == kXml<xn("bemerkungen")> || tagnr == kXml<xn("bemerkungen2")> ||
               tagnr == kXml<xn("bemerkungen3")> || tagnr == kXml<xn("meldetext")> ||
               tagnr == kXml<xn("sonstige_ecg_anmerkung_an")>) {
        // The number selects the text field in setze_text and gib_text. 2 and 3 lead to the same
        // field.
        const int art = tagnr == kXml<xn("bemerkungen")>    ? 1
                        : tagnr == kXml<xn("bemerkungen2")> ? 4
                        : tagnr == kXml<xn("bemerkungen3")> ? 5
                        : tagnr == kXml<xn("meldetext")>    ? 2
                                                 : 3;
        // Text is appended piece by piece, so in mode 3 the old text must go first if the file's
        // text is to replace it. In other modes the new text is added to it.
        if (modus() == 3 && fstoerung) setze_text(art, CQString());
        ftextart = art;
        fzeile = 0;
        fzu_lang_gemeldet = false;
    } else {
        // An element known to either list needs nothing done at its start.
        return !(ist_kein_stoerungstag() && ist_kein_netztag());
    }
    return true;
}

// Takes the number of entries before the new one: with MAX_UNTERDATENSAETZE - 1 one more is
// allowed, with MAX_UNTERDATENSAETZE none. The message names the element that met the limit first;
// later refusals in the same fault are silent.
bool CXmlParser::unter_grenze(std::size_t anzahl)
{
    if (anzahl < static_cast<std::size_t>(MAX_UNTERDATENSAETZE)) return true;
    if (fgrenze_gemeldet) return false;
    fgrenze_gemeldet = true;
    melde(E_EINGABEFEHLER, "startElement",
          CQString(tr("Störung %1: mehr als %2 Einträge der Art %3, weitere werden überlesen")
                       .arg(gib_bezeichnung())
                       .arg(MAX_UNTERDATENSAETZE)
                       .arg(ftag)));
    return false;
}

// Null without a fault or at the limit, so callers must be ready for it. The stages for customer
// transformers and redistributors count towards the same limit.
CVersorgungsstufen* CXmlParser::neue_stufe()
{
    if (fstoerung == nullptr || !unter_grenze(fstoerung->gib_versorgungsstufen().size())) return nullptr;
    return fstoerung->neue_versorgungsstufe(true);
}

// The sums belong to one stage; values left from the one before would be counted again.
void CXmlParser::setze_stufenpuffer_zurueck()
{
    fsn_kundentrafo = fsn_ortsnetz = fp_kundentrafo = fp_netzkuppel = fsn_weiterverteiler = 0.0;
    fanz_kunden = 0;
}

// An unknown number, such as the 0 that ftextart has outside a text, is ignored. The cases must
// match those in gib_text, since haenge_an_text reads with one and writes with the other.
void CXmlParser::setze_text(int art, const CQString& text)
{
    if (fstoerung == nullptr) return;
    switch (art) {
    case 1: fstoerung->setze_bemerkung(text); break;
    case 2:
    case 3: fstoerung->setze_leitsystem(text); break;
    case 4: fstoerung->setze_bemerkung2(text); break;
    case 5: fstoerung->setze_bemerkung3(text); break;
    default: break;
    }
}

CQString CXmlParser::gib_text(int art) const
{
    if (fstoerung == nullptr) return CQString();
    switch (art) {
    case 1: return fstoerung->gib_bemerkung();
    case 2:
    case 3: return fstoerung->gib_leitsystem();
    case 4: return fstoerung->gib_bemerkung2();
    case 5: return fstoerung->gib_bemerkung3();
    default: return CQString();
    }
}

// Returns false when there is no text to append to or the piece does not fit.
bool CXmlParser::haenge_an_text(int art, const CQString& stueck)
{
    if (art < 1 || art > 5 || fstoerung == nullptr) return false;
    CQString t = gib_text(art);
    // A piece is taken whole or not at all. With 5 characters left, a piece of 10 is dropped, and
    // a later piece of 3 is still appended.
    if (t.size() + stueck.size() > MAX_TEXTLAENGE) {
        if (!fzu_lang_gemeldet)
            melde(E_EINGABEFEHLER, "ende_stoerungsdaten",
                  CQString(tr("Störung %1: Text zu lang, der Rest wird überlesen").arg(gib_bezeichnung())));
        // One message per text; beginne_stoerungselement resets the flag when the next text
        // begins.
        fzu_lang_gemeldet = true;
        return false;
    }
    t += stueck;
    setze_text(art, t);
    return true;
}

// Networks take the break in their comment, faults in the text that ftextart selects. Structure
// records get none here.
void CXmlParser::haenge_zeilenumbruch_an()
{
    if (fnetzdaten) {
        // The cast gives null both for a missing network and for one of another type, so one test
        // covers the two.
        auto* netz = dynamic_cast<CGGDatensatz*>(fnetz.get());
        if (netz != nullptr && netz->gib_kommentar().size() < MAX_TEXTLAENGE)
            netz->setze_kommentar(CQString(netz->gib_kommentar() + QLatin1Char('\n')));
    } else if (!fstrukturdaten) {
        haenge_an_text(ftextart, CQString(QStringLiteral("\n")));
    }
}

bool CXmlParser::characters(const QString& text)
{
    // Between the elements of a fault file: nothing to read.
    if (!fnetzdaten && !fstrukturdaten && ftag.isEmpty()) return true;
    CQString wert(text);
    static const QLatin1String ISO_8859_1("iso-8859-1");
    // Only documents in this encoding lose the control characters 0x11 and 0x13. Comparing the
    // sizes first spares the text comparison for most other encodings.
    if (fencoding.size() == ISO_8859_1.size() && fencoding == ISO_8859_1) {
        if (wert.contains(QChar(0x11))) entferne_zeichen(wert, QChar(0x11));
        if (wert.contains(QChar(0x13))) entferne_zeichen(wert, QChar(0x13));
    }
    try {
        if (fnetzdaten) return lese_netzdaten(wert);
        if (fstrukturdaten) return lese_strukturdaten(wert);
        return lese_stoerungsdaten(wert);
    } catch (CFehlerBasis& f) {
        f.melde(true);
    }
    return true;
}

bool CXmlParser::endElement(const QString& namespaceURI, const QString& localName, const QString& qName)
{
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    // Makes ftag empty, by which characters recognises text between the elements of a fault file.
    // The end routines therefore get the name as an argument.
    felement.clear();
    // Qt gives no local name without namespace processing.
    const QString& name = localName.isEmpty() ? qName : localName;
    try {
        if (fnetzdaten || fstrukturdaten) return fnetzdaten ? ende_netzdaten(name) : ende_strukturdaten(name);
        return ende_stoerungsdaten(name);
    } catch (CFehlerBasis& f) {
        f.melde(true);
    }
    return true;
}

// ---- helpers ----

CQString CXmlParser::gib_bezeichnung() const
{
    // Names the open record for messages and works without one too. In a structure file no fault
    // is open, so the result is the text for unknown.
    if (fnetzdaten) {
        if (fim_virtuellen_netz) return fvirtuelles_netz ? fvirtuelles_netz->gib_text(0, false) : tr("UNBEKANNTES VIRTUELLES NETZ");
        return fnetz ? fnetz->gib_text(3, false) : tr("UNBEKANNT");
    }
    if (fstoerung) return gib_netztext(fstoerung->schluessel(), CQString(), 3, false);
    return tr("UNBEKANNT");
}

// Notices a cancel only when both a progress display and a source are set. It takes the remaining
// input away; whether the reading also ends at once is up to the caller's return value.
bool CXmlParser::pruefe_abbruch()
{
    if (ffortschritt && ffortschritt->gib_abbruch() && fquelle) {
        fquelle->setData(QString());
        return true;
    }
    return false;
}

// Sets fvariante for a known format word. For an unknown one it returns false and leaves fvariante
// as it was.
bool CXmlParser::pruefe_version(const CQString& text)
{
    // Words ending in A give 0 and in B give 1, for XUEV 2 and 3; these are the values
    // startElement takes as the schema. The comparison respects upper and lower case.
    static const std::pair<const char*, int> WOERTER[] = {
        {"VDN-2004-01-A", 0},   {"VDN-2006-01-A", 0},     {"FNN-2013-01-A", 0},   {"FNN-2016-01-A", 0},
        {"FNN-2020-01-A", 0},   {"FNN-2024-01-A", 0},     {"VDN-2004-01-B", 1},   {"VDN-2006-01-B", 1},
        {"FNN-2013-01-B", 1},   {"FNN-2016-01-B", 1},     {"FNN-2020-01-B", 1},   {"FNN-2024-01-B", 1},
        {"XUEV-2005-01-A", 2},  {"XUEV-2015-01-A", 2},    {"XUEV-2005-01-B", 3},  {"XUEV-2015-01-B", 3},
        {"VDN-2004-01-Zel", NICHT_GESETZT}, {"VDN-2006-01-Zel", NICHT_GESETZT}, {"FNN-2013-01-Zel", NICHT_GESETZT},
        {"FNN-2016-01-Zel", NICHT_GESETZT}, {"FNN-2020-01-Zel", NICHT_GESETZT}, {"XUEV-2005-01-Zel", NICHT_GESETZT},
        {"XUEV-2015-01-Zel", NICHT_GESETZT}, {"FNN-2024-01-Zel", NICHT_GESETZT}};
    // The own format as this program's writer spells it ("-ZEL", and the
    // 2024 format too): its own exports must read back.
    if (text.endsWith(QLatin1String("-ZEL"))) {
        // "FNN-2024-01-ZEL" becomes "FNN-2024-01-Zel". The new text no longer ends in "-ZEL", so
        // the function calls itself only once.
        const QString zel = text.left(text.size() - 3) + QStringLiteral("Zel");
        if (zel != text) return pruefe_version(CQString(zel));
    }
    // Stands apart from the table, whose words are compared as Latin-1 literals. Unlike the other
    // words ending in "Zel" it gives variant 2.
    if (text == QString::fromUtf8("XÜV-2004-01-Zel")) {
        fvariante = 2;
        return true;
    }
    for (const auto& w : WOERTER)
        if (text == QLatin1String(w.first)) {
            fvariante = w.second;
            return true;
        }
    return false;
}

bool CXmlParser::lese_nicht_zu_importierende_tags()
{
    // Cleared first, so that without a file nothing is excluded. A missing file or one that does
    // not open counts as success; only an error during the reading gives false.
    fnicht_importieren.clear();
    const QString pfad = suche_installationsdatei(QStringLiteral("nicht_zu_importierende_tags.txt"), true, true);
    if (pfad.isEmpty()) return true;
    try {
        CQIODatei datei{CQString(pfad)};
        if (!datei.oeffne(true, false, true, false, false)) return true;
        CQString zeile;
        int zeilennummer = 0;
        CQIOZeileExcel felder;
        // The separator is process-wide: the one before comes back.
        struct CTrenner {
            const char alt = CQIOZeileExcel::gib_trennzeichen();
            CTrenner() { CQIOZeileExcel::setze_trennzeichen('\t'); }
            ~CTrenner() { CQIOZeileExcel::setze_trennzeichen(alt); }
        } trenner;
        int zu_lang = 0;
        while (datei.lese_zeile(zeile, zeilennummer, true, 1000, zu_lang) &&
               static_cast<int>(fnicht_importieren.size()) < MAX_NICHT_ZU_IMPORTIEREN) {
            felder.lese_zeile(zeile, false);
            // Only lines with exactly one field count. A line with a tab between two fields is
            // passed over, as is a lone "!".
            if (felder.gib_anzahl() != 1) continue;
            const CQString feld = felder.gib_element(0);
            if (feld == "!") continue;
            fnicht_importieren.insert(CQString(feld.toLower()));
        }
        datei.schliesse();
    } catch (CFehlerBasis& f) {
        CQCat::gib_instanz()->error(CQString("Fehler beim Lesen der Datei: nicht_zu_importierende_tags.txt"));
        f.melde(true);
        return false;
    }
    return true;
}

bool CXmlParser::ist_nicht_zu_importieren() const
{
    // The entries are stored in lower case and the element name is looked up as it stands. Asking
    // for an empty list first spares the lookup for each element.
    return !fnicht_importieren.empty() && fnicht_importieren.count(ftag) > 0;
}

// Accepts the three spellings in the program's language and "1". Anything else, the empty text
// included, means no.
bool CXmlParser::ist_ja(const CQString& text)
{
    return text == tr("Ja") || text == tr("ja") || text == tr("JA") || text == "1";
}

// Changes the text passed in and also returns a copy; characters relies on the change alone.
CQString CXmlParser::entferne_zeichen(CQString& text, QChar c)
{
    text.remove(c);
    return text;
}

// Gives the network its key and settles a conflict according to gnetz_konflikt_modus: 0 drops the
// new network, 1 renames it, 2 replaces the old one. fnetz may be null afterwards.
void CXmlParser::setze_netzschluessel(const CSchluessel& schluessel)
{
    if (!fnetz) return;
    static const char* const METHODE = "setze_netzschluessel";
    try {
        fnetz->setze_schluessel(schluessel);
        return;
    } catch (CFehlerBasis& f) {
        // The network goes, so the rest of its elements find none.
        const auto ueberlies_netz = [this] {
            ++fanz_ueberlesen;
            CGGDatensaetze::entferne_netz(fnetz);
            fnetz.reset();
            fvirtuelles_netz.reset();
        };
        switch (gnetz_konflikt_modus) {
        case 0: {
            f.melde(true);
            // The message needs the network and its text, so it comes before ueberlies_netz, which
            // clears fnetz.
            if (CDatenInterface* di = gib_auswertungs_daten_interface())
                di->protokolliere(5, CQString(tr("Netz %1 ist bereits vorhanden !").arg(fnetz->gib_text(3, false))),
                                  fnetz.get());
            ueberlies_netz();
            return;
        }
        case 1: {
            melde(E_SYNTAXFEHLER, METHODE, CQString(tr("Netz %1 bereits vorhanden, wird umbenannt").arg(gib_bezeichnung())));
            const CQString alt = schluessel.netz_nr;
            // Puts a Z in front until the number is free: "12" becomes "Z12", or "ZZ12" if that is
            // taken too.
            QString kandidat = QLatin1Char('Z') + alt;
            bool frei = false;
            // Ends the search at 100 characters. A number that already has 100 gives a first
            // candidate of 101, so the network is dropped without a try.
            while (kandidat.size() <= 100) {
                CSchluessel k = schluessel;
                k.netz_nr = CQString(kandidat);
                if (!ist_anderes_netz(k)) {
                    frei = true;
                    break;
                }
                kandidat.prepend(QLatin1Char('Z'));
            }
            if (frei) {
                CSchluessel k = schluessel;
                k.netz_nr = CQString(kandidat);
                fnetz->setze_schluessel(k);
                melde(E_INFO, METHODE, CQString(tr("Netz umbenennen:: %1 -> %2").arg(alt, kandidat)));
                ++fanz_umbenannt;
            } else {
                melde(E_SYNTAXFEHLER, METHODE, CQString(tr("Netz %1 überlesen: bereits vorhanden").arg(gib_bezeichnung())));
                ueberlies_netz();
            }
            return;
        }
        case 2: {
            CNetzZeiger vorhanden = finde_anderes_netz(schluessel);
            if (vorhanden) {
                // The id is read before the old network goes and is handed to the new one, which
                // thereby takes over its database record.
                const int id = vorhanden->gib_iddatenbank();
                CGGDatensaetze::entferne_netz(vorhanden);
                melde(E_WARNUNG, METHODE,
                      CQString(tr("Netz %1 bereits vorhanden, wird überschrieben").arg(gib_bezeichnung())));
                ++fanz_ueberschrieben;
                fnetz->setze_iddatenbank(id);
            }
            // Works only after the old network has been removed; before that the same key would be
            // refused again.
            fnetz->setze_schluessel(schluessel);
            return;
        }
        default: return;
        }
    }
}

// Leaves out the network being read, which would otherwise be found as its own duplicate. An empty
// pointer means that no other network has the key.
CNetzZeiger CXmlParser::finde_anderes_netz(const CSchluessel& schluessel) const
{
    for (const auto& eintrag : gib_netzliste())
        if (eintrag && eintrag != fnetz && eintrag->gib_schluessel_wert() == schluessel) return eintrag;
    return CNetzZeiger();
}

// Compares only year, operator number and network number, while finde_anderes_netz asks for the
// whole key. A number thus counts as taken even if the keys differ in another part.
bool CXmlParser::ist_anderes_netz(const CSchluessel& schluessel) const
{
    for (const auto& eintrag : gib_netzliste()) {
        if (!eintrag || eintrag == fnetz) continue;
        const CSchluessel& k = eintrag->gib_schluessel_wert();
        if (k.jahr == schluessel.jahr && k.evunummer == schluessel.evunummer && k.netz_nr == schluessel.netz_nr)
            return true;
    }
    return false;
}

// On a conflict the record is dropped in mode 0 only; in other modes it stays open and nothing is
// reported. Callers must expect fstruktur to be null afterwards.
void CXmlParser::setze_strukturschluessel(const CSchluessel& schluessel)
{
    if (fstruktur == nullptr) return;
    try {
        fstruktur->setze_schluessel(schluessel);
    } catch (CFehlerBasis& f) {
        if (gnetz_konflikt_modus != 0) return;
        f.melde(true);
        ++fanz_ueberlesen;
        // Taken out of the list before it is deleted, so that the list does not keep a pointer to
        // freed memory.
        CStrukturen::entferne_struktur(fstruktur);
        delete fstruktur;
        fstruktur = nullptr;
    }
}

// Works on the open fault, and clears each parser pointer that refers to a removed stage.
void CXmlParser::entferne_leere_vu_stufen(CSt_base* stoerung, CVersorgungsstufen* stufe)
{
    (void)stoerung;
    if (fstoerung == nullptr) return;
    // The setting is switched on for the duration of the checks and put back at the end only if it
    // was off before.
    const bool war_aus = !ist_unterbrochene_energie();
    if (war_aus) setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", E_JA);
    // Takes the pointer by reference and sets it to null. The fields are compared as well because
    // the same stage may be held in more than one of them.
    const auto weg = [&](CVersorgungsstufen*& v) {
        if (v == nullptr) return;
        fstoerung->entferne_versorgungsstufe(v, true);
        if (fvu == v) fvu = nullptr;
        if (fvu_kundentrafo == v) fvu_kundentrafo = nullptr;
        if (fvu_weiterverteiler == v) fvu_weiterverteiler = nullptr;
        v = nullptr;
    };
    if (stufe != nullptr && ist_leer_stufe(stufe)) {
        // An empty stage is kept if it has a valid start and a type other than 0, unless the fault
        // is in entry mode 2 or 3.
        const bool weg_damit = fstoerung->ist_erfassungsmodus_2_oder_3() || stufe->gib_beginn_direkt().ist_ungueltig() ||
                               stufe->gib_vutyp() == 0;
        if (weg_damit) {
            // A copy, because weg sets its argument to null and stufe is still needed for the
            // comparison below.
            CVersorgungsstufen* v = stufe;
            weg(v);
            if (fvu == stufe) fvu = nullptr;
        }
    }
    // A stage that was not created is null, which ist_leer_stufe answers with false, so no
    // separate test is needed.
    if (ist_leer_stufe(fvu_kundentrafo)) weg(fvu_kundentrafo);
    if (ist_leer_stufe(fvu_weiterverteiler)) weg(fvu_weiterverteiler);
    if (war_aus) setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", E_NEIN);
}

// Removes stages shorter than gvu_mindestdauer, provided gvu_ueberlesen is set. Records that are
// not a CStoerung are left alone.
void CXmlParser::loesche_VU_bei_Grenzunterschreitung(CSt_base* stoerung)
{
    if (!gvu_ueberlesen) return;
    auto* s = dynamic_cast<CStoerung*>(stoerung);
    if (s == nullptr) return;
    // The short stages are collected first, since removing them inside the loop would change the
    // list it runs over.
    std::vector<CVersorgungsstufen*> kurz;
    // Strictly shorter: with a minimum of 180 seconds a stage of 179 goes and one of 180 stays.
    for (CVersorgungsstufen* v : s->gib_versorgungsstufen())
        if (static_cast<long long>(v->gib_dauer_sekunden()) < gvu_mindestdauer) kurz.push_back(v);
    for (CVersorgungsstufen* v : kurz) s->entferne_versorgungsstufe(v, true);
    if (!kurz.empty())
        melde(E_INFO, "loesche_VU_bei_Grenzunterschreitung",
              CQString(tr("%1 VU-Stufe(n) überlesen, da Flag 'Überlesen von Versorgungsstufen' (Eigenschaften, "
                          "Reiter Import) gesetzt ist")
                           .arg(static_cast<int>(kurz.size()))));
}
