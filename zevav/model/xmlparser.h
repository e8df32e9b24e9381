// The SAX handler of the electricity exchange XML import: networks (with
// virtual and feeding networks and components), faults and messages (with
// fault locations, protection data, voltage dips and supply-interruption
// stages) and structure data. The caller chooses the kind of file; the
// handler keeps the parse state, opens a record at its start element, hands
// character data to the value reader and element ends to the completion
// routine of that kind.
//
// Bounds: nesting depth by the base handler ("/Allgemein/limit_xml_tiefe");
// multi-line texts, document lists and the sub-records of a fault by the
// limits below.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/struktur.h"
#include "zevav/model/xmlparser_namen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cxmlbasishandler.h"

#include <QXmlAttributes>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CCBaseLog;
class CDBDaten;
class CZeitVDN;
class CMeldung;
class CQLogBase;
class CSchutz;
class CSpannungseinbruch;
class CSt_base;
class CStoerung;
class CVDNFehlerort;
class CVersorgungsstufen;

// What the import needs of the data service (server client, a later
// layer). None registered: nothing is sent, no id is given, no error.
struct SXmlImportDienste {
    // importXMLInitStoer: the database id for the new fault (or the id left
    // as given) and an error text, empty on success.
    std::function<std::pair<int, CQString>(CSt_base& stoerung, int id)> import_init_stoerung;
    // importXMLStoer: the error text of the answer, empty on success.
    std::function<CQString(int dbid, CSt_base& stoerung, const CNetzZeiger& halter)> import_stoerung;
    // importXMLNetz: the error text of the answer, empty on success.
    std::function<CQString(const CNetzZeiger& netz)> import_netz;
};
SXmlImportDienste& gib_xml_import_dienste();

// The same as name == text (text UTF-8, up to its end or n bytes), without
// decoding an ASCII text: the readers compare each element name with
// hundreds of them. Most differ in the first character, which is looked at
// in place.
bool ist_elementname_ganz(const QString& name, const char* text, std::size_t n);
Q_ALWAYS_INLINE bool ist_elementname(const QString& name, const char* text, std::size_t n)
{
    if (n > 0 && !name.isEmpty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        if (c != 0 && c < 0x80 && name.constData()[0].unicode() != c) return false;
    }
    return ist_elementname_ganz(name, text, n);
}
Q_ALWAYS_INLINE bool ist_elementname(const QString& name, const char* text)
{
    return ist_elementname(name, text, static_cast<std::size_t>(-1));
}
// A literal name: the length and the last character rule out most others
// before the whole comparison (a name is never longer in UTF-16 than the
// text in UTF-8).
template <std::size_t N>
Q_ALWAYS_INLINE bool ist_elementname_literal(const QString& name, const char (&text)[N])
{
    constexpr std::size_t n = N - 1;
    const std::size_t laenge = static_cast<std::size_t>(name.size());
    if (laenge > n) return false;
    if (n > 0 && laenge > 0) {
        const unsigned char letztes = static_cast<unsigned char>(text[n - 1]);
        if (letztes < 0x80 && name.constData()[laenge - 1].unicode() != letztes) return false;
    }
    return ist_elementname(name, text, n);
}

// The element name of the base handler as the readers see it: compared with
// the literal names by ist_elementname, or by its number in the readers'
// table (xmlparser_namen.h). The number and the facts of a name that take a
// set lookup are kept per name string (the base hands out the same string
// for each spelling), so that each is looked up once per name.
class CElementname {
public:
    // The facts kept: one bit each.
    enum EMerkmal : unsigned { STOERUNGSTAG = 1u, KOPFTAG = 2u, NETZTAG = 4u };

