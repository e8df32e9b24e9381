// The Austrian regulator's survey of supply interruptions (E-Control,
// "VUV"): one row per interruption of the faults an operator reports for a
// year, the structure totals of its networks, and the survey workbook made
// from the regulator's template.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CGGDatensatz;
class CQExcel;
class CStoerung;
class QSettings;

// One survey row; 99999999 marks a value that is not given.
struct CECG_VUZeile {
    CSchluessel fschluessel;
    CQString fo{""};
    CQString fanmerkung{""};
    CQString fnetzbetreiber{""};
    CZeitVDN fbeginn;
    double fdauer = 0.0;
    double ftrafoleistung = 99999999.0;
    int32_t fanzahl_stationen = 99999999;
    int32_t fanzahl_netzbenutzer = 99999999;
    int32_t fkunden_staedtisch = 99999999;
    int32_t fkunden_intermediaer = 99999999;
    int32_t fkunden_laendlich = 99999999;
    int32_t fkunden_lastgang = 99999999;
    int32_t fkunden_haushalt = 99999999;
    int32_t fkunden_gewerbe = 99999999;
    int32_t fkunden_landwirtschaft = 99999999;
    int32_t fkunden_sonstige = 99999999;
    // 0 generation, 1 customer installation, 2 own network, 3 foreign network.
    int32_t fherkunft = 99999999;
    int32_t fherkunft_spannungsgruppe = 99999999;
    bool fart700 = false;
    bool fart701 = false;
    bool feinvernehmlich = false;
    bool fart702 = false;
    bool fart703 = false;
    bool fart704 = false;
    bool fart705 = false;
};

// Order of the rows: begin time, then voltage group.
struct CECG_Sortierschluessel {
    CZeitVDN beginn;
    int spgruppe = 0;
    bool operator<(const CECG_Sortierschluessel& andere) const;
};

// The rows are owned by whoever takes the list.
using CECG_Zeilen = std::vector<CECG_VUZeile*>;
// Equal keys keep the order of insertion.
using CECG_Zeilenliste = std::multimap<CECG_Sortierschluessel, CECG_VUZeile*>;

// Structure totals of an operator and year.
struct CECG_Strukturdaten {
    int32_t fnetzbenutzer_hs = 0;
    int32_t fnetzbenutzer_ms = 0;
    int32_t fnetzbenutzer_ns = 0;
    int32_t fumspannwerke_hoes_hs = 0;
    int32_t fumspannwerke_hs_ms = 0;
    int32_t fumspannwerke_hs_ns = 0;
    int32_t fumspannstationen_ms_ms = 0;
    int32_t ftrafostationen_ms_ns = 0;
    double fenergie_hoes = 0.0;
    double fenergie_hs = 0.0;
    double fenergie_ms = 0.0;
    double fenergie_ns = 0.0;
    // MVA: 380->220, 380->110, 220->110, 110->60, 110->30, 110->20, 110->10,
    // 60->30, 60->20, 60->10, 30->20, 30->10, 30->0.4, 20->10, 20->0.4,
    // 10->0.4 kV.
    double fumspannung[16] = {};
    // MVA at 380, 220, 110, 60, 30, 20, 10 kV.
    double fleistung_netzbenutzer[7] = {};
    // Index usage component * 3 + regional class.
    std::vector<int32_t> fkomponenten_hs;
    std::vector<int32_t> fkomponenten_ms;
    std::vector<int32_t> fkomponenten_ns;
};

// Totals of an operator's Austrian medium-voltage networks of a year.
struct CECG_Netzsummen {
    int32_t fnetzbenutzer = 0;
    int32_t fstationen = 0;
    // MVA per medium-voltage group 1 to 3 (index group - 1): network
    // transformers and customer transformers; together the group's rated
    // transformer power.
    double fleistung_netztrafos[3] = {};
    double fleistung_kundentrafos[3] = {};
    // Rated power of group 1 to 3, of all three for level 11; 99999999 for
    // any other code.
    double gib_leistung(int spgruppe) const;
};

