// The full record of one electricity supply fault: the base record plus
// end, owned fault locations, stages, job orders and voltage dips, the
// protection operations, cause entry, texts, bookkeeping of changes and
// checks, documents, history and the fields of the customer variants.
#pragma once

#include "zevav/model/chistorieeintrag.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/vu_summenspeicher.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLatin1String>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CA_StAnlass;
class CAuftrag;
class CEingabeInterface;
class CMeldung;
class CSchutz;
class CSpannungseinbruch;
class CVDNFehlerort;
class CVersorgungsstufen;
class QDataStream;
namespace o2_zevav {
class MVerknuepfeStoeAnfrage;
}

namespace o2_zevav {
class MCStoerung;
}  // namespace o2_zevav

class CInfoBasis;
class CListViewItemInterface;

// The views attached to a fault (not owned): told of a new check status
// and handed the outcome of each plausibility run.
class CStoerungsAnsicht {
public:
    virtual ~CStoerungsAnsicht() = default;
    virtual void zeige_pruefstatus(int status, bool erzwingen) = 0;
    virtual void zeige_pruefergebnis(const std::map<int, bool>& ergebnis) = 0;
};
class CStoerungsBeobachter {
public:
    virtual ~CStoerungsBeobachter() = default;
    virtual void zeige_pruefstatus(int status) = 0;
    virtual void zeige_pruefergebnis(const std::map<int, bool>& ergebnis) = 0;
};

// Customer version 24: where a notice's send status is shown (not owned).
class CSendestatusAnzeige {
public:
    virtual ~CSendestatusAnzeige() = default;
    virtual void zeige_sendestatus(const CQString& text) = 0;
};

// "Ungeprüft" (0), "Ok" (1), "Fehlerhaft" (2), else "Unbekannt"; translated.
CQString gib_pruefstatus_text(int status);

// The program-wide read-only state of the fault records (off at start).
bool ist_stoerung_schreibschutz_global();
void setze_stoerung_schreibschutz_global(bool an);
// Low-voltage faults for the Austrian regulator report, read by its export
// from "/Orvesta/Zevav/VUV/Melde_NS_Stoerungen" (off at start).
bool ist_vuv_melde_ns();
void setze_vuv_melde_ns(bool an);

// What the fault needs of the records and checks built above it. Each is
// registered at start-up by its owner; until then the default applies.
struct SStoerungDienste {
    // The remote call verknuepfe_stoerung_mit_gg of the fault service (the
    // reply is dropped); none registered: nothing is sent.
    std::function<void(const o2_zevav::MVerknuepfeStoeAnfrage&)> verknuepfe_stoerung_mit_gg;
};
SStoerungDienste& gib_stoerung_dienste();

class CStoerung : public CSt_base {
public:
    ORV_KLASSE

    static constexpr int ANZAHL_FORMULAR_LINKS = 12;

    CStoerung();
    // A new fault of that capture mode and voltage group.
    CStoerung(const int& erfassungsmodus, const int& spgruppe);
    // A new, not yet stored fault with the content of the other: deep
    // copies of the owned sub-records with this fault as owner (no
    // protection records), id -1.
    CStoerung(const CStoerung& other);
    CStoerung& operator=(const CStoerung&) = delete;
    ~CStoerung() override;

    CSchluessel* gib_item_schluessel() override { return &fschluessel; }
    CQString gib_item_text() override { return fo; }
    int gib_item_id() override { return fiddatenbank; }
    CStoerung* als_stoerung() override { return this; }
    const CStoerung* als_stoerung() const override { return this; }

    // Protocol message of what the fault adds to its base record (the base
    // record goes first, through CSt_base). Writing fills a fresh message;
    // reading replaces the carried members, destroys the fault locations
    // and stages and rebuilds them from the message with this fault as
    // owner. Job orders, protection records and voltage dips travel where
    // their table is described; history, form links and the other members
    // the message has no field for stay.
    using CSt_base::lese_aus_nachricht;
    using CSt_base::schreibe_in_nachricht;
    void schreibe_in_nachricht(o2_zevav::MCStoerung& nachricht) const;
    void lese_aus_nachricht(const o2_zevav::MCStoerung& nachricht);

    // ---- sub-record lists ----
    const std::vector<CVDNFehlerort*>& gib_fehlerorte() const { return ffehlerorte; }
    std::vector<CVDNFehlerort*>& gib_fehlerorte() { return ffehlerorte; }
    const std::vector<CVersorgungsstufen*>& gib_versorgungsstufen() const { return fversorgungsstufen; }
    std::vector<CVersorgungsstufen*>& gib_versorgungsstufen() { return fversorgungsstufen; }
    std::vector<CAuftrag*>& gib_auftraege() { return fauftraege; }
    std::vector<CSchutz*>& gib_schutz() { return fschutz; }
    const std::vector<CSpannungseinbruch*>& gib_spannungseinbrueche() const { return fspannungseinbrueche; }
    std::vector<CSpannungseinbruch*>& gib_spannungseinbrueche() { return fspannungseinbrueche; }
    size_t gib_anzahl_auftraege() const { return fauftraege.size(); }
    // For a planned cause (or cause 90): an empty entry, then the number of
    // every job order whose kind is not "3", in list order; else empty.
    QStringList gib_schaltauftraege() const;
    std::vector<int>& gib_smartmeter_vu_ids() { return fsmartmeter_vu_ids; }
    const std::vector<int>& gib_smartmeter_vu_liste() const { return fsmartmeter_vu_ids; }
    void setze_smartmeter_vu_liste(const std::vector<int>& aliste) { fsmartmeter_vu_ids = aliste; }
    void loesche_smartmeter_vu_liste() { fsmartmeter_vu_ids.clear(); }
    std::vector<CHistorieEintrag>& gib_historie() { return fhistorie; }
    std::vector<CHistorieEintrag>& gib_historie_vorgemerkt() { return fhistorie_vorgemerkt; }
    // The first cause, owned by the fault; never null.
    CA_StAnlass* gib_anlass1() const { return fanlass1; }
    // A copy of the first cause; changing it leaves the fault's own as it is.
    CA_StAnlass gib_st_anlass() const;
    // The first cause is a planned one.
    bool pruefe_anlass_kategorie() const;
    std::map<int, bool>& gib_pruefstatus_vek() { return fpruefstatus_vek; }
    const std::map<int, bool>& gib_pruefstatus_vek() const { return fpruefstatus_vek; }
    std::pair<QStringList, QStringList>& gib_dokumente() { return fdokumente; }
    // The name list holds at least one document.
    bool hat_dokumente() const { return !fdokumente.first.isEmpty(); }
    // The lists are the stored ones (read, set, or those of a fault not yet
    // stored); only then do they travel in the message.
    bool ist_dokumente_gelesen() const { return fdokumente_gelesen || gib_iddatenbank() < 0; }
    void setze_dokumente_gelesen(bool wert) { fdokumente_gelesen = wert; }
    // The message record, owned by the fault: one under customer version
    // 27 (a copy of a fault gets its own copy), else none.
    CMeldung* gib_meldung() const { return fmeldung; }
    bool hat_meldung() const { return fmeldung != nullptr; }
    // Takes the record over; the one held before is deleted.
    void setze_meldung(CMeldung* meldung);
    // Links of the open entry form, 0 to 11 (not owned).
    CEingabeInterface* gib_formular_link(int nr) const;
    void setze_formular_link(int nr, CEingabeInterface* link);
    // The send-status display of the customer-24 send form (not owned);
    // null when none is set or it is gone.
    QObject* gib_sendestatus_anzeige() const { return fsendestatus_anzeige.data(); }
    void setze_sendestatus_anzeige(QObject* anzeige) { fsendestatus_anzeige = anzeige; }

