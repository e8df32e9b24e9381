#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_statusdateien.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include <QDir>

#include <atomic>

namespace {

constexpr int NICHT_GELADEN = -1;
std::atomic<int> bna_kommastellen{NICHT_GELADEN};

int lies_kommastellen()
{
    const QVariant wert = gib_settings_wert(CQString("BNetzA/Zevav/BNetzA_Kommastellen"));
    return wert.isValid() ? wert.toInt() : 0;
}

}  // namespace

int gib_bna_kommastellen()
{
    int wert = bna_kommastellen.load();
    if (wert == NICHT_GELADEN) {
        wert = lies_kommastellen();
        // Before the configuration is read nothing is kept.
        if (gib_konfiguration() == nullptr) return wert;
        int erwartet = NICHT_GELADEN;
        if (!bna_kommastellen.compare_exchange_strong(erwartet, wert)) wert = erwartet;
    }
    return wert;
}

void setze_bna_kommastellen(int kommastellen) { bna_kommastellen.store(kommastellen); }

void lade_bna_kommastellen() { bna_kommastellen.store(lies_kommastellen()); }

CQString gib_bna_ausgabeordner() { return gib_sv_privat_bna_ausgabeordner().gib_qwert(); }

CQString gib_bna_pfad(const CQString& ordner, const CQString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return CQString();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) ||
        name.contains(QChar(0)))
        return CQString();
    return CQString(ordner + QLatin1Char('/') + name);
}

std::set<int> gib_bna_jahre() { return suche_bna_berichtsjahre_zahlen(1); }

std::set<CQString> gib_bna_netzkennungen(int jahr, int modus)
{
    if (modus != 4 && modus != 5) return {};
    return suche_bna_betriebsnummern(static_cast<unsigned>(jahr), modus);
}
