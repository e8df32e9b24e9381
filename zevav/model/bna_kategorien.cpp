/*
 * Maps category codes, abbreviations and texts onto each other through one table, and derives a
 * fault's code from its state. The three lookups scan the table and fall back on a marker value
 * when nothing matches. The classification is a chain of tests in which the first hit decides, so
 * their order is part of the result.
 */
#include "zevav/model/bna_kategorien.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

namespace {

struct SKategorie {
    unsigned code;
    const char* kuerzel;
    const char* text;
};

// The abbreviations are plain ASCII and may be read as Latin-1; the texts contain umlauts and must
// be read as UTF-8.
constexpr SKategorie KATEGORIEN[] = {
    {800, "AE", "Atmosphärische Einwirkung"},
    {801, "ED", "Einwirkung Dritter"},
    {802, "ZBN", "Zuständigkeitsbereich des Netzbetreibers"},
    {803, "RWS", "Rückwirkstörung"},
    {804, "HG", "Höhere Gewalt"},
    {805, "ZW", "Zählerwechsel"},
    {806, "S", "Sonstiges"},
};

CQString nicht_gesetzt() { return CQString(QStringLiteral("NichtGesetzt")); }

}  // namespace

CQString gib_bna_kategorie_kuerzel(const unsigned& kategorie)
{
    for (const SKategorie& k : KATEGORIEN)
        if (k.code == kategorie) return CQString(QString::fromLatin1(k.kuerzel));
    return nicht_gesetzt();
}

unsigned gib_bna_kategorie_code(const CQString& kuerzel)
{
    for (const SKategorie& k : KATEGORIEN)
        if (kuerzel == QLatin1String(k.kuerzel)) return k.code;
    return 99999999;
}

CQString gib_bna_kategorie_text(const CQString& kuerzel)
{
    for (const SKategorie& k : KATEGORIEN)
        if (kuerzel == QLatin1String(k.kuerzel)) return CQString(QString::fromUtf8(k.text));
    return nicht_gesetzt();
}

int CStoerung::gib_bna_anlass_nr() const
{
    const bool hoehere_gewalt = gib_kundenversion() == 1 ? ist_hoehere_gewalt() && ist_hg_verwendet()
                                                         : ist_hoehere_gewalt();
    // Tested first, so a fault with force majeure gives 804 even if its cause text is "G4", which
    // would otherwise give 805.
    if (hoehere_gewalt) return 804;
    if (pruefe_anlass_kategorie()) return gib_anlass_text() == "G4" ? 805 : 806;
    if (ist_erster_fehlerort_rueckwirkung()) return 803;
    const CA_StAnlass* anlass = gib_anlass1();
    // Without a first cause the result is 802, the same as for a cause in none of the groups
    // below.
    if (anlass == nullptr) return 802;
    if (anlass->ist_atmosphaerisch()) return 800;
    if (anlass->ist_fremde_einwirkung()) return 801;
    if (anlass->ist_rueckwirkung()) return 803;
    return 802;
}