    // An empty location / stage owned by this fault, appended; the VDN
    // re-check runs unless ohne_pruefung (a new stage is numbered after it).
    CVDNFehlerort* neuer_fehlerort(bool ohne_pruefung);
    CVersorgungsstufen* neue_versorgungsstufe(bool ohne_pruefung);
    // The same with the number given: a batch takes gib_naechste_vu_nr once
    // and counts on.
    CVersorgungsstufen* neue_versorgungsstufe(bool ohne_pruefung, int32_t nr);
    // The number the next new stage gets (after the highest one).
    int32_t gib_naechste_vu_nr() const;
    // Removes and deletes the entry; the full check runs unless
    // ohne_pruefung. An entry that is not in the list throws CQFehler
    // (PROGRAMMIERFEHLER) and changes nothing.
    void entferne_fehlerort(CVDNFehlerort* fehlerort, bool ohne_pruefung);
    void entferne_versorgungsstufe(CVersorgungsstufen* stufe, bool ohne_pruefung);
    // The n-th (from 1); null when there is none.
    CVDNFehlerort* gib_fehlerort_nr(int n) const;
    CVDNFehlerort* gib_erster_fehlerort() const;
    bool ist_erster_fehlerort(const CVDNFehlerort* fehlerort) const;
    // 0 for no locations, 1 for one, else the position from 1 (0 when not
    // found).
    int gib_fehlerort_position(const CVDNFehlerort* fehlerort) const;
    int gib_ausfallart_erster_fehlerort() const;
    // One new location per base record, in order; no check.
    void uebernimm_fehlerorte(const std::vector<const CFe_base*>& basen);

    // Stages ordered by (begin, end); equal keys keep their list order. The
    // pointers are borrowed.
    std::vector<CVersorgungsstufen*> gib_versorgungsstufen_sortiert() const;
    CVersorgungsstufen* gib_versorgungsstufe_sortiert_nr(int n) const;
    // From 1; 0 when not found; 4294967295 when the fault has no stages.
    unsigned gib_versorgungsstufe_sortiert_position(const CVersorgungsstufen* stufe) const;
    unsigned gib_versorgungsstufe_position(const CVersorgungsstufen* stufe) const;
    bool hat_versorgungsstufe_nr(int nr) const;
    CVersorgungsstufen* gib_versorgungsstufe_zu_nr(int nr) const;
    // The counting stages of time group n (from 1) in sorted order.
    std::vector<CVersorgungsstufen*> gib_versorgungsstufen_zeitgruppe(unsigned n) const;

    // The full check after a change of checked data (none while nothing is
    // registered).
    void pruefe_nach_aenderung();
    // The VDN re-check (plausi_vdn with an empty text and the network
    // comparison on).
    void pruefe_vdn();

    // ---- derived tests ----
    bool ist_schreibgeschuetzt() const { return !fschreibstatus; }
    bool ist_in_datenbank() const { return fiddatenbank != -1; }
    bool ist_geschlossen() const { return fclosed; }
    bool ist_vu_gruppiert() const { return fvu_gruppiert_nach_stationen == 2; }
    bool ist_vu_gruppierung_offen() const { return fvu_gruppiert_nach_stationen == 0xFFFFFFFFu; }
    void setze_vu_gruppiert(bool an) { fvu_gruppiert_nach_stationen = an ? 2 : 1; }
    void setze_hoehere_gewalt_mod(bool an)
    {
        fhoehere_gewalt = an;
        ftexthg_mod = true;
    }