    explicit CElementname(CQString& name) : fname(name) {}
    CElementname(const CElementname&) = delete;
    CElementname& operator=(const CElementname&) = delete;
    CElementname& operator=(const CQString& name)
    {
        fname = name;
        return *this;
    }
    operator const CQString&() const { return fname; }
    bool isEmpty() const { return fname.isEmpty(); }
    template <std::size_t N>
    Q_ALWAYS_INLINE bool operator==(const char (&text)[N]) const
    {
        return ist_elementname_literal(fname, text);
    }
    template <std::size_t N>
    Q_ALWAYS_INLINE bool operator!=(const char (&text)[N]) const
    {
        return !ist_elementname_literal(fname, text);
    }
    bool operator==(const QString& text) const { return fname == text; }
    bool operator!=(const QString& text) const { return fname != text; }
    // The place of the name in xmlparser_namen::NAMEN, -1 for another name.
    int nummer() const
    {
        SEintrag& e = eintrag();
        if ((e.bekannt & NUMMER) == 0) {
            e.bekannt |= NUMMER;
            e.nummer = suche_nummer(fname);
        }
        return e.nummer;
    }
    // Whether the name has the fact; pruefe gives it for a name not seen
    // before.
    bool hat(EMerkmal merkmal, bool (*pruefe)(const QString&)) const
    {
        SEintrag& e = eintrag();
        if ((e.bekannt & merkmal) == 0) {
            e.bekannt |= merkmal;
            if (pruefe(fname)) e.werte |= merkmal;
        }
        return (e.werte & merkmal) != 0;
    }

private:
    enum : unsigned { NUMMER = 1u << 31 };
    struct SEintrag {
        // Held, so that no other string takes its place while it is here.
        QString name;
        unsigned bekannt = 0;
        unsigned werte = 0;
        int nummer = -1;
    };
    static int suche_nummer(const QString& name);
    SEintrag& eintrag() const
    {
        if (faktuell != nullptr && faktuell->name.data_ptr() == fname.data_ptr()) return *faktuell;
        return suche();
    }
    SEintrag& suche() const;

    CQString& fname;
    mutable std::vector<SEintrag> feintraege;
    mutable SEintrag* faktuell = nullptr;
};

class CXmlParser : public CXmlBasisHandler {
public:
    // Lines collected into one multi-line text, entries of a fault's
    // document lists, and characters of one such text: beyond these the
    // input is dropped with one warning.
    static constexpr int MAX_TEXTZEILEN = 100000;
    static constexpr int MAX_DOKUMENTE = 10000;
    static constexpr int MAX_TEXTLAENGE = 1 << 20;
    static constexpr int ANZAHL_KOMPONENTEN = 15;
    // Stages, fault locations, protection records and voltage dips of one
    // fault, each.
    static constexpr int MAX_UNTERDATENSAETZE = 10000;
    static constexpr int MAX_NICHT_ZU_IMPORTIEREN = 10000;

    CXmlParser();
    ~CXmlParser() override;

    // ---- set-up by the import operations ----
    void setze_netzdaten(bool an) { fnetzdaten = an; }
    void setze_strukturdaten(bool an) { fstrukturdaten = an; }
    bool ist_netzdaten() const { return fnetzdaten; }
    bool ist_strukturdaten() const { return fstrukturdaten; }
    void setze_fortschritt(CCBaseLog* fortschritt) { ffortschritt = fortschritt; }
    void setze_zaehler_start(int start) { fzaehler_start = start; }
    void setze_protokollfenster(bool zeigen) { fstill = !zeigen; }
    static void setze_import_protokoll(CQLogBase* log) { gimport_protokoll = log; }
    static void setze_import_flag(bool an) { gimport_flag = an; }
    // The record still open after the parse (null or empty when the file
    // closed it). The handler owns an open fault and destroys it with
    // itself; an open network or structure is in its collection.
    CStoerung* gib_stoerung() const { return fstoerung; }
    // The open fault handed to the caller (null when none).
    CStoerung* uebernimm_stoerung();
    CNetzZeiger gib_netz() const { return fnetz; }
    CStruktur* gib_struktur() const { return fstruktur; }
    // The open structure record did not end: logs it with the hint to check
    // the file (method methode), takes it out of the collection and
    // destroys it.
    void verwerfe_struktur(const char* methode);
    int gib_zaehler() const { return fzaehler; }
    int gib_variante() const { return fvariante; }

