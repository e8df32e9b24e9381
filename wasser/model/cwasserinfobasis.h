// Key catalogue of the water statistics. Every catalogue enters the class-wide
// registry when it is built and leaves it when it is destroyed; the registry
// keeps the order of construction.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <vector>

class CWasserInfoBasis : public CObjekt {
public:
    ORV_KLASSE

    explicit CWasserInfoBasis(const CQString& name);
    CWasserInfoBasis(const CWasserInfoBasis&) = delete;
    CWasserInfoBasis& operator=(const CWasserInfoBasis&) = delete;
    ~CWasserInfoBasis() override;

    const CQString& gib_name() const { return fname; }
    bool ist_geladen() const { return fgeladen; }
    void ausgabe(std::ostream& os) const override;

    // All catalogues in the order in which they were built.
    static const std::vector<CWasserInfoBasis*>& gib_kataloge();
    // The first registered catalogue of that name, or null.
    static CWasserInfoBasis* finde_katalog(const CQString& name);

    // Name of the catalogue file, "wasser_statistik.inf" unless set otherwise.
    static const CQString& gib_katalogdatei();
    static void setze_katalogdatei(const CQString& datei);

private:
    static std::vector<CWasserInfoBasis*>& registry();
    static CQString& katalogdatei();

    CQString fname;
    bool fgeladen = false;
};
