// What the evaluation objects of the sectors built on the sector template
// share on top of the evaluation base: the sector's column catalogue and
// table description behind the column and key-column texts, the titles of
// the check columns, the table's columns, the totals row, the result
// cells' texts, the search column, the start of the window and its method
// choice, the operator names, and a row's key columns and cells. The sector
// gives its differences (number, method names, description, tables,
// operator names) at construction.
#pragma once

#include "evaluations/cbasisauswertungen.h"
#include "foundation/steuer/cqstring.h"
#include "sektor/sektor_auswertungshilfen.h"

#include <cstdint>
#include <functional>

class CBasisAuswertungControl;
class CDBDatenstruktur;
class CDBTabelle;

struct SSektorAuswertungsart {
    // The framework's sector number (3 district heating, 4 sewage).
    int sparte = 0;
    std::function<CQString(int methode)> methodenname;
    std::function<CQString(int methode)> methodentyp;
    // The sector's table description; null without one.
    std::function<const CDBDatenstruktur*()> struktur;
    // The tables searched by method 0 (networks) and 1 (faults).
    unsigned int tabelle_netze = 0;
    unsigned int tabelle_stoerungen = 1;
    // The name of an operator number in the sector's operator list.
    CQString (*netzbetreibername)(const CQString& evu) = nullptr;
};

// The key cells of a result row (see CSektorAuswertungen::lies_zeilenkennung).
struct SSektorZeilenkennung {
    CQString evu;
    int jahr = 0;
    CQString netznr;
    CQString nummer;
};

class CSektorAuswertungen : public CBasisAuswertungen {
    Q_OBJECT
public:
    CSektorAuswertungen(QObject* parent, const CQString& name, const SSektorAuswertungsart& art);
    ~CSektorAuswertungen() override;

    // Info text of available column i from the sector catalogue; "???".
    CQString gib_ergebnisbedeutung(int i) override;
    // Own name when set, else the method's display name.
    CQString gib_auswertungsname() override;
    CQString gib_blattname() override;
    // Tag of available column i; "???" outside.
    CQString gib_ergebnisvariable(int i) override;
    // Label / format code of key column i ("???" / 0 outside).
    CQString gib_gruppierungsueberschrift(int i) override;
    int gib_gruppierungsformat(int i) override;
    void summiere_geaendert(bool b) override;
    // "Auswertung <name>".
    CQString gib_titel() override;
    // Key columns first, then the shown columns.
    void baue_spalten() override;
    CQString gib_auswertungstypname(int typ) override;
    // The table of the current method: networks for 0, faults for 1.
    CDBTabelle* gib_suchkatalog(int* schluessel) override;
    bool rechnet_lokal() const override { return true; }
    // Title of shown column i / of available column i; "???" outside.
    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // Connects the control's choice of a method to auswertung_slot.
    void registriere() override;
    // The names of gib_evu_menge's operators.
    QMap<CQString, CQString> gib_evu_liste() override;

    // The framework catalogue's title, else the sector's; for a check
    // column "<class>-Status".
    CQString gib_spaltentitel_zu(int kennung);
    CQString gib_pruefspaltentitel(int kennung);
    // Loads the sector's column catalogue; whether it was loaded.
    bool lade_sektorkatalog();
    // The text of a cell of the result window's table (or of fzellentext).
    CQString gib_zellentext(int zeile, int spalte);
    // First available column whose description (line breaks as blanks) is
    // text; 99999999 when none.
    int finde_suchspalte(const CQString& text);
    // Whether a setting with this id is chosen.
    bool ist_einstellung_gewaehlt(unsigned int kennung);
    // The key columns anew: the sequence column (with seq), then those of
    // the chosen variations. frei(kennung) frees the selection's field of
    // each, for the year variation also those of the key columns its choice
    // reaches (ueberschrift: the one-line headings, see
    // gib_sektor_jahresstufe).
    template <class Ueberschrift, class Frei>
    void baue_gruppierungen(bool seq, Ueberschrift ueberschrift, Frei frei)
    {
        loesche_zaehler();
        if (seq) fuege_gruppierung_ein(0, -1);
        for (int j = 0; j < num_of_variation; ++j) {
            if (!ist_variation_gewaehlt(j)) continue;
            const unsigned int kennung = gib_variationskennung(j);
            frei(static_cast<int>(kennung));
            if (kennung == 2) {
                const int gereicht[] = {1, 5, 4, 6};
                const int stufe = gib_sektor_jahresstufe(gib_variationswert(j), ueberschrift);
                for (int k = 0; k < stufe; ++k) frei(gereicht[k]);
            }
            fuege_gruppierung_ein(static_cast<int>(kennung), -1);
        }
    }
    // The key cells of result row zeile: operator (key column 1), year (2),
    // network number (5) and fault number (6); without such a column evu,
    // the evaluation's year or an empty text.
    SSektorZeilenkennung lies_zeilenkennung(int zeile, const CQString& evu);
    // The key cells of a row in value_vector: the sequence number (key
    // column 0, only with mit_seq), operator (1), year (2), network number
    // (5), fault number (6); weitere(column) appends the cell of any other
    // key column, if it has one.
    template <class Weitere>
    void fuege_kennungszellen_an(int64_t seq, const CQString& evu, int jahr, const CQString& netznr,
                                 const CQString& nummer, bool mit_seq, Weitere weitere)
    {
        for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
            switch (var_typ[i]) {
            case 0:
                if (mit_seq) value_vector.append(QString::number(seq));
                break;
            case 1: value_vector.append(QString(evu)); break;
            case 2: value_vector.append(jahr); break;
            case 5: value_vector.append(QString(netznr)); break;
            case 6: value_vector.append(QString(nummer)); break;
            default: weitere(var_typ[i]); break;
            }
        }
    }

    // Id of the first check column (5001 + plausibility class).
    int erste_pruefspalte = 5001;
    // The cell text of a result row (tests hand in theirs); null: the
    // result window's table.
    std::function<CQString(int zeile, int spalte)> fzellentext;

public slots:
    // Switches the window to the evaluation of a method; nothing here.
    virtual void auswertung_slot(int methode);

protected:
    const CDBDatenstruktur* gib_struktur() const;
    // Names and shows the control made for this object, connects its choice
    // of a method and chooses method 0; false when the window does not start.
    bool starte_sektorsteuerung(CBasisAuswertungControl* control, const QString& name);

    SSektorAuswertungsart fart;
};