    // ---- SAX operations ----
    bool startDocument() override;
    // In a structure file the key index of the collection is rebuilt here.
    bool endDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& attributes) override;
    bool characters(const QString& text) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;

    // ---- helpers of the frame and of the value readers ----
    CQString gib_bezeichnung() const;
    void setze_netzschluessel(const CSchluessel& schluessel);
    void setze_strukturschluessel(const CSchluessel& schluessel);
    bool pruefe_abbruch();
    void entferne_leere_vu_stufen(CSt_base* stoerung, CVersorgungsstufen* stufe);
    void loesche_VU_bei_Grenzunterschreitung(CSt_base* stoerung);
    // Sets fvariante for a known version word; false for any other.
    bool pruefe_version(const CQString& text);
    bool lese_nicht_zu_importierende_tags();
    bool ist_nicht_zu_importieren() const;
    static bool ist_ja(const CQString& text);
    // Removes every c from text in place and returns a copy.
    static CQString entferne_zeichen(CQString& text, QChar c);

    // ---- process-wide options (import page of the settings) ----
    static int gib_netz_konflikt_modus() { return gnetz_konflikt_modus; }
    static void setze_netz_konflikt_modus(int modus) { gnetz_konflikt_modus = modus; }
    static bool gib_vu_ueberlesen() { return gvu_ueberlesen; }
    static int gib_vu_mindestdauer() { return gvu_mindestdauer; }
    static void setze_vu_ueberlesen(bool an, int mindestdauer)
    {
        gvu_ueberlesen = an;
        gvu_mindestdauer = mindestdauer;
    }

    // ---- value readers (character data of the current element) ----
    // Faults and messages, with the head, texts, documents, message and
    // protection records and voltage dips.
    bool lese_stoerungsdaten(const CQString& text);
    bool ist_kein_stoerungstag() const;
    // Fault-location values, part of lese_stoerungsdaten while ffehlerort
    // is set.
    void lese_fehlerortdaten(const CQString& text);
    // Supply-interruption stage values, part of lese_stoerungsdaten while a
    // stage is current.
    void lese_vu_daten(const CQString& text);
    // Networks.
    bool lese_netzdaten(const CQString& text);
    bool ist_kein_netztag() const;
    // Structure data.
    bool lese_strukturdaten(const CQString& text);
    bool ist_kein_strukturtag() const;

    // ---- completions (element end, name as the file spells it) ----
    bool ende_stoerungsdaten(const QString& name);
    bool ende_netzdaten(const QString& name);
    bool ende_strukturdaten(const QString& name);

    // ---- process-wide import state (one import at a time) ----
    static inline int fanz_importiert = 0;
    static inline int fanz_ueberlesen = 0;
    static inline int fanz_umbenannt = 0;
    static inline int fanz_ueberschrieben = 0;
    static inline int fanz_ergaenzt = 0;
    static inline int fanz_pruefung_ok = 0;
    static inline int fanz_pruefung_fehler = 0;
    // Faults completed by the current import, in completion order.
    static inline std::vector<CStoerung*> gimportierte_stoerungen;
    // Empties the list; the faults the import created and handed on are
    // destroyed then (at the next document start).
    static void leere_importierte_stoerungen();
    // Takes the faults out of the list; those the import created are
    // destroyed.
    static void gib_importierte_frei(const std::vector<CStoerung*>& stoerungen);
    // While a sink is set, the faults completed are handed to it whenever
    // the list holds gstapel_groesse of them, and the rest at the end of
    // the file: the sink frees what it is done with (gib_importierte_frei),
    // so that the list stays short however long the file is.
    using FStapelSenke = std::function<void(const std::vector<CStoerung*>& stapel)>;
    static inline FStapelSenke gstapel_senke;
    static inline std::size_t gstapel_groesse = 1000;
    static void reiche_stapel_weiter(bool rest);
    static inline CQLogBase* gimport_protokoll = nullptr;
    static inline bool gimport_flag = false;
    static inline int gnetz_konflikt_modus = 0;
    static inline bool gvu_ueberlesen = false;
    static inline int gvu_mindestdauer = 0;

