// The SAX handler that reads the sewage exchange XML back: networks or faults
// with their remark, message text and documents. Each record element makes a
// record in its collection, child elements fill the columns named like them
// (compared in lower case), and at the record's end tag the key, the twins
// in memory and in the database decide whether it is taken. The reading
// itself is the sectors' (sektor/tsektorxmlleser.h); sewage gives its names,
// columns and records.
#pragma once

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "sektor/tsektorxmlleser.h"

#include "foundation/steuer/cqstring.h"

#include <vector>
#include <utility>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CQLogBase;

// What the reader asks of the sewage database: whether a twin of a record
// is stored. Without one no record counts as stored.
class CAWXmlDatenbankPruefung {
public:
    virtual ~CAWXmlDatenbankPruefung();
    // fehler is set when the test itself failed.
    virtual bool ist_netz_vorhanden(const CAWNetz& netz, bool* fehler) = 0;
    virtual bool ist_stoerung_vorhanden(const CAWStoerung& stoerung, bool* fehler) = 0;
};

// The sewage kind of the sector reader.
struct SAWXmlArt {
    using Netz = CAWNetz;
    using Stoerung = CAWStoerung;
    using Netze = CAWNetze;
    using Schluessel = CAWSchluessel;
    using Pruefung = CAWXmlDatenbankPruefung;

    static constexpr const char* wurzel = "abwasser-daten";
    static constexpr const char* stoerungselement = "AbwasserStoerung";
    static std::vector<const char*> zusatznamen() { return {}; }

    static constexpr unsigned tabelle_netze = e_t_AWnetze;
    static constexpr unsigned tabelle_stoerungen = e_t_AWstoerungen;
    static constexpr unsigned netz_evunr = e_an_s_evunr;
    static constexpr unsigned netz_netz_nr = e_an_s_netz_nr;
    static constexpr unsigned netz_jahr = e_an_i_jahr;
    static constexpr unsigned netz_id = e_an_r_id;
    static constexpr unsigned netz_lock = e_an_b_lock;
    static constexpr unsigned netz_kommentar = e_an_x_kommentar;
    static constexpr unsigned netz_name = e_an_s_netzname;
    static constexpr unsigned st_jahr = e_as_i_jahr;
    static constexpr unsigned st_nummer = e_as_s_nummer;
    static constexpr unsigned st_kommentar = e_as_x_kommentar;
    static constexpr unsigned st_netzid = e_as_g_netzid;
    static constexpr unsigned st_lock = e_as_b_lock;
    static constexpr unsigned st_aktuellanwender = e_as_s_aktuellanwender;
    static constexpr unsigned st_pstatus = e_as_i_pstatus;

    static const CDBTabelle* tabelle(unsigned nummer);
    static void setze_gelesen(CAWNetz& netz, bool gelesen) { netz.setze_daten_gelesen(gelesen); }
    static void setze_gelesen(CAWStoerung& stoerung, bool gelesen) { stoerung.setze_daten_gelesen(gelesen); }
    static CQString text(const CAWNetz& netz, bool) { return netz.gib_anzeigetext(3); }
    static CQString text(const CAWStoerung& stoerung, bool) { return stoerung.gib_name(); }
    static void haenge_an(CAWStoerung* stoerung) { CAWStoerung::fuege_stoerung_an(stoerung); }
    static bool vorhanden(Pruefung& db, const CAWNetz& netz, bool* fehler) { return db.ist_netz_vorhanden(netz, fehler); }
    static bool vorhanden(Pruefung& db, const CAWStoerung& stoerung, bool* fehler)
    {
        return db.ist_stoerung_vorhanden(stoerung, fehler);
    }
    static CQString dokumentpraefix(const CAWStoerung& stoerung) { return stoerung.gib_dokumentname(); }
    static std::pair<QStringList, QStringList> dokumente(const CAWStoerung& stoerung);
    static void setze_dokumente(CAWStoerung& stoerung, const std::pair<QStringList, QStringList>& paar);
    static void fertig(CAWNetz&) {}
    static void fertig(CAWStoerung&) {}
};

class CAWXmlParser : public TSektorXmlLeser<SAWXmlArt> {
public:
    // db may be null (not owned).
    explicit CAWXmlParser(CAWXmlDatenbankPruefung* db = nullptr) : TSektorXmlLeser<SAWXmlArt>(db) {}
};

// Reads a network file or a fault file into the sewage collections (the
// records are not stored); (taken, rejected). log may be null.
// db may be null (no database test).
std::pair<int, int> importiere_aw_netze_xml(const CQString& dateiname, CQLogBase* log,
                                            CAWXmlDatenbankPruefung* db);
std::pair<int, int> importiere_aw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CAWXmlDatenbankPruefung* db);

QT_WARNING_POP
