#include "gas/kunden/gas_kontierung_registrierung.h"

#include "gas/kunden/cgasnetzfunktionen.h"
#include "gas/kunden/chuvanto_kontierung_gas.h"
#include "gas/meldung/gasereignis_strassen.h"
#include "gas/seiten/ceintritthuvanto_widget.h"

#include <memory>

bool zeige_gas_kontierungsdialog(QWidget* eltern, CGasStoerung* stoerung)
{
    auto dialog = std::make_unique<CHUVANTO_kontierung_gas>(eltern, CQString());
    const QSize mindest = dialog->minimumSizeHint();
    dialog->resize(qMax(1070, mindest.width()), qMax(600, mindest.height()));
    dialog->setze_stoerung(stoerung);
    return dialog->exec() != 0;
}

bool waehle_gas_anlage(CQString& anlage, QStringList& zeile)
{
    CHUVANTO_Gasfunktionen::gib_gewaehlte_station() = anlage;
    if (!CHUVANTO_Gasfunktionen::waehle_anlage_station()) return false;
    anlage = CHUVANTO_Gasfunktionen::gib_gewaehlte_station();
    zeile = QString(CHUVANTO_Gasfunktionen::gib_gewaehlte_station_daten()).split(QLatin1Char('\t'));
    while (zeile.size() > 4) zeile.removeLast();
    return true;
}

void registriere_gas_kontierung_und_nachschlagen()
{
    registriere_gas_kontierungsdialog(&zeige_gas_kontierungsdialog);
    registriere_gas_anlagenwahl(&waehle_gas_anlage);
    registriere_gas_strassenverzeichnis_24([] { return erzeuge_gas_strassenverzeichnis(&gib_gas_verbindung); });
}