    // ---- members ----
    const CZeitVDN& gib_te() const { return fte; }
    void setze_te(const CZeitVDN& wert) { fte = wert; }
    bool ist_texthg_mod() const { return ftexthg_mod; }
    void setze_texthg_mod(const bool& wert) { ftexthg_mod = wert; }
    bool ist_b_delete() const { return fb_delete; }
    void setze_b_delete(const bool& wert) { fb_delete = wert; }
    const std::string& gib_ereignisart() const { return fereignisart; }
    void setze_ereignisart(const std::string& wert) { fereignisart = wert; }
    const std::string& gib_einsatz() const { return feinsatz; }
    void setze_einsatz(const std::string& wert) { feinsatz = wert; }
    const std::string& gib_anlass_edfs() const { return fanlass_edfs; }
    void setze_anlass_edfs(const std::string& wert) { fanlass_edfs = wert; }
    const CQString& gib_bemerkung() const { return fbemerkung; }
    void setze_bemerkung(const CQString& wert) { fbemerkung = wert; }
    const int& gib_iddatenbank() const { return fiddatenbank; }
    void setze_iddatenbank(const int& wert) { fiddatenbank = wert; }
    const int& gib_protokollaktion() const { return fprotokollaktion; }
    void setze_protokollaktion(const int& wert) { fprotokollaktion = wert; }
    unsigned gib_vu_gruppiert_nach_stationen() const { return fvu_gruppiert_nach_stationen; }
    void setze_vu_gruppiert_nach_stationen(const unsigned& wert) { fvu_gruppiert_nach_stationen = wert; }
    CQString gib_keine_plausi() const { return fkeine_plausi; }
    void setze_keine_plausi(const CQString& wert) { fkeine_plausi = wert; }
    bool ist_datengelesen() const { return fdatengelesen; }
    void setze_datengelesen(const bool& wert) { fdatengelesen = wert; }
    void setze_schreibstatus(const bool& wert) { fschreibstatus = wert; }
    bool ist_schreibrechte() const { return fschreibrechte; }
    void setze_schreibrechte(const bool& wert) { fschreibrechte = wert; }
    bool ist_vdnrelevant() const { return fvdnrelevant; }
    void setze_vdnrelevant(const bool& wert) { fvdnrelevant = wert; }
    bool ist_closed() const { return fclosed; }
    void setze_closed(const bool& wert) { fclosed = wert; }
    bool ist_start_mit_VU() const { return fstart_mit_VU; }
    void setze_start_mit_VU(const bool& wert) { fstart_mit_VU = wert; }
    const CZeitVDN& gib_zeitletzteaenderung() const { return fzeitletzteaenderung; }
    void setze_zeitletzteaenderung(const CZeitVDN& wert) { fzeitletzteaenderung = wert; }
    const CZeitVDN& gib_zeitersteaenderung() const { return fzeitersteaenderung; }
    void setze_zeitersteaenderung(const CZeitVDN& wert) { fzeitersteaenderung = wert; }
    const CZeitVDN& gib_zeitpruefung() const { return fzeitpruefung; }
    void setze_zeitpruefung(const CZeitVDN& wert) { fzeitpruefung = wert; }
    CQString gib_userletzteaenderung() const { return fuserletzteaenderung; }
    void setze_userletzteaenderung(const CQString& wert) { fuserletzteaenderung = wert; }
    CQString gib_userersteaenderung() const { return fuserersteaenderung; }
    void setze_userersteaenderung(const CQString& wert) { fuserersteaenderung = wert; }
    CQString gib_userpruefung() const { return fuserpruefung; }
    void setze_userpruefung(const CQString& wert) { fuserpruefung = wert; }
    CQString gib_verursacher() const { return fverursacher; }
    void setze_verursacher(const CQString& wert) { fverursacher = wert; }
    const QString& gib_kommentar_ko() const { return fkommentar_ko; }
    void setze_kommentar_ko(const QString& wert) { fkommentar_ko = wert; }
    const CQString& gib_bemerkung2() const { return fbemerkung2; }
    void setze_bemerkung2(const CQString& wert) { fbemerkung2 = wert; }
    CQString gib_bemerkung3() const { return fbemerkung3; }
    void setze_bemerkung3(const CQString& wert) { fbemerkung3 = wert; }
    const CQString& gib_morbrinleitung() const { return fmorbrinleitung; }
    void setze_morbrinleitung(const CQString& wert) { fmorbrinleitung = wert; }
    const CQString& gib_morbrinkeyleitung() const { return fmorbrinkeyleitung; }
    void setze_morbrinkeyleitung(const CQString& wert) { fmorbrinkeyleitung = wert; }
    const CQString& gib_suldrakuw() const { return fsuldrakuw; }
    void setze_suldrakuw(const CQString& wert) { fsuldrakuw = wert; }
    const CQString& gib_suldrakkeyuw() const { return fsuldrakkeyuw; }
    void setze_suldrakkeyuw(const CQString& wert) { fsuldrakkeyuw = wert; }
    const CQString& gib_leitsystem() const { return fleitsystem; }
    void setze_leitsystem(const CQString& wert) { fleitsystem = wert; }
    const CQString& gib_vadromitarbeiter() const { return fvadromitarbeiter; }
    void setze_vadromitarbeiter(const CQString& wert) { fvadromitarbeiter = wert; }
    const CQString& gib_vadrofomess() const { return fvadrofomess; }
    void setze_vadrofomess(const CQString& wert) { fvadrofomess = wert; }
    const CQString& gib_vadrouebergriff() const { return fvadrouebergriff; }
    void setze_vadrouebergriff(const CQString& wert) { fvadrouebergriff = wert; }
    const int& gib_vadroideinsatz() const { return fvadroideinsatz; }
    void setze_vadroideinsatz(const int& wert) { fvadroideinsatz = wert; }
    const int& gib_vadroidegebiet() const { return fvadroidegebiet; }
    void setze_vadroidegebiet(const int& wert) { fvadroidegebiet = wert; }
    const int& gib_vadroidgservice() const { return fvadroidgservice; }
    void setze_vadroidgservice(const int& wert) { fvadroidgservice = wert; }
    bool ist_vadrol1() const { return fvadrol1; }
    void setze_vadrol1(const bool& wert) { fvadrol1 = wert; }
    bool ist_vadrol2() const { return fvadrol2; }
    void setze_vadrol2(const bool& wert) { fvadrol2 = wert; }
    bool ist_vadrol3() const { return fvadrol3; }
    void setze_vadrol3(const bool& wert) { fvadrol3 = wert; }
    bool ist_vadrom() const { return fvadrom; }
    void setze_vadrom(const bool& wert) { fvadrom = wert; }
    bool ist_vadroaus() const { return fvadroaus; }
    void setze_vadroaus(const bool& wert) { fvadroaus = wert; }
    bool ist_vadrot1() const { return fvadrot1; }
    void setze_vadrot1(const bool& wert) { fvadrot1 = wert; }
    bool ist_vadrozwang() const { return fvadrozwang; }
    void setze_vadrozwang(const bool& wert) { fvadrozwang = wert; }
    bool ist_vadroueber() const { return fvadroueber; }
    void setze_vadroueber(const bool& wert) { fvadroueber = wert; }
    const double& gib_vadroausfall() const { return fvadroausfall; }
    void setze_vadroausfall(const double& wert) { fvadroausfall = wert; }
    bool ist_vadrousausl() const { return fvadrousausl; }
    void setze_vadrousausl(const bool& wert) { fvadrousausl = wert; }
    bool ist_vadroerflprobesch() const { return fvadroerflprobesch; }
    void setze_vadroerflprobesch(const bool& wert) { fvadroerflprobesch = wert; }
    bool ist_vadrokutastung() const { return fvadrokutastung; }
    void setze_vadrokutastung(const bool& wert) { fvadrokutastung = wert; }
    bool ist_vadrodiffschutz() const { return fvadrodiffschutz; }
    void setze_vadrodiffschutz(const bool& wert) { fvadrodiffschutz = wert; }
    bool ist_vadrobuchholz() const { return fvadrobuchholz; }
    void setze_vadrobuchholz(const bool& wert) { fvadrobuchholz = wert; }
    bool ist_vadrossschutz() const { return fvadrossschutz; }
    void setze_vadrossschutz(const bool& wert) { fvadrossschutz = wert; }
    bool ist_vadroueberstrtrafo() const { return fvadroueberstrtrafo; }
    void setze_vadroueberstrtrafo(const bool& wert) { fvadroueberstrtrafo = wert; }
    bool ist_aggregateinsatz() const { return faggregateinsatz; }
    void setze_aggregateinsatz(const bool& wert) { faggregateinsatz = wert; }
    const CQString& gib_murvask_meldestelle() const { return fmurvask_meldestelle; }
    void setze_murvask_meldestelle(const CQString& wert) { fmurvask_meldestelle = wert; }
    const CQString& gib_murvask_kuppel() const { return fmurvask_kuppel; }
    void setze_murvask_kuppel(const CQString& wert) { fmurvask_kuppel = wert; }
    const CQString& gib_murvask_ortung() const { return fmurvask_ortung; }
    void setze_murvask_ortung(const CQString& wert) { fmurvask_ortung = wert; }
    const CZeitVDN& gib_murvask_eintreffen() const { return fmurvask_eintreffen; }
    void setze_murvask_eintreffen(const CZeitVDN& wert) { fmurvask_eintreffen = wert; }
    bool ist_murvask_eintreffen_vor_vu() const { return fmurvask_eintreffen_vor_vu; }
    void setze_murvask_eintreffen_vor_vu(const bool& wert) { fmurvask_eintreffen_vor_vu = wert; }
    const CZeitVDN& gib_murvask_bekanntgabe() const { return fmurvask_bekanntgabe; }
    void setze_murvask_bekanntgabe(const CZeitVDN& wert) { fmurvask_bekanntgabe = wert; }
    const int& gib_murvask_cbekanntgabe() const { return fmurvask_cbekanntgabe; }
    void setze_murvask_cbekanntgabe(const int& wert) { fmurvask_cbekanntgabe = wert; }
    // Customer version 24: the send status of the notice of mail mode 11
    // (begin), 12 (end), 13 (external begin) or 14 (external end) is stored
    // in its field and shown in the status display, when one is set.
    void setze_statusanzeige(CSendestatusAnzeige* anzeige) { fstatusanzeige = anzeige; }
    CSendestatusAnzeige* gib_statusanzeige() const { return fstatusanzeige; }
    void sendestatus_melden(const CQString& text, int modus);
    const CQString& gib_murvask_erddauer() const { return fmurvask_erddauer; }
    void setze_murvask_erddauer(const CQString& wert) { fmurvask_erddauer = wert; }
    const CQString& gib_kokrs_nr() const { return fkokrs_nr; }
    void setze_kokrs_nr(const CQString& wert) { fkokrs_nr = wert; }
    const CQString& gib_kokrs_bez() const { return fkokrs_bez; }
    void setze_kokrs_bez(const CQString& wert) { fkokrs_bez = wert; }
    const CQString& gib_verantwortlicher_bez() const { return fverantwortlicher_bez; }
    void setze_verantwortlicher_bez(const CQString& wert) { fverantwortlicher_bez = wert; }
    const CQString& gib_verantwortlicher_tel() const { return fverantwortlicher_tel; }
    void setze_verantwortlicher_tel(const CQString& wert) { fverantwortlicher_tel = wert; }
    bool ist_schaltversager() const { return fschaltversager; }
    void setze_schaltversager(const bool& wert) { fschaltversager = wert; }
    int gib_murvask_zwangslage() const { return fmurvask_zwangslage; }
    void setze_murvask_zwangslage(const int& wert) { fmurvask_zwangslage = wert; }
    int gib_murvask_meldung() const { return fmurvask_meldung; }
    void setze_murvask_meldung(const int& wert) { fmurvask_meldung = wert; }
    int gib_murvask_fehlbedienung_leitst() const { return fmurvask_fehlbedienung_leitst; }
    void setze_murvask_fehlbedienung_leitst(const int& wert) { fmurvask_fehlbedienung_leitst = wert; }
    int gib_murvask_fehlbedienung_kunde() const { return fmurvask_fehlbedienung_kunde; }
    void setze_murvask_fehlbedienung_kunde(const int& wert) { fmurvask_fehlbedienung_kunde = wert; }
    const CQString& gib_murvask_fehlbedienung_text() const { return fmurvask_fehlbedienung_text; }
    void setze_murvask_fehlbedienung_text(const CQString& wert) { fmurvask_fehlbedienung_text = wert; }
    const CZeitVDN& gib_km_vubeginn() const { return fkm_vubeginn; }
    void setze_km_vubeginn(const CZeitVDN& wert) { fkm_vubeginn = wert; }
    const CZeitVDN& gib_km_vuende1() const { return fkm_vuende1; }
    void setze_km_vuende1(const CZeitVDN& wert) { fkm_vuende1 = wert; }
    const CZeitVDN& gib_km_vuende2() const { return fkm_vuende2; }
    void setze_km_vuende2(const CZeitVDN& wert) { fkm_vuende2 = wert; }
    const CZeitVDN& gib_km_vuende3() const { return fkm_vuende3; }
    void setze_km_vuende3(const CZeitVDN& wert) { fkm_vuende3 = wert; }
    const CZeitVDN& gib_km_vuende() const { return fkm_vuende; }
    void setze_km_vuende(const CZeitVDN& wert) { fkm_vuende = wert; }
    const int& gib_km_vudauer() const { return fkm_vudauer; }
    void setze_km_vudauer(const int& wert) { fkm_vudauer = wert; }
    const CQString& gib_droenmel_betriebsstelle() const { return fdroenmel_betriebsstelle; }
    void setze_droenmel_betriebsstelle(const CQString& wert) { fdroenmel_betriebsstelle = wert; }
    const CQString& gib_hr_NB() const { return fhr_NB; }
    void setze_hr_NB(const CQString& wert) { fhr_NB = wert; }
    // The entered count, else the sum over the fault locations.
    int gib_anzahl_awe() const;
    void setze_anzahl_awe(const unsigned& wert) { fanzahl_awe = wert; }
    int gib_anzahl_ausloesungen() const;
    void setze_anzahl_ausloesungen(const unsigned& wert) { fanzahl_ausloesungen = wert; }
    const double& gib_fortimpedanz() const { return ffortimpedanz; }
    void setze_fortimpedanz(const double& wert) { ffortimpedanz = wert; }
    const double& gib_ausgef_zevav() const { return fausgef_zevav; }
    void setze_ausgef_zevav(const double& wert) { fausgef_zevav = wert; }
    const double& gib_c40_dauer_e() const { return fc40_dauer_e; }
    void setze_c40_dauer_e(const double& wert) { fc40_dauer_e = wert; }
    const double& gib_c40_dauer_de() const { return fc40_dauer_de; }
    void setze_c40_dauer_de(const double& wert) { fc40_dauer_de = wert; }
    const double& gib_c40_zevav_de() const { return fc40_zevav_de; }
    void setze_c40_zevav_de(const double& wert) { fc40_zevav_de = wert; }
    const double& gib_moausgefmw() const { return fmoausgefmw; }
    void setze_moausgefmw(const double& wert) { fmoausgefmw = wert; }
    const CQString& gib_moart() const { return fmoart; }
    void setze_moart(const CQString& wert) { fmoart = wert; }
    const CQString& gib_motext() const { return fmotext; }
    void setze_motext(const CQString& wert) { fmotext = wert; }
    const CQString& gib_mostatus() const { return fmostatus; }
    void setze_mostatus(const CQString& wert) { fmostatus = wert; }
    bool ist_reduzierte_auswahlliste() const { return freduzierte_auswahlliste; }
    void setze_reduzierte_auswahlliste(const bool& wert) { freduzierte_auswahlliste = wert; }
    const CQString& gib_netzbereich() const { return fnetzbereich; }
    void setze_netzbereich(const CQString& wert) { fnetzbereich = wert; }
    bool ist_hg_verwendet() const { return fhg_verwendet; }
    void setze_hg_verwendet(const bool& wert) { fhg_verwendet = wert; }
    int gib_pruefungstiefe() const { return fpruefungstiefe; }
    void setze_pruefungstiefe(const int& wert) { fpruefungstiefe = wert; }
    bool ist_eca_relevant() const { return feca_relevant; }
    void setze_eca_relevant(const bool& wert) { feca_relevant = wert; }
    const QString& gib_zusatztext() const { return fzusatztext; }
    void setze_zusatztext(const QString& wert) { fzusatztext = wert; }

