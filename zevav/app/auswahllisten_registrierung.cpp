/*
 * Plugs the program's selection list into hooks that other code calls: the filter's pick function,
 * the two-column row adder of the module and the filler registered under number 0. Nothing is
 * shown while registering; a list is built when a hook runs. Calling the function again sets the
 * same hooks anew.
 */
#include "zevav/app/auswahllisten_registrierung.h"

#include "evaluations/cawauswahlliste.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/filter_kundenauswahl.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/app/zevav_anbindung.h"

namespace {

// One column headed ueberschrift, one row per value; a click takes the row.
std::optional<CQString> waehle_aus_liste(QWidget* eltern, const CQString& ueberschrift, const QStringList& werte)
{
    CAwAuswahlliste liste(eltern, CQString("PopupView"));
    liste.setze_spalte(0, ueberschrift, -1);
    for (const QString& wert : werte) liste.neue_zeile({wert}, false);
    // Any result but 1 counts as no choice, as does an accepted list without a valid value in
    // column 0.
    if (liste.exec() != 1) return std::nullopt;
    const QVariant wert = liste.gib_auswahl_wert(0);
    if (!wert.isValid()) return std::nullopt;
    return CQString(wert.toString());
}

}  // namespace

void registriere_auswahllisten()
{
    // The other services of the filter stay as registered.
    SFilterauswahlDienste dienste = gib_filterauswahl_dienste();
    dienste.waehle_aus_liste = waehle_aus_liste;
    setze_filterauswahl_dienste(dienste);

    gib_zevav_anbindung().fuege_auswahlzeile_an = [](CAwAuswahlliste* liste, const CQString& text1,
                                                     const CQString& text2) {
        if (liste) liste->neue_zeile({QString(text1), QString(text2)}, false);
    };
    setze_kennziffern_fueller(0, [](CAwAuswahlliste& liste) { CUX_Zevav::fuelle_kennziffernverzeichnis(&liste); });
}
