// The water fault list: one row per loaded fault that passes the selection,
// the key columns year, operator, network and fault number, then the chosen
// fault, report, forwarding, damage and supply-interruption columns and the
// check status per plausibility class.
#pragma once

#include "sektor/sektor_loeschlauf.h"
#include "wasser/evaluations/cwasserauswertungen.h"

#include <vector>

using SWasserLoeschdienste = SSektorLoeschdienste<CWasserStoerung>;
// The program's services of the deletion: question box, form, module, tree.
SWasserLoeschdienste gib_wasser_loesch_standarddienste();
// Locked in the database by another user (or in memory without database).
bool ist_wasser_stoerung_fremd_gesperrt(const CWasserStoerung& stoerung);

class CWasserAuswertStoeliste : public CWasserAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 1;

    CWasserAuswertStoeliste(QObject* parent, const CQString& name);
    ~CWasserAuswertStoeliste() override;

    bool auswerten() override;
    int gib_aktives_format(int i) override;
    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_titel() override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool baue_zeile() override;
    // Opens the form of the row's fault; a signal tone when none is loaded.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    // Deletion of the marked rows' faults: -n starts, each row index
    // deletes, -1 ends; a fault without write right or locked by another
    // user stays and is counted.
    void loesche_zeile(int zeile) override;
    bool mit_loeschen() override { return true; }
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override;
    // The loaded fault of a result row; null when none.
    CWasserStoerung* finde_zeilenstoerung(int zeile);

    // The candidate columns under the customer version and the settings.
    static std::vector<int> gib_stoerungsspalten();
    // Class 0, then the classes of "/Orvesta/Wasser/plausi_classes" (0 .. 3,
    // each once).
    static std::vector<int> gib_plausiklassen();
    // The heading of a column id.
    CQString gib_ueberschrift(int id);
    // The cell of column id for a fault.
    QVariant gib_zelle(CWasserStoerung& stoerung, int id);
    QVariant gib_zelle(CWasserStoerung& stoerung, int id, int format, unsigned int typ,
                       const SWasserZellenvorgaben& vorgaben);

    static constexpr int kErstePruefspalte = 5001;
    CSektorLoeschlauf<CWasserStoerung> floeschlauf;
    // Tests hand in their own; null: the program's.
    SWasserLoeschdienste* floeschdienste = nullptr;
};