    // ---- coded attributes, check status, durations, input restrictions ----
    // Code texts of the coded attributes; an unset number gives "". A
    // setter given the stored code text changes nothing and runs no check;
    // otherwise it stores the converted number (99999999 for an unknown
    // code) and runs the VDN re-check unless ohne_pruefung.
    std::string gib_auswirkung_code() const;
    void setze_auswirkung_code(const std::string& code, bool ohne_pruefung);
    std::string gib_fehlerart_code() const;
    void setze_fehlerart_code(const std::string& code, bool ohne_pruefung);
    std::string gib_unterbrechung_code() const;
    void setze_unterbrechung_code(const std::string& code, bool ohne_pruefung);
    std::string gib_spannungseinbruch_code() const;
    void setze_spannungseinbruch_code(const std::string& code, bool ohne_pruefung);
    // Voltage-group codes; "M" stands for the fault's own voltage level.
    std::string gib_hr_code() const;
    void setze_hr_code(const std::string& code, bool ohne_pruefung);
    std::string gib_hg_code() const;
    void setze_hg_code(const std::string& code, bool ohne_pruefung);
    // The cause entry's code text ("" without entry).
    std::string gib_anlass_text() const;
    // Customer version 23 takes the text only when it is not empty and the
    // cause catalogue accepts it (or ohne_pruefung), with cause number 0.
    void setze_anlass(const std::string& text, bool ohne_pruefung);
    // fanlass and the entry's number; outside customer version 23 also the
    // entry's text (its code).
    void setze_anlass_nr(const int& nr);
    // The entry's number; 0 under customer version 23.
    int gib_anlass_nr() const;
    // One part of the key; stored and re-checked even when unchanged.
    void setze_spannungsgruppe_code(const std::string& code, bool ohne_pruefung);
    void setze_netzart_code(const std::string& code, bool ohne_pruefung);
    void setze_sternpunkt_code(const std::string& code, bool ohne_pruefung);
    void setze_erdschluss_code(const std::string& code, bool ohne_pruefung);
    // Customer version 33: fo + "_" + fkokrs_nr; otherwise fo.
    CQString gib_anzeigenummer() const;
    // The first list, and the second one cut or padded to its length.
    void setze_dokumente(std::pair<QStringList, QStringList> dokumente);
    // Name of the cause catalogue of the entry form, and the catalogue
    // itself (null when it is not loaded).
    CQString gib_anlasskatalog_name() const;
    CInfoBasis* gib_anlasskatalog() const;

    // Capture mode: 0 "A", 1 "B", 2 "OA", 3 "OB", 4 "I"; anything else
    // throws CQFehler (PROGRAMMIERFEHLER).
    static CQString gib_erfassungsmodus(int modus);
    static int gib_erfassungsmodus(const CQString& text);
    using CSt_base::gib_erfassungsmodus;
    // Stores the status unless the program-wide read-only state is on
    // (erzwingen stores anyway), then tells both observers unless a worker
    // thread exists.
    void setze_pruefstatus(int status, bool erzwingen);
    // fvdnrelevant, but false for a high-voltage fault in mode "A" unless
    // unbedingt.
    bool ist_vdnrelevant(bool unbedingt) const;
    bool ist_vdnrelevanz_anwendbar() const;
    // Relevant for the Austrian regulator report.
    bool ist_vuv_relevant(bool ohne_stufen) const;
    void setze_ansicht(CStoerungsAnsicht* ansicht) { fansicht = ansicht; }
    CStoerungsAnsicht* gib_ansicht() const { return fansicht; }
    void setze_beobachter(CStoerungsBeobachter* beobachter) { fbeobachter = beobachter; }
    CStoerungsBeobachter* gib_beobachter() const { return fbeobachter; }
    // The form that edits the fault (not owned, not copied); null for none.
    void setze_bearbeiterform(CListViewItemInterface* form) { fbearbeiterform = form; }
    CListViewItemInterface* gib_bearbeiterform() const { return fbearbeiterform; }

