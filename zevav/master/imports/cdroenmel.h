// Customer version 3: pick lists from the customer's network tables
// droenmel_sa, droenmel_stat and droenmel_ltg in the electricity database,
// the two combo-box helpers, and the split of a station chain into fault
// locations. Values are bound; a failed query is reported (class
// "Cdroenmel") and the lookup returns what it has.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CComboBox;
class CSqlFelder;
class CStoerung;
class CXmlSchreiber;

class Cdroenmel : public CObjekt {
public:
    ORV_KLASSE

    Cdroenmel() = default;
    ~Cdroenmel() override;
    void ausgabe(std::ostream& os) const override;

    // Voltage group 1 to 7: "10kV" to "380kV"; any other the empty text.
    static CQString gib_spgebene(int spgruppe);

    // The distinct trimmed non-empty values of the first column, ascending
    // (case-sensitive), after an empty entry when leer_zuerst.
    static QStringList gib_liste3(const CQString& sql, const CSqlFelder& werte, const CQString& tabelle,
                                  bool leer_zuerst);
    // The query yields a row; false after a failure.
    static bool ist_vorhanden(const CQString& sql, const CSqlFelder& werte, const CQString& tabelle);

    // Substations of the level, without their prefix "UA ".
    static QStringList gib_umspannanlagen(const CQString& spgebene);
    static QStringList gib_umspannanlagen(int spgruppe);
    // Feeders of the substation (with prefix) that belong to no switching
    // station.
    static QStringList gib_abgaenge_umspannanlage(const CQString& spgebene, const CQString& uw);
    static QStringList gib_abgaenge_umspannanlage(int spgruppe, const CQString& uw);
    static QStringList gib_schaltstationen(const CQString& spgebene, const CQString& uw);
    static QStringList gib_schaltstationen(int spgruppe, const CQString& uw);
    static QStringList gib_abgaenge_schaltstation(const CQString& spgebene, const CQString& schaltstation);
    static QStringList gib_abgaenge_schaltstation(int spgruppe, const CQString& schaltstation);
    static QStringList gib_stationen(const CQString& uw);
    // The SAP number of the station; empty when there is none.
    static CQString gib_SAPNr_stat(const CQString& station);
    // Line groups of the substation; of the whole table for an empty name.
    // No empty entry.
    static QStringList gib_leitungsgruppen_umspannanlage(const CQString& uw);
    static bool ist_umspannanlage(const CQString& spgebene, const CQString& name);
    static bool ist_umspannanlage(int spgruppe, const CQString& name);
    static bool ist_schaltstation(const CQString& spgebene, const CQString& name);
    static bool ist_schaltstation(int spgruppe, const CQString& name);
    static QStringList gib_leitungsgruppen(const CQString& spgebene);
    static QStringList gib_leitungsgruppen(int spgruppe);
    // Lines of the line group that belong to no substation.
    static QStringList gib_leitungen(const CQString& spgebene, const CQString& gruppe);
    static QStringList gib_leitungen(int spgruppe, const CQString& gruppe);
    // Substations of the line group; no empty entry.
    static QStringList gib_umspannanlagen_leitungsgruppe(const CQString& spgebene, const CQString& gruppe);
    static QStringList gib_umspannanlagen_leitungsgruppe(int spgruppe, const CQString& gruppe);
    static bool ist_leitungsgruppe(const CQString& spgebene, const CQString& name);
    static bool ist_leitungsgruppe(int spgruppe, const CQString& name);
    static bool ist_umspannanlage_leitung(const CQString& spgebene, const CQString& name);
    static bool ist_umspannanlage_leitung(int spgruppe, const CQString& name);

    // Clears the box when leeren, adds the list, adds a missing non-empty
    // current text at the end when ergaenzen, then shows the current text.
    static void fuelle_combobox(CComboBox* box, const QStringList& liste, const CQString& aktuell,
                                bool ergaenzen, bool leeren);
    // No entries, the empty text shown.
    static void leere_combobox(CComboBox* box);

    // The station chain of the first fault location (more than three names
    // in fbetriebsmittelname, the SAP numbers in fbetriebsmittelkenn) cut
    // into sections of two (the first of three when the count is odd); each
    // further section becomes a new fault location with the first one's
    // code and outage type.
    static void teile_fehlerorte(CStoerung& stoerung);

    // The line belongs to the neighbouring operator 7332.
    static bool ist_dulvem_netz(const CQString& leitung);
    // A high-voltage fault of operator 7332 or on one of its lines.
    static bool betrifft_dulvem_netz(const CStoerung& stoerung);
    // The places of the supply stages (station text without a trailing
    // time of day), each once, ascending, joined with ", ".
    static CQString gib_vu_orte(const CStoerung& stoerung);
    // The equipment names of the fault locations, each once, joined with "; ".
    static CQString gib_betriebsmittelnamen(const CStoerung& stoerung);

    // Fault XML extras: interruption groups, totals and places inside the
    // open "Versorgungsunterbrechungen"; pairs of line sections inside the
    // open "Fehlerorte_Stoerungsverlauf".
    static void schreibe_vu_xml(const CStoerung& stoerung, CXmlSchreiber& schreiber);
    static void schreibe_fe_xml(const CStoerung& stoerung, CXmlSchreiber& schreiber);
};