protected:
    // One log line to gimport_protokoll, quiet as fstill.
    void melde(int typ, const char* methode, const CQString& text) const;
    // A line shown in the log object itself, or logged as INFO without one.
    void melde_direkt(const char* methode, const CQString& text) const;
    // The fault import mode "CInfoBasis/mode_stoerungs_import".
    static int gib_import_modus();
    // The mode as it applies to the current fault: above 9 the mode minus
    // 10 unless the fault carries a delete mark.
    int gib_reduzierter_modus() const;
    // Drops the current fault (destroys it, counts it as skipped).
    void verwerfe_stoerung();
    void haenge_zeilenumbruch_an();
    // The multi-line texts of the fault by ftextart (1..5).
    CQString gib_text(int art) const;
    void setze_text(int art, const CQString& text);
    // Appends within MAX_TEXTLAENGE; false (one warning) beyond it.
    bool haenge_an_text(int art, const CQString& stueck);
    // Start elements of the three kinds of file; false for an element the
    // kind does not know.
    bool beginne_stoerungselement();
    void beginne_struktur();
    void haenge_standort_an();
    // A new stage of the fault, or null beyond MAX_UNTERDATENSAETZE.
    CVersorgungsstufen* neue_stufe();
    // False when anzahl records of the current element's kind reach
    // MAX_UNTERDATENSAETZE; the first time in a fault with a warning.
    bool unter_grenze(std::size_t anzahl);
    void setze_stufenpuffer_zurueck();
    // Parts of the fault completion.
    void ende_netzbeschreibung();
    void ende_stoerung();
    void entscheide_und_uebergib();
    // The fault loaded from the store replaces the new one.
    void mische_mit(CStoerung* vorhanden);
    void teile_stufe();
    // The "Störung" line with fault number and network text, or without a
    // network the "Meldung" line with the year.
    CQString gib_kopf(const char* stoerung_text, const char* meldung_text) const;
    // The fault and the line to the evaluation data interface, when there
    // is one.
    void melde_datendienst(const CQString& zeile) const;
    // A free number in the network for the fault; frei tells whether one was
    // found.
    static CQString gib_neue_stoerungsnummer(bool& frei, const CNetzZeiger& netz, const CStoerung& stoerung);
    // Parts of the fault reader.
    bool lese_stoerungskopf(const CQString& text);
    bool lese_stoerungskopf_kunde(const CQString& text);
    void lese_langtext(int art, const CQString& text);
    void lese_dokument(const CQString& text);
    void lese_spaltenwert(CDBDaten& daten, unsigned tabelle, const CQString& text);
    void lese_spannungseinbruch(const CQString& text);
    void lese_datenfeld(int feld, const CQString& text);
    // The date and time of the text; an unreadable text is reported with
    // the element and position and gives an invalid time.
    CZeitVDN lies_zeit(const CQString& text) const;
    // Another network of the in-memory list with the key / with its year,
    // operator and network number.
    CNetzZeiger finde_anderes_netz(const CSchluessel& schluessel) const;
    bool ist_anderes_netz(const CSchluessel& schluessel) const;

    // The base's element name under the name the readers use.
    CElementname ftag;

    // The "desc" attribute of the current element, when it has one.
    bool fhat_beschreibung = false;
    QString fbeschreibung;
    CCBaseLog* ffortschritt = nullptr;
    int fberichtsjahr = 99999999;
    int fzaehler = 99999999;
    int fzaehler_start = 0;
    double fsn_kundentrafo = 99999999.0;
    double fsn_ortsnetz = 99999999.0;
    double fp_kundentrafo = 99999999.0;
    double fp_netzkuppel = 99999999.0;
    double fsn_weiterverteiler = 99999999.0;
    int fanz_kunden = 99999999;
    std::vector<int> fkomponenten;
    std::set<CQString> fnicht_importieren;
    int fvariante = 99999999;
    CMeldung* fmeldung = nullptr;
    CSchutz* fschutz = nullptr;
    CQString fregionkennung;
    CQString fstandortkennung;
    CSpannungseinbruch* fspannungseinbruch = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    CVersorgungsstufen* fvu = nullptr;
    CVersorgungsstufen* fvu_kundentrafo = nullptr;
    CVersorgungsstufen* fvu_weiterverteiler = nullptr;
    // Owned while it is read; handed on or destroyed at its end.
    CStoerung* fstoerung = nullptr;
    CStruktur* fstruktur = nullptr;
    CNetzZeiger fnetz;
    CNetzZeiger fstoerungsnetz;
    int fdbid = -1;
    CQString fvirt_netznummer;
    CQString fvirt_netzname;
    CQString fitem_text;
    CQString fuserersteaenderung;
    CQString fzeitersteaenderung;
    CQString fuserletzteaenderung;
    CQString fzeitletzteaenderung;
    CQString fvdnrelevant;
    CQString fabgeschlossen;
    CQString fnetzart_xl;
    CQString fsternpunktbehandlung_xs;
    CQString fes_erfassung_xe;
    CNetzZeiger fvirtuelles_netz;
    CSchluessel fvirt_schluessel;
    CSchluessel feinsp_schluessel;
    bool fnetzdaten = false;
    bool fstrukturdaten = false;
    int fschaden_index = 0;
    bool fnetz_merkmal = false;
    int ferfassungsmodus = 99999999;
    bool fim_virtuellen_netz = false;
    bool fim_einsp_netz = false;
    bool fvu_fnn_werte = false;
    bool fimportiert = false;
    bool fstill = false;
    bool fmischen = false;
    bool ffehler_in_stoerung = false;
    bool fkunde2_modus5 = false;
    int ftextart = 0;
    int fzeile = 0;
    // Whether the text bound was already reported for the open text.
    bool fzu_lang_gemeldet = false;
    bool fgrenze_gemeldet = false;
    // The current fault went into the list of imported faults.
    bool fuebergeben = false;
    // Structure file: areas started in this document; operator number,
    // area number and year of the records other than the open one; the
    // collection's key index is kept up to date per record while the
    // document is read and rebuilt at its end.
    int fanz_netzgebiete = 0;
    std::set<std::tuple<QString, QString, uint32_t>> fstruktur_schluessel;
    std::unique_ptr<CStrukturen::CIndexAufschub> findex_aufschub;
};

QT_WARNING_POP