    // Outage duration of the location in whole minutes; 0 without
    // locations or duration. pruefen: a negative duration throws CFehler
    // "Unplausibel: Stoerungsdauer < 0", more than 50000 minutes gives 0.
    int64_t gib_stoerungsdauer(const CVDNFehlerort* fehlerort, bool pruefen) const;
    int64_t gib_stoerungsdauer(bool pruefen) const;
    bool erfasst_unterbrochene_leistung() const;
    bool ist_anlass_kategorie_1() const;
    bool ist_anlass_kategorie_a() const;
    bool ist_anlass_kategorie_e() const;
    bool ist_anlass_kategorie_x() const;
    bool ist_anlass_kategorie_r() const;
    bool ist_anlass_kategorie_m() const;
    bool ist_anlass_90() const;
    bool ist_anlass_63() const { return fanlass == 63; }
    bool ist_anlass_44_oder_86() const { return fanlass == 44 || fanlass == 86; }
    bool ist_anlass_49() const { return fanlass == 49; }
    bool ist_auswirkung_22_bis_27() const { return fauswirkung >= 22 && fauswirkung <= 27; }
    bool ist_auswirkung_29() const { return fauswirkung == 29; }
    bool ist_ohne_auswirkung_mit_fehlerart() const;
    bool ist_fehlerart_relevant(bool ohne_auswirkung_ausschliessen) const;
    bool ist_anlass_ohne_edfs() const;
    bool zaehlt_fuer_betriebsmittelstatistik() const;
    // Relevant for the reliability key figures: the faults the equipment
    // statistics count.
    bool ist_zuvkenn_relevant() const { return zaehlt_fuer_betriebsmittelstatistik(); }
    bool ist_erster_fehlerort_ausfallart_1() const;
    bool hat_fehlerort_ausfallart_6() const;
    bool hat_fehlerort_ausfallart_5() const;
    bool hat_fehlerort_ausfallart_6_typ_9() const;
    // VDN-relevant stages of kind k (fvutyp + 1; 0 all); customer version 2
    // with k 1 on a low-voltage fault: their interrupted customers.
    int zaehle_vdnrelevante_stufen(int k) const;

    // Plausibility run: with a linked network plausi_vdn and the classes 1
    // to 3 switched on for the program; without one no check runs and
    // nothing is recorded. Views are told unless a worker thread exists.
    std::map<int, bool> pruefe_plausibilitaet(CQString& meldungen, bool flag);
    // At most nine nested runs; false when refused.
    bool pruefe_plausibilitaet_begrenzt(CQString& meldungen);
    // False only when fkeine_plausi has three characters and the class's
    // one (2: first, 3: second, 1: third) is "1".
    bool ist_zusatzplausi_aktiv(int klasse) const;
    bool ist_plausi_statistik_aktiv() const { return ist_zusatzplausi_aktiv(2); }
    bool ist_plausi_zuvkenn_aktiv() const { return ist_zusatzplausi_aktiv(3); }
    bool ist_plausi_evu_aktiv() const { return ist_zusatzplausi_aktiv(1); }
    void setze_plausi_statistik_aktiv(bool aktiv) { setze_plausi_zeichen(1, aktiv); }
    void setze_plausi_zuvkenn_aktiv(bool aktiv) { setze_plausi_zeichen(2, aktiv); }
    void setze_plausi_evu_aktiv(bool aktiv) { setze_plausi_zeichen(3, aktiv); }

    // Narrows the codes the attached input slots offer.
    void aktualisiere_auswahllisten();
    // Sets every input slot of the fault (but the voltage dip's) and of its
    // locations to null.
    void loese_eingabeschnittstellen();
    void setze_schluessel_eingabe1(CEingabeInterface* e) { fschluessel.setze_eingabe(0, e); }
    void setze_schluessel_eingabe2(CEingabeInterface* e) { fschluessel.setze_eingabe(1, e); }
    void setze_schluessel_eingabe3(CEingabeInterface* e) { fschluessel.setze_eingabe(2, e); }
    void setze_schluessel_eingabe4(CEingabeInterface* e) { fschluessel.setze_eingabe(3, e); }
    // Input slots of the entry form (not owned, not copied).
    CEingabeInterface* feingabe_zusatz = nullptr;
    CEingabeInterface* feingabe_anlass = nullptr;
    CEingabeInterface* feingabe_anlass_edfs = nullptr;
    CEingabeInterface* feingabe_auswirkung = nullptr;
    CEingabeInterface* feingabe_fehlerart = nullptr;
    CEingabeInterface* feingabe_unterbrechung = nullptr;
    CEingabeInterface* feingabe_spannungseinbruch = nullptr;
    CEingabeInterface* feingabe_rueckwirkung = nullptr;
    CEingabeInterface* feingabe_hoehere_gewalt = nullptr;
    CEingabeInterface* feingabe_ereignisart = nullptr;
    CEingabeInterface* feingabe_einsatz = nullptr;

protected:
    void setze_plausi_zeichen(int position, bool aktiv);
    CStoerungsAnsicht* fansicht = nullptr;
    CStoerungsBeobachter* fbeobachter = nullptr;
    CListViewItemInterface* fbearbeiterform = nullptr;
public:

    // ---- interruption times and sums over the stages ----
    // Every figure takes a duration class (ist_dauerklasse) and a stage
    // selection: 0 every stage kind, 1 to 4 one kind (kind = fvutyp + 1,
    // fvutyp 4 also kind 4), 7, 8 and 9 kinds 1 and 2, 8 weighted by
    // gib_gewichtung; other selections take nothing. 99999999 marks a result
    // that cannot be determined; an empty stage list means the own stages.
    using Stufenliste = std::vector<CVersorgungsstufen*>;
    // Stage end to the next stage begin, for the gaps in which none of the
    // selected stages was interrupted.
    using Unterbrechungspausen = std::map<CZeitVDN, CZeitVDN>;
    static constexpr unsigned KEIN_GEBIET = 99999999;

    Unterbrechungspausen gib_unterbrechungspausen(int dauerklasse, int auswahl) const;
    // Earliest begin / latest end less the pauses; invalid when none.
    CZeitVDN gib_vu_beginn(int dauerklasse, int auswahl) const;
    CZeitVDN gib_vu_ende_netto(int dauerklasse, int auswahl) const;
    // Latest end, pauses not taken off; invalid when none.
    CZeitVDN gib_vu_ende(int dauerklasse, int auswahl) const;
    // Net interruption in seconds.
    unsigned gib_vu_gesamtdauer(int dauerklasse, int auswahl) const;
    // The same from begin and end of the caller's stages (kind 4 taken for
    // 7, 8 and 9); the pauses come from the own stages.
    unsigned gib_vu_gesamtdauer_liste(const Stufenliste& stufen, int dauerklasse, int auswahl) const;
    // The same with the pauses between the caller's stages only.
    unsigned gib_unterbrechungsdauer(const Stufenliste& stufen, int dauerklasse, int auswahl) const;
    // Span of the VDN-relevant stages of fvutyp 2; no pauses, no selection.
    unsigned gib_dauer_vutyp_2(int dauerklasse) const;
    // First selected begin to the last end of any stage.
    unsigned gib_gesamtspanne() const;
    CZeitVDN gib_letztes_vu_ende() const;
    bool ist_vu_ueber_3_minuten() const;
    bool hat_vutyp_1() const;
    bool hat_vdnrelevante_vu(const Stufenliste& stufen) const;

