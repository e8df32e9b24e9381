// The status-bar text of the open critical messages (CVADRO_Gasfunktionen).
#include "gas/kunden/chuvanto_gasfunktionen.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/czeitvdn.h"

#include <vector>

CQString CVADRO_Gasfunktionen::gib_kritische_meldungen_text()
{
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    return gib_kritische_meldungen_text(jetzt);
}

CQString CVADRO_Gasfunktionen::gib_kritische_meldungen_text(const CZeitVDN& jetzt)
{
    unsigned ueberfaellig = 0;
    unsigned zwischen = 0;
    unsigned unter = 0;
    const std::vector<CGasStoerung*> liste = CGasStoerung::geladene_stoerungen();
    for (const CGasStoerung* s : liste) {
        if (!s || !s->hat_kein_netz()) continue;
        const bool offen = s->gib_zeit(e_gs_v_wl_um2).ist_ungueltig() || s->gib_string(e_gs_s_wl_an2).isEmpty();
        if (!offen || !s->ist_kritische_meldung()) continue;
        const CZeitVDN meldung = s->gib_zeit(e_gs_v_meld_zeit);
        const qint64 alter = meldung.ist_ungueltig() ? 0 : CZeitVDN::gib_differenz_sekunden(jetzt, meldung);
        if (alter > 1800)
            ++ueberfaellig;
        else if (alter > 1499)
            ++zwischen;
        else
            ++unter;
    }
    QString text;
    if (ueberfaellig) text += QStringLiteral("%1 kritische Meldung(en) überfällig  ").arg(ueberfaellig);
    if (zwischen) text += QStringLiteral("%1 kritische Meldung(en) zw. 25 und 30 Min.  ").arg(zwischen);
    if (unter) text += QStringLiteral("%1 kritische Meldung(en) < 25 Min.  ").arg(unter);
    return CQString(text);
}
