// Key catalogues of the sewage statistics (abwasser_statistik.inf) and the
// setting of the active plausibility classes.
#pragma once

#include "sektor/csektorinfobasis.h"

#include <QList>

class CAWInfoBasis : public CSektorInfoBasis {
public:
    ORV_KLASSE

    // Unread, empty, entered into the sewage register.
    explicit CAWInfoBasis(const CQString& name);
    // Same name, marked read, empty list, entered into the register.
    CAWInfoBasis(const CAWInfoBasis& andere);
    CAWInfoBasis& operator=(const CAWInfoBasis&) = delete;
    ~CAWInfoBasis() override;

    // The sewage catalogues in order of construction.
    static const std::vector<CSektorInfoBasis*>& gib_kataloge();
    // The first sewage catalogue of that name, or null.
    static CAWInfoBasis* finde_katalog(const CQString& name);
    // "abwasser_statistik.inf" unless set otherwise (start-up sets the
    // full path of the shipped file).
    static const CQString& gib_katalogdatei();
    static void setze_katalogdatei(const CQString& datei);

    // "/Orvesta/Abwasser/Erfassungsmodus".
    static unsigned gib_aw_erfassungsmodus();
    static void setze_aw_erfassungsmodus(unsigned modus);

protected:
    unsigned gib_erfassungsmodus() const override;
    CSektorInfoBasis* erzeuge_katalog(const CQString& name) const override;
};

// Reads every sewage catalogue from the catalogue file and resolves the
// references; the first file that cannot be opened ends it (CFehler).
void lese_alle_infobasen();

// The active plausibility classes of "/Orvesta/Abwasser/plausi_classes":
// always 0 first, then each further number once.
QList<int> gib_aktive_plausiklassen();
bool ist_plausiklasse_aktiv(int klasse);
// Class 0 stays active.
void setze_aw_plausiklasse(int klasse, bool aktiv);
