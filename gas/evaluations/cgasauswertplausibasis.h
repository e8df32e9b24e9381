// What the gas plausibility evaluations share: one row per finding of a
// record's checks, the catalogue columns below fspalten_basis and the
// status columns of the check classes from it on, their headings, kinds and
// tags, and the row delivery over fzellen.
#pragma once

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/evaluations/cgasauswertungen.h"

#include <QStringList>

#include <functional>

#include <vector>

class CGasAuswertPlausiBasis : public CGasAuswertungen, public CGasAuswertListenaktionen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int SPALTEN_BASIS = 5001;

    CGasAuswertPlausiBasis(QObject* parent, const CQString& name);
    ~CGasAuswertPlausiBasis() override;

    // Headings: the heading file first, then the catalogue, then
    // "<class name>-Status"; "???" out of range.
    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // Catalogue kind; -1 (text) for status columns; 0 out of range.
    int gib_aktives_format(int i) override;
    // Catalogue tag; empty for status columns; "???" out of range.
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool gib_exportmerker() override { return false; }
    bool mit_maske() override { return true; }

    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // "<class name>-Status" of a status column id.
    CQString gib_zusatzspalten_ueberschrift(int spalten_id);

    // 0, then the classes of the setting, each once.
    static std::vector<int> gib_aktive_regelwerke();
    // A class with a status column: not 5 nor 99999999, in the Austrian
    // variant not 0 nor 4.
    static bool ist_regelwerk_angeboten(int regelwerk);
    // The findings of a check text: one trailing "\n\n" (four characters)
    // dropped, the others line breaks, split at line breaks, empty pieces
    // dropped.
    static QStringList zerlege_befunde(QString text);

    int fspalten_basis = SPALTEN_BASIS;

protected:
    // The catalogue becomes the offered columns (with the active rule
    // sets' status columns when mit_status) and the default shown ones.
    void uebernimm_spalten(const std::vector<int>& ids, const std::vector<int>& gezeigt, bool mit_status);
    // The variations year, operator, net number (initial state, marked),
    // pressure stage, fault number as the evaluation offers them.
    struct SVariation {
        int id;
        bool aktiv;
        bool markiert;
    };
    void baue_variationen(const std::vector<SVariation>& variationen);
    // The common start of a run: sums off, template, operator key column
    // when all operators are chosen without "Netzbetreiber", columns, no rows.
    void starte_lauf(bool mit_betreiberspalte);
    // The shown column ids in shown order.
    std::vector<int> gib_gezeigte_spalten();
    // A row per finding under k, each with the running number as it stands
    // after its cells, unless that key is taken. Cells of a negative kind
    // start as the empty text; "Fehlertext" gets the finding, the others
    // zelle(id) when valid. "Fehlertext" and the ids in weiterzaehlend
    // advance the number.
    void fuege_befunde_ein(const CGasAuswertSchluessel& k, const QStringList& befunde, const std::vector<int>& spalten,
                           const std::function<QVariant(int)>& zelle, const std::vector<int>& weiterzaehlend = {});
    // After the records: the row count, the row cursor reset.
    void beende_lauf();
    // Year, operator, net and fault number of a shown row.
    SGasZeilenidentitaet lies_zeilenidentitaet(int zeile);

    ZellenMap::iterator fzellenzeiger = fzellen.end();
    // Running finding number of the current run.
    uint32_t fbefundnummer = 0;

private:
    CQString gib_titel_id(int spalten_id);
};
