#include "zevav/model/bna_kategorien.h"

namespace {

struct SKategorie {
    unsigned code;
    const char* kuerzel;
    const char* text;
};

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