// The layout settings of the survey template in the configuration file.
namespace vuv_layout {
extern const char* const VERSION_ZEILE;          // "VUV/Version/Zeile"
extern const char* const VERSION_SPALTE;         // "VUV/Version/Spalte"
extern const char* const VERSION_STRING;         // "VUV/Version/String"
extern const char* const ERHEBUNGSBLATT;         // "VUV/Erhebungsblatt/Name"
extern const char* const STRUKTURBLATT;          // "VUV/Strukturblatt/Name"
extern const char* const ERKLAERUNGBLATT;        // "VUV/Erklaerungblatt/Name"
extern const char* const KENNZAHLENBLATT;        // "VUV/Kennzahlenblatt/Name"
extern const char* const STARTZEILE;             // "VUV/Erhebungsblatt/Startzeile"
extern const char* const ENDZEILE;               // "VUV/Erhebungsblatt/Endzeile"
extern const char* const ZELZEILE;               // "VUV/Erhebungsblatt/ZELzeile"
}  // namespace vuv_layout

class CECG_Export : public CObjekt {
public:
    ORV_KLASSE

    CECG_Export() = default;
    ~CECG_Export() override = default;
    void ausgabe(std::ostream&) const override {}

    // ---- survey rows ----
    // 700 natural catastrophe, 701 planned, 702 atmospheric, 703 external
    // influence, 704 auxiliary equipment, no recognisable cause, switching
    // (24, 25), maloperation or overload (33), 705 repercussion; 99999999
    // for none or a null fault.
    int gib_unterbrechungsart(const CStoerung* stoerung) const;
    // "Versorgungsausfall aus NS/MS/HS/HÖSP" of a voltage group (MS only
    // with mit_ms), translated; empty for other groups.
    static CQString gib_versorgungsausfall_text(int spgruppe, bool mit_ms);
    // New rows of the fault's interruptions that count for the regulator;
    // none unless its survey flag (ist_eca_relevant) is set.
    CECG_Zeilen gib_unterbrechungen(const CStoerung& stoerung) const;
    // The rows of the operator's Austrian networks of the year; nur_rae:
    // regional exceptional events only. One run of this object: its report
    // text is cleared first (repercussion errors are appended to it) and
    // the faults it takes as relevant are marked in the run, not on the
    // faults, which are only read (runs of other objects may go on side by
    // side).
    CECG_Zeilenliste gib_unterbrechungsliste(unsigned jahr, const CQString& evunummer, bool nur_rae);
    // The survey report text of this object's last run.
    const CQString& gib_vuv_bericht() const { return fbericht; }
    // The last run of this object took the fault as relevant.
    bool ist_eca_relevant(const CStoerung& stoerung) const { return frelevant.count(&stoerung) > 0; }

    // ---- structure totals ----
    CECG_Strukturdaten gib_strukturdaten(unsigned jahr, const CQString& evunummer) const;
    CECG_Netzsummen gib_netzsummen(unsigned jahr, const CQString& evunummer) const;
    // Adds the network's components (set entries) into the level's vector
    // of 15; the network's component total, or 99999999 when its stored
    // vector does not have 15 entries.
    int32_t addiere_komponenten(std::vector<int32_t>& ebene, const CGGDatensatz& netz) const;

    // ---- survey workbook ----
    // Fills a new workbook from the template (a path, or a file name looked
    // up in the installation folders) for the operator and year and saves it
    // under datei, through a temporary file renamed only on success. The
    // report text; empty when nothing is to be reported. Not reentrant.
    CQString erzeuge_vuv_exceldatei(const CQString& vorlage, const CQString& datei, unsigned jahr,
                                    const CQString& evunummer, const CQString& ecg_nummer,
                                    QSettings* einstellungen, bool nur_rae);
    // Writes the survey lines into the selected survey sheet; the survey
    // report text.
    CQString schreibe_erhebungsblatt(unsigned jahr, const CQString& evunummer, bool nur_rae);
    // Writes a count above 0 that is not 99999999.
    void setze_anzahl(int zeile, int spalte, int32_t anzahl);
    static CQString gib_programmkennung();

private:
    void schreibe_strukturblatt(unsigned jahr, const CQString& evunummer);
    void schreibe_zeile(const CECG_VUZeile& zeile);
    // The rows of a fault taken as relevant.
    CECG_Zeilen bilde_zeilen(const CStoerung& stoerung) const;

    // State of the last survey run.
    CQString fbericht{""};
    std::set<const CStoerung*> frelevant;
};
