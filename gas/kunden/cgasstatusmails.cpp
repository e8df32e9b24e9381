#include "gas/kunden/cgasstatusmails.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

QString gib_text_in_klammern(const QString& text)
{
    const int auf = text.indexOf(QLatin1Char('('));
    if (auf < 0) return QString();
    const int zu = text.indexOf(QLatin1Char(')'), auf);
    if (zu < 0) return QString();
    return text.mid(auf + 1, zu - auf - 1);
}

QString gib_gas_mailempfaenger(const QString& netzverteiler, const QStringList& weiterleitungen, int art)
{
    static const int BEGINN[] = {1};
    static const int ENDE[] = {1, 3, 2, 9};
    QStringList teile;
    if (!netzverteiler.isEmpty()) teile << netzverteiler;
    auto nimm = [&](int eintrag) {
        const QString adresse = gib_text_in_klammern(weiterleitungen.value(eintrag - 1));
        if (!adresse.isEmpty()) teile << adresse;
    };
    if (art == 0)
        for (int e : BEGINN) nimm(e);
    else
        for (int e : ENDE) nimm(e);
    return teile.join(QLatin1Char(';'));
}

QString gib_gas_mailempfaenger(const CGasStoerung* stoerung, int art)
{
    if (!stoerung) return QString();
    static const int FELDER[] = {e_gs_s_wl_an1, e_gs_s_wl_an2, e_gs_s_wl_an3, e_gs_s_wl_an4, e_gs_s_wl_an5,
                                 e_gs_s_wl_an6, e_gs_s_wl_an7, e_gs_s_wl_an8, e_gs_s_wl_an9};
    QStringList weiterleitungen;
    for (int feld : FELDER) weiterleitungen << QString(stoerung->gib_string(feld));
    const CGasNetz* netz = stoerung->gib_netz();
    const QString verteiler = netz ? QString(netz->gib_string(e_gn_s_mailverteiler)) : QString();
    return gib_gas_mailempfaenger(verteiler, weiterleitungen, art);
}
