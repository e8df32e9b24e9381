// Customer version 24: the GIS exchange tables (ORVESTA_*) in the
// electricity database. Class-level lookups; list queries leave their
// result in class-level lists that the caller reads right after the call.
// Every text value is bound; a failed query is reported (class
// "CHUVANTO_fe") and the operation returns its failure result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/stoerung_nd.h"
#include "zevav/model/cschluessel.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

#include <cstdint>
#include <vector>

class CFe_base;
class CQTableView;
class QComboBox;
class CSt_base;
struct CSmartMeterVUSatz;

class CHUVANTO_fe : public CObjekt {
public:
    ORV_KLASSE

    CHUVANTO_fe() = default;
    ~CHUVANTO_fe() override;
    void ausgabe(std::ostream& os) const override;

    // Network districts, once per run: true at once while the list holds
    // entries; a failed read leaves it empty, so the next call reads again.
    static bool lese_bezirke();
    static const QStringList& gib_bezirksliste();
    // Municipalities of the district (all for an empty text).
    static bool lese_gemeinden(const CQString& bezirk);
    static const QStringList& gib_gemeindeliste();
    // Supply areas, once per run.
    static bool lese_versorgungsbereiche();
    static const QStringList& gib_versorgungsbereichsliste();
    // Circuits of the supply area at the voltage level (compared as text
    // with xu); an empty area gives only the empty entry.
    static bool lese_stromkreise(const CQString& versorgungsbereich, unsigned spannungsebene);
    static const QStringList& gib_stromkreisliste();
    // Network district and municipality of the operation place (its GIS
    // feature id as decimal text): a station, else a distribution box; both
    // empty when neither knows it or the text is no number.
    static QPair<CQString, CQString> gib_netzbezirk_netzgemeinde(const CQString& einsatzort_id);
    // Supply area and circuit of the feeder; both empty when there is none.
    static QPair<CQString, CQString> gib_versorgungsbereich(unsigned abgang_id);

    // Network district of the station with the GIS id (empty when none);
    // the last id with a non-empty district is answered from memory.
    static CQString gib_bezirk(int g3e_fid);
    // The municipality table into the view (emptied first): number (three
    // digits at least), name, district; all rows for an empty filter, those
    // numbered below 10 for "-1", else those of the district. False after a
    // failure.
    static bool gib_gemeinden(const CQString& filter, CQTableView* ansicht);

    // Municipalities of the stored fault in the order read: with a view one
    // row each (the result empty), else joined with ", ".
    static CQString gib_stoerungsgemeinden(unsigned stoerung_id, CQTableView* ansicht = nullptr);
    // The fault has a municipality with the id.
    static bool exist_stoerungsgemeinde(unsigned stoerung_id, unsigned gemeinde_vid);
    // Adds the municipality (a view row and a stored row) unless the fault
    // has one of that name; nothing when that check fails.
    static void ergaenze_stoerungsgemeinde(unsigned stoerung_id, CQTableView* ansicht, unsigned gemeinde_vid,
                                           const CQString& gemeinde, const CQString& bezirk);
    // Removes the fault's municipality of that name, all for an empty name.
    static void entferne_stoerungsgemeinde(unsigned stoerung_id, const CQString& gemeinde);
    static void entferne_alle_stoerungsgemeinden(int stoerung_id);

    // The GIS element type code of the fault location.
    static int gib_fe_typ(const CFe_base& fehlerort);
    // List form: the elements of the type in the area (bezirk: district and
    // municipality, else supply area and circuit), narrowed by the number
    // pattern; one line per element, each value followed by a tab. False
    // without a second area text (list unchanged) or after a failure.
    static bool lese_foelemente(const CSt_base& stoerung, int typ, const CQString& bereich1,
                                const CQString& bereich2, const CQString& muster, bool bezirk);
    // Existence form: the element number exists in the area (art 0:
    // district, else supply area).
    static bool lese_foelemente(int typ, const CQString& bereich, const CQString& nummer, int art);
    static const QStringList& gib_foelementliste();
    // The control system's outage protocol (ORVESTA_VU_NLS) into the same
    // list: one line per row, the values joined by tabs, begin and end as
    // "dd.MM.yyyy hh:mm:ss".
    static bool lese_vu_nls();
    // Spans (from mast, to mast) and masts of the line, in the order read.
    static bool lese_spannfelder(const CQString& leitung);
    static const QList<QPair<int, int>>& gib_spannfelder();
    static bool lese_maste(const CQString& leitung);
    static const QList<int>& gib_maste();

