// Import of damages and their networks from the workbook "Schadendaten
// (*.xls)": the sheet "Netze" creates or updates the yearly network data
// records, the sheets "UW-SST", "NST", "KA" and "FL" create or update the
// loaded damages. Every value is taken from a fixed column; messages go to
// the damage module's log category.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <memory>
#include <set>
#include <vector>

class CGGDatensatz;
class CQExcel;
class CSchaden;
class QWidget;

class CSchadenExcelImport {
public:
    using CNetzListe = std::vector<std::shared_ptr<CGGDatensatz>>;
    // How a cell becomes an attribute.
    enum class EArt { text, ganz, dezimal, datum, code, hersteller };
    // A column of a sheet, the component columns of plant numbers, the
    // layout of a damage sheet.
    struct SSpalte;
    struct SKomponente;
    struct SBlatt;
    // How a cell text is looked up in a key catalogue.
    enum ESuchmodus { e_exakt = 0, e_blattpraefix = 1, e_ganzes_wort = 2 };

    // The connection is not owned; it holds the opened workbook.
    explicit CSchadenExcelImport(CQExcel& excel);

    // Header scan, years, networks, the marked damage sheets; the summary
    // text of the run (one line per step).
    CQString importiere();
    bool gib_fehler() const { return ffehler; }

    // The header scan: which damage sheets are marked ("Bearbeiter" in A1).
    void pruefe_koepfe();
    bool ist_markiert(const CQString& blatt) const;

    std::set<int> ermittle_erfassungsjahre();
    CNetzListe lese_netze(bool& fehler, const std::set<int>& jahre);
    int lese_schaeden_uw(bool& fehler, CNetzListe netze);
    int lese_schaeden_nst(bool& fehler, CNetzListe netze);
    int lese_schaeden_ka(bool& fehler, CNetzListe netze);
    int lese_schaeden_fl(bool& fehler, CNetzListe netze);
    // The common columns of one row; null when the row yields no damage,
    // weiter false at the end of the sheet.
    CSchaden* lese_schadenzeile(bool& weiter, bool& fehler, const CNetzListe& netze, int zeile,
                                const CQString& blatt);
    void lese_schadenblock(bool& fehler, int zeile, int spalte, CSchaden& schaden, const CQString& blatt);
    void lese_abschlussblock(bool& fehler, int zeile, int spalte, CSchaden& schaden, const CQString& blatt);
    void lese_datumszelle(bool& fehler, int zeile, int spalte, CSchaden& schaden, const CQString& blatt,
                          unsigned int id);
    void setze_kennziffer(bool& fehler, int zeile, int spalte, CSchaden& schaden, const CQString& blatt,
                          const CQString& katalog, unsigned int id, bool blattpraefix,
                          const CQString& gruppe = CQString());
    // The code, "LEER" for an empty cell, or empty when none was found.
    CQString lese_kennziffer(bool& fehler, int zeile, int spalte, const CQString& blatt, const CQString& katalog,
                             ESuchmodus modus, const CQString& gruppe = CQString());
    CQString suche_kennziffer(const CQString& text, bool& fehler, int zeile, int spalte, const CQString& blatt,
                              const CQString& katalog, ESuchmodus modus, const CQString& gruppe = CQString());

    // Voltage class of a rated voltage in kV (0 to 7).
    static unsigned int gib_spannungsgruppe(double kv);

private:
    CQString zelle(int zeile, int spalte);
    // Row 2 of the column, else row 1, else "???".
    CQString kopftext(int spalte);
    int lese_blatt(bool& fehler, const CNetzListe& netze, const SBlatt& blatt);
    void lese_spalten(bool& fehler, int zeile, CSchaden& schaden, const CQString& blatt,
                      const std::vector<SSpalte>& spalten);

    CQExcel& fexcel;
    bool ffehler = false;
    std::set<CQString> fmarkiert;
};

class CQStringSteuer;
// "/Privat/Dirs/ImpSchaden_xls": the workbook chosen last.
CQStringSteuer& gib_sv_privat_dirs_impschaden_xls();

// The command "Schadenimport aus Excel": asks for the workbook
// (remembered in "/Privat/Dirs/ImpSchaden_xls"), imports it with the wait
// cursor, rebuilds the damage tree and shows the summary.
void importiere_schaeden_excel(QWidget* eltern);