    // 1, except for selection 8: 0 or 0.5 by force majeure and cause.
    double gib_gewichtung(int auswahl) const;
    // Sum of one stage quantity (0 active power, 1 apparent power, 2
    // customers, 3 stations, 4 energy, 5 to 12 the customer classes) over
    // the selected stages: plain when gruppiert, else per interruption
    // period (overlapping stages count with their largest value).
    double gib_vu_summenwert(int menge, const Unterbrechungspausen& pausen, bool gruppiert, int dauerklasse,
                             int auswahl, const Stufenliste& stufen = {}, unsigned gebiet = KEIN_GEBIET) const;

    double gib_vu_wirkleistung(int dauerklasse, int auswahl) const;
    double gib_vu_summe(int dauerklasse, int auswahl, const Stufenliste& stufen = {}) const;
    // The kind split of the stage sums: the engine is asked per kind 1 to 3
    // (which carry no weight) instead of once with auswahl.
    bool teilt_vu_nach_arten(int auswahl, bool nur_mittelspannung = false) const;
    unsigned gib_vu_anzahl(int dauerklasse, int auswahl, const Stufenliste& stufen = {},
                           unsigned gebiet = KEIN_GEBIET) const;
    unsigned gib_vu_stationen(int dauerklasse, int auswahl) const;
    double gib_vu_energie(const Stufenliste& stufen, int dauerklasse, int auswahl) const;
    // Lost MW-, MVA-, customer- and station-minutes.
    double gib_vu_mwmin(int dauerklasse, int auswahl) const;
    double gib_vu_wert(int dauerklasse, int auswahl, const Stufenliste& stufen = {}) const;
    double gib_vu_wert_gefiltert(int dauerklasse, int auswahl, const Stufenliste& stufen = {},
                                 unsigned gebiet = KEIN_GEBIET) const;
    double gib_vu_stationenmin(int dauerklasse, int auswahl) const;
    // Minutes of customer class 5 to 12 (as gib_vu_summenwert).
    double gib_vu_kundengruppe_minuten(int gruppe, int dauerklasse, int auswahl,
                                       const Stufenliste& stufen = {}) const;
    // Affected network operators of the selected stages, joined by ";".
    CQString gib_vu_betroffene_nb(int dauerklasse, int auswahl, const Stufenliste& stufen = {}) const;
    // Unfiltered sums; stages of fvutyp 1 and values 0 are left out.
    double gib_wirkleistung_summe(const Stufenliste& stufen) const;
    double gib_scheinleistung_summe(const Stufenliste& stufen) const;
    unsigned gib_kunden_summe(const Stufenliste& stufen) const;
    unsigned gib_stationen_summe(const Stufenliste& stufen) const;
    // Lost network charges in Euro.
    double gib_netzentgeltverlust() const;

    // ---- change history and identity ----
    // Appends to the change history / to the recorded stage changes.
    void fuege_historie_hinzu(CHistorieEintrag eintrag) { fhistorie.push_back(std::move(eintrag)); }
    void merke_vu_aenderung(CHistorieEintrag eintrag) { fhistorie_vorgemerkt.push_back(std::move(eintrag)); }
    // Same fault for the import: key, begin, codes, texts and flags, fault
    // locations and stages; mit_erfassung also compares the first entry.
    bool ist_identisch(const CStoerung& other, bool mit_erfassung) const;

    // ---- exchange XML file of this fault (stoerung_xml.cpp) ----
    // The fault alone in a new file, with the stylesheet instruction when
    // the writer's report method allows one; kurz: the own format with the
    // short year and the station settings. 1; throws CQFehler (FATALER
    // FEHLER) when the file cannot be opened or written.
    int exportiere_stoerung_xml(const CQString& datei, const CQString& stylesheet, bool kurz);

    // ---- binary fault file (stoerung_binaer.cpp) ----
    // Reads one fault record of that file version (2 to 15) with its fault
    // locations and stages. A length, count or record that does not fit the
    // rest of the input throws CQFehler (EINGABEFEHLER).
    CStoerung(QDataStream& datei, unsigned version);
    // Appends the record in the current layout (little-endian). anonym: no
    // database id and users, the operator and network number of the
    // network's aggregate, laufnummer as fault number, 1 January of the
    // report year as begin, and one or two stages of the fault's stage sums
    // instead of its own stages.
    void schreibe_binaer(QDataStream& datei, bool anonym = false, unsigned laufnummer = 0) const;

    // ---- field helpers, related faults, orders and further queries ----
    // Write status and the program-wide read-only state; the fault
    // locations are told.
    void setze_schreibschutz(bool schreibgeschuetzt);
    bool hat_vu_mit_gemeindeschluessel(const CQString& text) const;
    std::vector<CVersorgungsstufen*> gib_vu_mit_gemeindeschluessel(const CQString& text) const;
    bool hat_vu_mit_uw(const CQString& text) const;
    bool hat_vu_mit_abgang(const CQString& text) const;
    bool hat_vu_mit_droenmel_station_text(const CQString& text) const;
    std::vector<CVersorgungsstufen*> gib_vu_mit_droenmel_station_text(const CQString& text) const;
    // False only for a medium-voltage fault starting with its stages none
    // of which has a municipality key.
    bool ist_gemeindeschluessel_angegeben() const;
    // Medium voltage: the first fault location has a substation text.
    bool hat_uwsw_angabe() const;
    // An unchanged value does nothing; else the full check runs unless
    // ohne_pruefung.
    void setze_murvask_eintreffen(const CZeitVDN& wert, bool ohne_pruefung);
    void setze_murvask_bekanntgabe(const CZeitVDN& wert, bool ohne_pruefung);
    void setze_murvask_cbekanntgabe(const int& wert, bool ohne_pruefung);
    // Through the announcement catalogue; 99999999 / empty when unknown.
    void setze_murvask_cbekanntgabe_text(const CQString& text);
    CQString gib_murvask_cbekanntgabe_text() const;
    // 11 coupling, 12 location, 13 earth duration, 14 wrong operation text.
    void setze_murvask_text(int nr, const CQString& text);
    // The first word alone when the VDN catalogue knows it, else the text;
    // the VDN check runs unless ohne_pruefung.
    void setze_hr_nb(const CQString& text, bool ohne_pruefung);
    CQString gib_hr_nb_text() const;
    static CQString gib_version_bin_stoe();

    bool ist_rueckwirkungsstoerung() const;
    bool hat_rueckwirkungscode(bool ab_2020) const;
    // Voltage group of the first feedback fault this fault caused (within
    // -3600..300 s of its begin), 99999999 for none; auswahl 99999999 any,
    // 10 low, 11 medium, 12 high, 13 extra-high voltage, else that group.
    int gib_rueckwirkung_spannungsgruppe(int auswahl) const;
    // The same over the given faults only (in their order), e.g. the
    // feedback faults of the list gathered once for a whole run.
    int gib_rueckwirkung_spannungsgruppe(int auswahl, const std::vector<CStoerung*>& kandidaten) const;
    bool hat_initiierende_stoerung() const;

    // Orders, protection operations and voltage dips: a new empty entry
    // owned by the fault, removal with destruction (CQFehler
    // PROGRAMMIERFEHLER for an entry not in the list), the n-th from 1 and
    // copies sorted by order number, protection number, begin time. An order counts
    // as released in status 2, 4, 6, 7 or 8; the order numbers offered for a
    // planned cause or cause 90 leave out kind "3" and unset numbers.
    CAuftrag* neuer_auftrag();
    CSchutz* neuer_schutz();
    CSpannungseinbruch* neuer_spgeinbruch();
    void entferne_auftrag(CAuftrag* auftrag);
    void entferne_schutz(CSchutz* schutz);
    void entferne_spgeinbruch(CSpannungseinbruch* einbruch);
    CAuftrag* gib_auftrag(int n) const;
    CSchutz* gib_schutz(int n) const;
    CSpannungseinbruch* gib_spgeinbruch(int n) const;
    std::vector<CAuftrag*> gib_auftraege_sortiert() const;
    std::vector<CSchutz*> gib_schutz_sortiert() const;
    std::vector<CSpannungseinbruch*> gib_spgeinbrueche_sortiert() const;
    bool hat_freigegebenen_auftrag() const;
    std::set<CQString> gib_auftragsnummern() const;