    // Empties every list (a new electricity database).
    static void vergiss_listen();

    // Fills the box (emptied first when leeren) with the entries in order,
    // each with empty item data; when ergaenzen and no entry equals the
    // current text, the current text follows as a last item. Then the first
    // item with exactly the current text becomes current; without one an
    // editable box shows it as edit text and a fixed box renames its
    // current item.
    static void fuelle_combobox(QComboBox* box, const std::vector<CQString>& liste, const CQString& aktuell,
                                bool ergaenzen, bool leeren);
    // Commissioning year and type of the line section; (0, "") when none.
    static QPair<int, CQString> gib_kabeldaten(unsigned g3e_fid);

    // Job-order reasons of the voltage group: art 1 the single reason
    // "Ereignisvorfall", art 0 none, any other art the table's reasons of
    // the group (without "Ereignisvorfall") in the order read; empty after a
    // failure. The list lives until the next call.
    static const QStringList& lese_auftragsgruende(unsigned spannungsgruppe, int art);

    // Place-of-work elements of the kind (1 to 4 stations by art, 5 masts,
    // 7 distributors, 8 house connections, any other switchgear) in the
    // area into the element list: one line per element, the values
    // tab-separated (eight-column lines end with a tab). False without a
    // second area text (list unchanged) or after a failure.
    static bool lese_fonummern(const CSt_base& stoerung, int art, const CQString& bereich1, const CQString& bereich2,
                               bool bezirk);

    // Faults not yet documented: year 0 any year, an empty network number
    // any network, with mehr_als_ein_kunde only those with more than one
    // customer; in the order read.
    static std::vector<CStoerungNDSatz> gib_stoerungenND(unsigned jahr, CQString netz_nr, bool mehr_als_ein_kunde);
    // The table's years that are selectable report years.
    static std::vector<CQString> gib_JahreND();
    // The table's distinct network keys; a row whose voltage-group code is
    // none is left out (logged).
    static std::vector<CSchluessel> gib_NetzeND();

    // Smart-meter interruptions (UX_VERSORGU_SM) through the electricity
    // layer's reader. Fault id all ones: those of the id list ("7, 9");
    // 0: the unassigned ones of the year, within the window when both window
    // dates differ from the year-only date 0 (no window); any other: those
    // of the fault.
    static std::vector<CSmartMeterVUSatz> gib_stoerungenND(uint32_t stoerung_id, unsigned jahr, CZeitVDN von,
                                                           CZeitVDN bis, QByteArray liste);
    // Earliest begin, latest end and number of distinct business partners
    // of the fault's interruptions (all ones: of the id list).
    static CZeitVDN gib_SmartMeterVUBeginn(uint32_t stoerung_id, QByteArray liste);
    static CZeitVDN gib_SmartMeterVUEnde(uint32_t stoerung_id, QByteArray liste);
    static int gib_SmartMeterVUSumLV(uint32_t stoerung_id, QByteArray liste);
    // Assigns the interruption to the fault; a failure is also shown to
    // the user.
    static bool schreibe_SmartMeterVUId(uint32_t smvuid, uint32_t stoerung_id);
    // Releases the fault's interruption, all of them for an id of 0 or
    // less; a failure is only logged.
    static bool entferne_SmartMeterVUId(int smvuid, uint32_t stoerung_id);
    // The place of a GIS element for a job order.
    struct SOrt {
        CQString art;  // place-of-work kind code "1" to "7", or empty
        CQString versorgungsbereich, stromkreis, netzbezirk, netzgemeinde;
        int g3e_fno = 0;
    };
    // The station (kind by its art) or distribution cabinet (always "7")
    // with the feature id; false (all empty, number 0) when there is none or
    // the query failed.
    static bool ermittle_info_station(int g3e_fid, SOrt& ort);
    static bool ermittle_info_verteiler(int g3e_fid, SOrt& ort);
};
