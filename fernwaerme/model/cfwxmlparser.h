// The SAX handler that reads the district-heating exchange XML back:
// networks or faults with their comment, remark, message text and
// documents. Each record element makes a record in its collection, child
// elements fill the columns named like them, and at the record's end tag the
// key, the twins in memory and in the database decide whether it is taken.
// The reading itself is the sectors' (sektor/tsektorxmlleser.h); district
// heating gives its names, columns and records.
#pragma once

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "sektor/tsektorxmlleser.h"

#include "foundation/steuer/cqstring.h"

#include <vector>
#include <utility>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CQLogBase;

// What the reader asks of the district-heating database: whether a twin of
// a record is stored. Without one no record counts as stored.
class CFWXmlDatenbankPruefung {
public:
    virtual ~CFWXmlDatenbankPruefung();
    // fehler is set when the test itself failed.
    virtual bool istNetzVorhanden(const CFWNetz& netz, bool* fehler) = 0;
    virtual bool istStoerungVorhanden(const CFWStoerung& stoerung, bool* fehler) = 0;
};

// The district-heating kind of the sector reader.
struct SFWXmlArt {
    using Netz = CFWNetz;
    using Stoerung = CFWStoerung;
    using Netze = CFWNetze;
    using Schluessel = CFWSchluessel;
    using Pruefung = CFWXmlDatenbankPruefung;

    static constexpr const char* wurzel = "fernwaerme-daten";
    static constexpr const char* stoerungselement = "FernwaermeStoerung";
    static std::vector<const char*> zusatznamen() { return {"fax_energieaufsicht", "fax_dvgw"}; }

    static constexpr unsigned tabelle_netze = e_t_FWnetze;
    static constexpr unsigned tabelle_stoerungen = e_t_FWstoerungen;
    static constexpr unsigned netz_evunr = e_fn_s_evunr;
    static constexpr unsigned netz_netz_nr = e_fn_s_netz_nr;
    static constexpr unsigned netz_jahr = e_fn_i_jahr;
    static constexpr unsigned netz_id = e_fn_r_id;
    static constexpr unsigned netz_lock = e_fn_b_lock;
    static constexpr unsigned netz_kommentar = e_fn_x_kommentar;
    static constexpr unsigned netz_name = e_fn_s_netzname;
    static constexpr unsigned st_jahr = e_fs_i_jahr;
    static constexpr unsigned st_nummer = e_fs_s_nummer;
    static constexpr unsigned st_kommentar = e_fs_x_kommentar;
    static constexpr unsigned st_netzid = e_fs_g_netzid;
    static constexpr unsigned st_lock = e_fs_b_lock;
    static constexpr unsigned st_aktuellanwender = e_fs_s_aktuellanwender;
    static constexpr unsigned st_pstatus = e_fs_i_pstatus;

    static const CDBTabelle* tabelle(unsigned nummer);
    static void setze_gelesen(CFWNetz& netz, bool gelesen) { netz.setze_geladen(gelesen); }
    static void setze_gelesen(CFWStoerung& stoerung, bool gelesen) { stoerung.setze_geladen(gelesen); }
    // ende: the text of the end-tag reports (network number and name).
    static CQString text(const CFWNetz& netz, bool ende) { return netz.gib_text(ende ? 2 : 3); }
    static CQString text(const CFWStoerung& stoerung, bool) { return stoerung.gib_text(); }
    static void haenge_an(CFWStoerung* stoerung) { haenge_stoerung_an(stoerung); }
    static bool vorhanden(Pruefung& db, const CFWNetz& netz, bool* fehler) { return db.istNetzVorhanden(netz, fehler); }
    static bool vorhanden(Pruefung& db, const CFWStoerung& stoerung, bool* fehler)
    {
        return db.istStoerungVorhanden(stoerung, fehler);
    }
    static CQString dokumentpraefix(const CFWStoerung& stoerung) { return stoerung.gib_dokumentpraefix(); }
    static std::pair<QStringList, QStringList> dokumente(const CFWStoerung& stoerung);
    static void setze_dokumente(CFWStoerung& stoerung, const std::pair<QStringList, QStringList>& paar);
    // A taken record is marked as imported: status 5 for networks, 4 for faults.
    static void fertig(CFWNetz& netz) { netz.setze_pruefstatus(5, true); }
    static void fertig(CFWStoerung& stoerung) { stoerung.setze_pruefstatus(4, true); }
};

class CFWXmlParser : public TSektorXmlLeser<SFWXmlArt> {
public:
    // db may be null (not owned).
    explicit CFWXmlParser(CFWXmlDatenbankPruefung* db = nullptr) : TSektorXmlLeser<SFWXmlArt>(db) {}

    void setze_netzimport(bool netze) { setze_netzmodus(netze); }
    bool ist_netzimport() const { return ist_netzmodus(); }
    // The job's log window (class-wide; none: the program log only).
    static void setze_protokollfenster(CQLogBase* log) { setze_log(log); }
    static int gib_anzahl_gelesen() { return gib_anzahl_importiert(); }
    static int gib_anzahl_ueberlesen() { return gib_anzahl_nicht_importiert(); }

    QString errorString() const override { return QString(); }

    // Names (lower case) that draw a "Falscher Tag" warning in each mode.
    static bool istFalscherTagNetz(const QString& name) { return !ist_bekannt_netz(name); }
    static bool istFalscherTagStoerung(const QString& name) { return !ist_bekannt_stoerung(name); }
};

// Reads a network file or a fault file into the district-heating
// collections (the records are not stored): (read, skipped). log and db may
// be null.
std::pair<int, int> importiere_fw_netze_xml(const CQString& dateiname, CQLogBase* log,
                                            CFWXmlDatenbankPruefung* db);
std::pair<int, int> importiere_fw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CFWXmlDatenbankPruefung* db);

QT_WARNING_POP