    bool ist_hoehere_gewalt_zulaessig() const;
    // Swaps the first location with the n-th; an n outside the list does
    // nothing.
    void setze_ersten_fehlerort(int n);
    int gib_anzahl_schaeden(const std::string& code, const int& baujahr) const;
    std::set<int> gib_schaden_baujahre(const std::string& code) const;
    // The id when 0 or more, else the data interface's, -99 without one.
    int gib_datenbank_id();

    // ---- supply-stage rules, feedback-fault merging, fault supplement ----
    // Stage grouping after reading: 2 grouped by stations (capture mode 2
    // or 3, overlapping stages, or at most one stage under the setting
    // "/Orvesta/Versorgungsmodus"), else 1.
    void bestimme_vu_gruppierung();
    // The stage types a fault may have, their labels and the numbered list.
    std::vector<int> gib_erlaubte_vutypen() const;
    QStringList gib_erlaubte_vutyp_texte() const;
    std::map<int, std::pair<int, CQString>> gib_erlaubte_vutyp_auswahl() const;
    // VDN-relevant stages of the class and selection (kind 4 included);
    // nur_stationen: each non-empty station text + identifier once.
    unsigned gib_anzahl_vu(int auswahl, int dauerklasse, bool nur_stationen) const;
    // Shortest / longest stage in seconds; 0 without stages.
    unsigned gib_min_vu_dauer() const;
    unsigned gib_min_vu_dauer(const Stufenliste& stufen) const;
    unsigned gib_max_vu_dauer() const;
    unsigned gib_max_vu_dauer(const Stufenliste& stufen) const;
    // Month of fta, 0 when it is invalid.
    int gib_monat_ta() const;
    // One or two stages and the first carries the lost amount of its level.
    bool ist_ausfallwert_gesetzt() const;
    bool hat_relevante_vu(int auswahl) const;
    bool hat_keine_stufe_lv_oder_wv() const;
    bool hat_kategorie_und_vu_zeiten() const;
    // Appends a rule message per duplicated pair of VDN-relevant stages;
    // true when there was one.
    bool pruefe_doppelte_vu(CQString& meldungen) const;

    // The faults a survey run reports to the regulator; a null set stands
    // for the faults' own flags (ist_eca_relevant).
    using Relevanzmenge = std::set<const CStoerung*>;
    static bool ist_eca_relevant(const CStoerung& st, const Relevanzmenge* relevant)
    {
        return relevant ? relevant->count(&st) > 0 : st.feca_relevant;
    }
    // Feedback faults of the year among the faults in memory (operator
    // empty: any; nur_ausgewaehlt: capture mode 2 or 3 and reported to the
    // regulator), ordered by voltage group, equal groups in list order.
    static std::vector<CStoerung*> gib_rueckwirkungsstoerungen_des_jahres(int jahr, const CQString& evunummer,
                                                                          bool nur_ausgewaehlt,
                                                                          const Relevanzmenge* relevant = nullptr);
    // Faults in memory that may have caused x (rueckwirkung: feedback
    // faults, else initiating ones), nearest begin first.
    static std::vector<CStoerung*> suche_kandidaten(const CStoerung& x, bool rueckwirkung, int jahr,
                                                    const CQString& evunummer,
                                                    const std::set<CStoerung*>& erledigt,
                                                    const Relevanzmenge* relevant = nullptr);
    static CStoerung* suche_initiierende_stoerung(const CStoerung& x, int jahr, const CQString& evunummer,
                                                  const std::set<CStoerung*>& erledigt,
                                                  const Relevanzmenge* relevant = nullptr);
    // One new record per initiating event for the regulator's report (the
    // caller owns them, each flagged relevant); consumed input faults go
    // into erledigt. The faults in memory are only read.
    static std::vector<CStoerung*> bilde_rueckwirkungsstoerungen(int jahr, const CQString& evunummer,
                                                                 CQString& fehlertext,
                                                                 std::set<CStoerung*>& erledigt,
                                                                 const Relevanzmenge* relevant = nullptr);
    // Appends copies of quelle's stages owned by ziel; mit_text sets their
    // station text to sttext (and hands over the ruled customer count of a
    // capture mode 2 or 3 source).
    static void kopiere_versorgungsstufen(CStoerung& ziel, const CStoerung& quelle, bool mit_text,
                                          const CQString& sttext);
    // Begin of the selected stages, else fta.
    CZeitVDN gib_unterbrechungsbeginn() const;

    // Takes over every attribute the other fault has and this one lacks
    // (or every one it has, with ueberschreiben); the other is unchanged.
    void ergaenze_stoerung(const CStoerung& other, const bool& ueberschreiben);
    // Supplement of each own fault location from the other's first one
    // (ergaenze_fehlerort of the location); none registered: the locations
    // stay as they are.
    using FFehlerortErgaenzung =
        std::function<void(CVDNFehlerort& ziel, const CVDNFehlerort& quelle, const bool& ueberschreiben)>;
    static void setze_fehlerort_ergaenzung(FFehlerortErgaenzung funktion);
    static bool ist_fehlerort_ergaenzung_gesetzt();

    // ---- additional checks ----
    // The VDN check with a scratch text; its result stored as status 1 or
    // 2 without telling anybody. Without a registered check nothing runs,
    // the status stays and the result is false.
    bool pruefe_vdn(bool mit_netzpruefung);
    // The first fault location has a feedback code (the set of 2020 from
    // report year 2020 on); false without fault locations.
    bool ist_erster_fehlerort_rueckwirkung() const;
    // BNetzA cause number, the first rule deciding: force majeure 804 (under
    // customer variant 1 only with the force-majeure code in use); planned
    // 805 for cause "G4", else 806; a feedback first fault location 803;
    // else by the cause entry: atmospheric 800, third parties 801,
    // feedback 803, otherwise 802.
    int gib_bna_anlass_nr() const;

    // scheme-B check
    // The first cause is a feedback cause (CA_StAnlass::ist_rueckwirkung);
    // false without a cause entry.
    bool ist_anlass_rueckwirkung() const;

    // ---- regulator survey ----
    // The stages of interruption n (from 1): the stages ordered by begin and
    // end, consecutive stages with equal begin and end forming one
    // interruption; empty when there is no interruption n.
    Stufenliste gib_unterbrechungsstufen(unsigned n) const;
    // Stored interrupted apparent power of the stages, stages of fvutyp 1,
    // values 0 and 99999999 left out; 99999999 when nothing was added.
    double gib_trafoleistung_summe(const Stufenliste& stufen) const;
    // Interrupted network users of customer class 5 to 12 (urban,
    // intermediate, rural, load profile, household, trade, agriculture,
    // other) over the stages, the count plus 0.1 truncated; 99999999 when
    // none is given or for another class.
    int32_t gib_unterbrochene_kunden(int klasse, int dauerklasse, int auswahl, const Stufenliste& stufen) const;
    bool hat_fehlerorte() const { return !ffehlerorte.empty(); }
    // The first fault location lies in the own network (kind 24).
    bool ist_erster_fehlerort_eigenes_netz() const;
    // Austrian scheme with a natural-catastrophe text (regional exceptional
    // event).
    bool ist_rae() const { return ist_erfassungsmodus_2_oder_3() && !fnaturkatastrophe.isEmpty(); }

