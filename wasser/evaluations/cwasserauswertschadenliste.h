// The water damage lists: "Schadensliste bis 2012" (method 3) and the list
// of the 2013 form (method 13, location catalogue "Schadensort_13"). One row
// per damage of the selected faults, with the location and cause codes and
// their catalogue texts; filters on one location and one cause.
#pragma once

#include "wasser/evaluations/cwasserauswertliste.h"

class CWasserInfoBasis;

class CWasserAuswertSchadenliste : public CWasserAuswertListe {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 3;

    explicit CWasserAuswertSchadenliste(QObject* parent = nullptr, const CQString& name = CQString());

    bool auswerten() override;

    // (code, text with "," as "->") of a catalogue, "#" codes left out.
    static std::vector<std::pair<CQString, CQString>> gib_auswahleintraege(const CQString& katalog);
    // The code whose choice text is text; empty when none.
    static CQString gib_code_zur_auswahl(const CQString& katalog, const CQString& text);
    // The catalogue text of a code; empty when none.
    static CQString gib_katalogtext(const CQString& katalog, const CQString& code);

protected:
    CWasserAuswertSchadenliste(QObject* parent, const CQString& name, int methode, const char* ortskatalog);

    CQStringSteuer& gib_konfigurationsvariable() override;
    std::vector<const CSektorDatensatz*> gib_datensaetze(const CWasserStoerung& stoerung) override;
    bool passt_datensatz(const CWasserStoerung& stoerung, const CSektorDatensatz& satz) override;
    bool fuelle_eigene_zelle(int id, const CSektorDatensatz& satz, QVariant& zelle,
                             const SWasserZellenvorgaben& vorgaben) override;

    const char* fortskatalog;
    CQString fortscode;
    CQString fursachencode;
};

class CWasserAuswertSchadenliste_13 : public CWasserAuswertSchadenliste {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 13;

    explicit CWasserAuswertSchadenliste_13(QObject* parent = nullptr, const CQString& name = CQString());

protected:
    CQStringSteuer& gib_konfigurationsvariable() override;
};