    // ---- CSV export ----
    // The entered counts as stored (99999999 when none was entered).
    unsigned gib_anzahl_awe_eingabe() const { return fanzahl_awe; }
    unsigned gib_anzahl_ausloesungen_eingabe() const { return fanzahl_ausloesungen; }

    // ---- fault element "Stoerung" of the exchange XML (stoerung_xmlelement.cpp) ----
    // Writes the fault under the open "Stoerungsdaten" of the current writer:
    // own format (eigenformat) or FNN/VDN form, anonymised with laufnummer as
    // fault number. Elements stay open for the next fault or the final
    // close. True, also for a fault the form leaves out.
    bool schreibe_stoerung_xml(bool eigenformat, bool anonymisieren, unsigned laufnummer);
    // The form writes the fault: the own format always, the FNN/VDN form a
    // VDN-relevant fault (customer version 3 from 2005 on: not one without
    // effect and of fault type 10 to 13). Exporters count a fault only then.
    bool wird_xml_geschrieben(bool eigenformat) const;
    // The reduced element of a fault without network record (head,
    // remarks, message, documents), both forms.
    void schreibe_stoerung_xml_kurz();
    // Reported to the BNetzA: VDN-relevant, a net interruption of more than
    // three minutes (rounded) and a VDN-relevant stage of type 0 or 1.
    bool ist_bnarelevant() const;

protected:
    std::vector<int> fsmartmeter_vu_ids;
    std::vector<CVDNFehlerort*> ffehlerorte;
    std::vector<CVersorgungsstufen*> fversorgungsstufen;
    std::vector<CAuftrag*> fauftraege;
    std::vector<CSchutz*> fschutz;
    std::vector<CSpannungseinbruch*> fspannungseinbrueche;
    std::vector<CHistorieEintrag> fhistorie;
    std::vector<CHistorieEintrag> fhistorie_vorgemerkt;
    // Owned; created by every constructor.
    CA_StAnlass* fanlass1 = nullptr;
    std::array<CEingabeInterface*, ANZAHL_FORMULAR_LINKS> fformular_links{};
    std::map<int, bool> fpruefstatus_vek;
    std::pair<QStringList, QStringList> fdokumente;
    bool fdokumente_gelesen = false;
    CMeldung* fmeldung = nullptr;
    QPointer<QObject> fsendestatus_anzeige;
    CZeitVDN fte;
    bool ftexthg_mod = false;
    bool fb_delete = false;
    std::string fereignisart = "0";
    std::string feinsatz;
    std::string fanlass_edfs;
    CQString fbemerkung{QLatin1String("")};
    int fiddatenbank = -1;
    int fprotokollaktion = 99999999;
    unsigned fvu_gruppiert_nach_stationen = 1;
    CQString fkeine_plausi{QLatin1String("")};
    bool fdatengelesen = false;
    bool fschreibstatus = false;
    bool fschreibrechte = true;
    bool fvdnrelevant = true;
    bool fclosed = false;
    bool fstart_mit_VU = true;
    CZeitVDN fzeitletzteaenderung;
    CZeitVDN fzeitersteaenderung;
    CZeitVDN fzeitpruefung;
    CQString fuserletzteaenderung{QLatin1String("")};
    CQString fuserersteaenderung{QLatin1String("")};
    CQString fuserpruefung;
    CQString fverursacher{QLatin1String("")};
    QString fkommentar_ko;
    CQString fbemerkung2;
    CQString fbemerkung3;
    CQString fmorbrinleitung;
    CQString fmorbrinkeyleitung;
    CQString fsuldrakuw;
    CQString fsuldrakkeyuw;
    CQString fleitsystem;
    CQString fvadromitarbeiter;
    CQString fvadrofomess;
    CQString fvadrouebergriff;
    int fvadroideinsatz = -1;
    int fvadroidegebiet = -1;
    int fvadroidgservice = -1;
    bool fvadrol1 = false;
    bool fvadrol2 = false;
    bool fvadrol3 = false;
    bool fvadrom = false;
    bool fvadroaus = false;
    bool fvadrot1 = false;
    bool fvadrozwang = false;
    bool fvadroueber = false;
    double fvadroausfall = 99999999.0;
    bool fvadrousausl = false;
    bool fvadroerflprobesch = false;
    bool fvadrokutastung = false;
    bool fvadrodiffschutz = false;
    bool fvadrobuchholz = false;
    bool fvadrossschutz = false;
    bool fvadroueberstrtrafo = false;
    bool faggregateinsatz = false;
    CQString fmurvask_meldestelle;
    CQString fmurvask_kuppel;
    CQString fmurvask_ortung;
    CZeitVDN fmurvask_eintreffen;
    bool fmurvask_eintreffen_vor_vu = false;
    CZeitVDN fmurvask_bekanntgabe;
    int fmurvask_cbekanntgabe = 99999999;
    CQString fmurvask_erddauer;
    CSendestatusAnzeige* fstatusanzeige = nullptr;
    CQString fkokrs_nr{QLatin1String("")};
    CQString fkokrs_bez{QLatin1String("")};
    CQString fverantwortlicher_bez{QLatin1String("")};
    CQString fverantwortlicher_tel{QLatin1String("")};
    bool fschaltversager = false;
    int fmurvask_zwangslage = 99999999;
    int fmurvask_meldung = 99999999;
    int fmurvask_fehlbedienung_leitst = 99999999;
    int fmurvask_fehlbedienung_kunde = 99999999;
    CQString fmurvask_fehlbedienung_text;
    CZeitVDN fkm_vubeginn;
    CZeitVDN fkm_vuende1;
    CZeitVDN fkm_vuende2;
    CZeitVDN fkm_vuende3;
    CZeitVDN fkm_vuende;
    int fkm_vudauer = -1;
    CQString fdroenmel_betriebsstelle;
    CQString fhr_NB{QLatin1String("")};
    unsigned fanzahl_awe = 99999999;
    unsigned fanzahl_ausloesungen = 99999999;
    double ffortimpedanz = 99999999.0;
    double fausgef_zevav = 99999999.0;
    double fc40_dauer_e = 99999999.0;
    double fc40_dauer_de = 99999999.0;
    double fc40_zevav_de = 99999999.0;
    double fmoausgefmw = 99999999.0;
    CQString fmoart;
    CQString fmotext;
    CQString fmostatus;
    bool freduzierte_auswahlliste = false;
    CQString fnetzbereich;
    bool fhg_verwendet = true;
    int fpruefungstiefe = 0;
    bool feca_relevant = false;
    QString fzusatztext;

private:
    // gib_vu_summe, gib_vu_anzahl, gib_vu_stationen, gib_vu_wert and
    // gib_vu_gesamtdauer over the own stages.
    CVuSummenspeicher fvu_summen;

    void setze_kundenvorgaben();
    void loesche_unterdatensaetze();
    // The run of pruefe_plausibilitaet without the copy of its result.
    void fuehre_plausibilitaet_aus(CQString& meldungen, bool flag);
};

// Every fault held in memory, in the order added (not owned). Inside the
// server a destroyed fault leaves it.
std::vector<CStoerung*>& gib_alle_stoerungen();
// The feedback faults of the list, in list order.
std::vector<CStoerung*> gib_rueckwirkungsstoerungen();
// The first entry of that list numbered `nummer` that is not `ausser` and
// passes `passt`; null when none. The list is walked only when a live fault
// has that number.
CStoerung* finde_in_liste_mit_nummer(const QString& nummer, const CSt_base* ausser,
                                      const std::function<bool(const CStoerung&)>& passt);
// CSt_base::lese_vu_bei_bedarf of the record.
CQString lese_vu_bei_bedarf(CSt_base* stoerung);
// verknuepfe for every fault of the list, in list order.
void verknuepfe_alle_stoerungen();
